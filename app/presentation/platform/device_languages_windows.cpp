#include "platform/device_languages.h"

#include <QLocale>
#include <QStringList>

namespace emberloom::os {

// On Windows the user's display languages, in their order, are what the system locale's
// interface languages report.
std::vector<std::string> preferredLanguageTags() {
  std::vector<std::string> tags;
  for (const QString& tag : QLocale::system().uiLanguages()) tags.push_back(tag.toStdString());
  return tags;
}

}  // namespace emberloom::os
