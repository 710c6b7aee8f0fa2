#include "platform/device_languages.h"

#include <cstdlib>
#include <string_view>

#include "l10n/app_localizations.h"

namespace emberloom::os {

namespace {

std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::string_view(value) : std::string_view();
}

}  // namespace

// Read as gettext reads them, not through QLocale: Qt takes LANGUAGE even under the C locale
// and then leaves LANG out, so LANGUAGE=ja with LANG=fr_FR.UTF-8 gave German, not French.
std::vector<std::string> preferredLanguageTags() {
  return environmentLanguageTags(variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"));
}

}  // namespace emberloom::os
