#include "settings/settings_model.h"

#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QUrl>

#include <array>
#include <filesystem>
#include <utility>

#include "application/backup_file.h"
#include "application/container.h"
#include "common/qt_text.h"
#include "core/config.h"
#include "core/os/files.h"
#include "core/router.h"
#include "data/user_data_repository.h"
#include "platform/desktop_bridge.h"
#include "shell/presentation.h"

namespace emberloom {

namespace {

struct LanguageEntry {
  const char* code;
  const char* name;  // in its own language; "system" is named by the messages
};

constexpr std::array<LanguageEntry, 6> kLanguages{{
    {"system", nullptr},
    {"en", "English"},
    {"fr", "Français"},
    {"es", "Español"},
    {"it", "Italiano"},
    {"de", "Deutsch"},
}};

}  // namespace

SettingsModel::SettingsModel(QObject* parent) : QObject(parent), ui_(Presentation::current()) {
  Container& c = ui_.container();
  localeWatch_ = Subscription(c.localeProvider(), [this] { refreshLanguage(); });
  unitsWatch_ = Subscription(c.unitSystemProvider(), [this] { refreshUnits(); });
  connect(&ui_.messages(), &MessagesBridge::languageChanged, this, &SettingsModel::refreshTexts);
  refreshTexts();
  refreshLanguage();
  refreshUnits();
}

SettingsModel::~SettingsModel() = default;

void SettingsModel::refreshTexts() {
  const AppLocalizations& l = ui_.l10n();
  QVariantList languages;
  for (const LanguageEntry& entry : kLanguages) {
    const QString name = entry.name ? QString::fromUtf8(entry.name) : qs(l.languageSystem());
    languages.push_back(QVariantMap{{QStringLiteral("code"), QString::fromLatin1(entry.code)},
                                    {QStringLiteral("name"), name}});
  }
  // Capitals by the interface language's own rules ("ß" becomes "SS").
  const QLocale locale(qs(l.localeName()));
  const auto upper = [&locale](const std::string& text) { return locale.toUpper(qs(text)); };
  const QVariantMap headers{
      {QStringLiteral("language"), upper(l.sectionLanguage())}, {QStringLiteral("appearance"), upper(l.sectionAppearance())},
      {QStringLiteral("units"), upper(l.sectionUnits())},       {QStringLiteral("data"), upper(l.sectionData())},
      {QStringLiteral("legal"), upper(l.sectionLegal())},       {QStringLiteral("about"), upper(l.sectionAbout())},
  };
  const QString version = qs(l.versionLabel(AppConfig::version, AppConfig::buildNumber));
  const QString footer = qs(l.madeBy(AppConfig::makerName)) + QStringLiteral(" · ") +
                         qs(AppConfig::copyrightLine(ui_.container().clock()));
  if (languages == languages_ && headers == headers_ && version == versionText_ && footer == footerText_) return;
  languages_ = std::move(languages);
  headers_ = headers;
  versionText_ = version;
  footerText_ = footer;
  emit textsChanged();
}

void SettingsModel::refreshLanguage() {
  const std::optional<std::string>& chosen = ui_.container().localeProvider().state();
  int index = 0;
  if (chosen) {
    for (std::size_t i = 1; i < kLanguages.size(); ++i) {
      if (*chosen == kLanguages[i].code) index = static_cast<int>(i);
    }
  }
  if (index == languageIndex_) return;
  languageIndex_ = index;
  emit languageIndexChanged();
}

void SettingsModel::refreshUnits() {
  const bool metric = ui_.container().unitSystemProvider().state() == UnitSystem::metric;
  if (metric == metric_) return;
  metric_ = metric;
  emit metricChanged();
}

void SettingsModel::chooseLanguage(int index) {
  if (index < 0 || index >= static_cast<int>(kLanguages.size())) return;
  LocaleNotifier& locale = ui_.container().localeProvider();
  if (index == 0) locale.set(std::nullopt);
  else locale.set(std::string(kLanguages[static_cast<std::size_t>(index)].code));
}

void SettingsModel::setMetric(bool metric) {
  ui_.container().unitSystemProvider().set(metric ? UnitSystem::metric : UnitSystem::us);
}

void SettingsModel::openLegal(const QString& key) { ui_.nav().push(qs(legalPath(utf8(key)))); }

void SettingsModel::openLicenses() { ui_.nav().push(qs(licensesPath())); }

// The links go to the desktop's browser and mail program; when nothing opens them there is
// nothing to say.
void SettingsModel::openWebsite() { ui_.desktopServices().urlOpener->open(QUrl(qs(AppConfig::websiteUrl))); }

void SettingsModel::contactSupport() {
  ui_.desktopServices().urlOpener->open(QUrl(QStringLiteral("mailto:") + qs(AppConfig::supportEmail)));
}

void SettingsModel::backup() {
  Container& c = ui_.container();
  const std::string json = c.userDataRepositoryProvider().exportAllJson();
  // Written where the user chooses (the documents folder first), owner-only; the window says
  // "Backup created: <name>" only once every byte is there, and what failed otherwise.
  ui_.desktop().saveFile(qs(ui_.l10n().backupNow()), qs(backupFileName(c.clock().nowLocal())),
                         QStringLiteral("backup (*.json)"), QByteArray::fromStdString(json),
                         DesktopBridge::SavedKind::backup);
}

void SettingsModel::exportData() {
  Container& c = ui_.container();
  const std::filesystem::path path =
      std::filesystem::path(utf8(ui_.temporaryFolder())) / backupFileName(c.clock().nowLocal());
  // A new owner-only file renamed over the name: never written through a link or a file
  // someone else left there, and complete or absent.
  if (!os::replaceFileAtomically(path, c.userDataRepositoryProvider().exportAllJson())) {
    emit toast(qs(ui_.l10n().backupFailed()));
    return;
  }
  // The sheet says what was done with the file ("Backup created: <name>" when a copy was
  // saved); closing it leaves the only copy in the temporary folder, which is no backup.
  ui_.desktopServices().share->shareFile(QString::fromStdString(path.string()), [] {});
}

SettingsModel::FileText SettingsModel::readBackupFile(const QString& path) {
  FileText result;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    result.error = kMsgNotValidBackup;
    return result;
  }
  // One byte beyond the limit is enough to know the file is too large.
  const QByteArray bytes = file.read(static_cast<qint64>(kMaxBackupFileBytes) + 1);
  const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  if (file.error() != QFileDevice::NoError) {
    result.error = kMsgNotValidBackup;
  } else if (auto problem = checkBackupBytes(view)) {
    result.error = std::move(problem);
  } else {
    result.text.assign(view);
  }
  return result;
}

