// The licences page's list: every component the program ships or links, with its licence,
// read from the checked-in list under assets/licenses/.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace emberloom {

struct LicensedComponent {
  QString name;
  QString license;  // an SPDX expression, "MIT" or "LGPL-3.0-only"
  QString website;
  // The shared-library name prefixes the component brings ("libQt6").
  QStringList libraries;
};

// The list in the file, in its order; empty when the file is missing or damaged.
std::vector<LicensedComponent> loadLicensedComponents(const QString& file);

class LicensesModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // {name, license, website} per component.
  Q_PROPERTY(QVariantList components READ components CONSTANT)

 public:
  explicit LicensesModel(QObject* parent = nullptr);

  QVariantList components() const { return components_; }
  // Opens a component's website in the desktop's browser.
  Q_INVOKABLE void openWebsite(const QString& url);

 private:
  QVariantList components_;
};

}  // namespace emberloom
