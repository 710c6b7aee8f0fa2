/*
 * Reads the component list from a JSON file and, once at construction, turns it into maps for the
 * page. A file that cannot be used is logged and gives an empty list, while an unusable record
 * costs only itself.
 */
#include "settings/licenses_model.h"

#include <QFile>
#include <QUrl>

#include "common/qt_text.h"
#include "core/json.h"
#include "core/log.h"
#include "shell/presentation.h"

namespace emberloom {

std::vector<LicensedComponent> loadLicensedComponents(const QString& file) {
  std::vector<LicensedComponent> list;
  QFile in(file);
  if (!in.open(QIODevice::ReadOnly)) {
    debugLog("licences: " + utf8(file) + " cannot be read");
    return list;
  }
  const QByteArray bytes = in.readAll();
  // The last argument turns exceptions off: malformed JSON gives a discarded value, which the test
  // below catches before doc is used as an object.
  const Json doc = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("components") || !doc["components"].is_array()) {
    debugLog("licences: " + utf8(file) + " is not a list of components");
    return list;
  }
  // A missing key and a value that is not a string both give an empty text. For the website that
  // is accepted; for the name or the licence it drops the record below.
  const auto text = [](const Json& record, const char* key) {
    const auto it = record.find(key);
    return it != record.end() && it->is_string() ? qs(it->get_ref<const std::string&>()) : QString();
  };
  for (const Json& record : doc["components"]) {
    if (!record.is_object()) continue;
    LicensedComponent component{text(record, "name"), text(record, "license"), text(record, "website"), {}};
    if (component.name.isEmpty() || component.license.isEmpty()) continue;
    if (const auto it = record.find("libraries"); it != record.end() && it->is_array()) {
      for (const Json& prefix : *it) {
        // An entry that is not a string is skipped without losing the others.
        if (prefix.is_string()) component.libraries.push_back(qs(prefix.get_ref<const std::string&>()));
      }
    }
    list.push_back(std::move(component));
  }
  return list;
}

LicensesModel::LicensesModel(QObject* parent) : QObject(parent) {
  const QString file = Presentation::current().dataFolder() + QStringLiteral("/assets/licenses/components.json");
  // The property is CONSTANT, so the list has to be complete when the constructor ends. The
  // library prefixes are not passed on to the page.
  for (const LicensedComponent& c : loadLicensedComponents(file)) {
    components_.push_back(QVariantMap{{QStringLiteral("name"), c.name},
                                      {QStringLiteral("license"), c.license},
                                      {QStringLiteral("website"), c.website}});
  }
}

void LicensesModel::openWebsite(const QString& url) {
  Presentation::current().desktopServices().urlOpener->open(QUrl(url));
}

}  // namespace emberloom