void SettingsModel::restore() {
  // A store that keeps changes in memory only would lose the restored data at exit while
  // the window showed it as restored.
  if (!ui_.container().userDataRepositoryProvider().store().writable()) {
    emit toast(qs(ui_.l10n().restoreNotSaved()));
    return;
  }
  QPointer<SettingsModel> self(this);
  // The dialog starts where the last backup was saved.
  ui_.desktopServices().fileDialogs->chooseFileToOpen(
      qs(ui_.l10n().restoreBackup()), ui_.desktop().startFolderFor(QStringLiteral("json")),
      {QStringLiteral("backup (*.json)")}, [self](const QString& path) {
        // A page closed meanwhile ends the restore silently.
        if (self && !path.isEmpty()) self->restoreFileChosen(path);
      });
}

void SettingsModel::restoreFileChosen(const QString& path) {
  FileText file = readBackupFile(path);
  // The whole file is checked before the user is asked: a file that the import would refuse
  // is refused now, with the import's message.
  if (!file.error) file.error = UserDataRepository::checkBackup(file.text);
  if (file.error) {
    emit toast(qs(*file.error));
    return;
  }
  pendingRestore_ = std::move(file.text);
  emit restorePendingChanged();
  emit confirmRestore();
}

void SettingsModel::answerRestore(bool yes) {
  if (!pendingRestore_) return;
  const std::string text = *std::exchange(pendingRestore_, std::nullopt);
  emit restorePendingChanged();
  if (!yes) return;
  Container& c = ui_.container();
  if (const auto problem = c.userDataRepositoryProvider().importAll(text)) {
    emit toast(qs(*problem));
    return;
  }
  // Every restored value is built again from the store; the screens that show them (and
  // the interface language) follow at once.
  c.invalidateAfterRestore();
  emit toast(qs(ui_.l10n().restoreDone()));
}

}  // namespace emberloom
