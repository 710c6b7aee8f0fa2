// What the settings page shows and does: the language choice, the unit system, the section
// headers in capitals, the version and footer lines, the links, and the backup and restore
// of all the user's data. The theme rows use `App` directly, as the shell's toggle does.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>

#include "application/subscription.h"

namespace emberloom {

class Presentation;

class SettingsModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // The drop-down's entries, {code, name}: "system" (named in the interface language), then
  // each language named in itself.
  Q_PROPERTY(QVariantList languages READ languages NOTIFY textsChanged)
  // The chosen entry's index: 0 while the program follows the device.
  Q_PROPERTY(int languageIndex READ languageIndex NOTIFY languageIndexChanged)
  Q_PROPERTY(bool metric READ metric NOTIFY metricChanged)
  // The section headers in capitals, a map by section: language, appearance, units, data,
  // legal, about (a plain value for QML, so `headers.language` reads without a lint warning).
  Q_PROPERTY(QVariant headers READ headers NOTIFY textsChanged)
  // "Version 1.5.0 (2)".
  Q_PROPERTY(QString versionText READ versionText NOTIFY textsChanged)
  // "Created by Emberloom Kitchen · © 2024–2026 Emberloom Kitchen".
  Q_PROPERTY(QString footerText READ footerText NOTIFY textsChanged)
  // True while a chosen backup waits for the user's answer.
  Q_PROPERTY(bool restorePending READ restorePending NOTIFY restorePendingChanged)

 public:
  explicit SettingsModel(QObject* parent = nullptr);
  ~SettingsModel() override;

  QVariantList languages() const { return languages_; }
  int languageIndex() const { return languageIndex_; }
  bool metric() const { return metric_; }
  QVariant headers() const { return headers_; }
  QString versionText() const { return versionText_; }
  QString footerText() const { return footerText_; }
  bool restorePending() const { return pendingRestore_.has_value(); }

  // "system" follows the device; any other entry's code is chosen.
  Q_INVOKABLE void chooseLanguage(int index);
  Q_INVOKABLE void setMetric(bool metric);
  Q_INVOKABLE void openLegal(const QString& key);
  Q_INVOKABLE void openLicenses();
  Q_INVOKABLE void openWebsite();
  Q_INVOKABLE void contactSupport();

  // "Back up now": asks where to save the backup (its dated name suggested, the documents
  // folder first) and writes it there, owner-only; the window's snack bar tells the outcome.
  Q_INVOKABLE void backup();
  // "Export my data": writes the backup into the temporary folder (owner-only, complete or
  // absent) and hands it to the share sheet.
  Q_INVOKABLE void exportData();
  // Asks for a backup file (starting where the last backup was saved); a file that passes
  // every check of the import is kept and `confirmRestore` asks the user. Refused with a
  // message while changes are not saved (another copy holds the store).
  Q_INVOKABLE void restore();
  // The user's answer: yes imports the kept text and refreshes every restored value; no
  // forgets it and changes nothing.
  Q_INVOKABLE void answerRestore(bool yes);

  // Restore's file step on its own: the file's text, or the message when it is too large,
  // cannot be read or is not UTF-8.
  struct FileText {
    std::string text;
    std::optional<std::string> error;
  };
  static FileText readBackupFile(const QString& path);

 signals:
  void textsChanged();
  void languageIndexChanged();
  void metricChanged();
  void restorePendingChanged();
  // A chosen file is ready to restore: the page asks the user.
  void confirmRestore();
  // A message for the page's snack bar.
  void toast(const QString& message);

 private:
  void refreshTexts();
  void refreshLanguage();
  void refreshUnits();
  void restoreFileChosen(const QString& path);

  Presentation& ui_;
  QVariantList languages_;
  int languageIndex_ = 0;
  bool metric_ = false;
  QVariantMap headers_;
  QString versionText_;
  QString footerText_;
  std::optional<std::string> pendingRestore_;
  Subscription localeWatch_;
  Subscription unitsWatch_;
};

}  // namespace emberloom
