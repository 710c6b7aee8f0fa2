/*
 * Passes requests to the desktop services and turns the outcome of saves into signals. Saving
 * bytes from memory and copying an existing file both pick a start folder, ask for a target and
 * continue in the dialog's callback, where they share one step that writes and then reports. A
 * successful report also remembers the target's folder under its extension, so the next dialog for
 * that type starts there. A pending file share is held as a single callback until its sheet
 * closes.
 */
#include "platform/desktop_bridge.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QStandardPaths>

#include <utility>

#include "common/qt_text.h"
#include "platform/file_writing.h"
#include "platform/mail_link.h"
#include "shell/presentation.h"

namespace emberloom {

DesktopBridge* DesktopBridge::create(QQmlEngine*, QJSEngine*) {
  DesktopBridge* desktop = &Presentation::current().desktop();
  // The object belongs to the C++ side; without this the QML engine could take the singleton as
  // its own and delete it.
  QJSEngine::setObjectOwnership(desktop, QJSEngine::CppOwnership);
  return desktop;
}

DesktopBridge::DesktopBridge(DesktopServices& services, QObject* parent) : QObject(parent), services_(services) {}

void DesktopBridge::copyText(const QString& text) { services_.clipboard->setText(text); }

bool DesktopBridge::openUrl(const QUrl& url) { return services_.urlOpener->open(url); }

bool DesktopBridge::emailText(const QString& subject, const QString& text) {
  return services_.urlOpener->open(mailLink(subject, text));
}

void DesktopBridge::saveTextFile(const QString& subject, const QString& text) {
  const QString title = qs(Presentation::current().l10n().shareSaveText());
  saveFile(title, subject + QStringLiteral(".txt"), QStringLiteral("Text (*.txt)"), text.toUtf8());
}

void DesktopBridge::showFileShareSheet(const QString& path, std::function<void()> done) {
  fileShareSheetClosed();
  fileShareDone_ = std::move(done);
  emit fileShareSheetRequested(path, QFileInfo(path).fileName());
}

void DesktopBridge::fileShareSheetClosed() {
  // The member is emptied before the callback runs, so a second close does nothing and the
  // callback may itself request a new sheet.
  if (auto done = std::exchange(fileShareDone_, nullptr)) done();
}

void DesktopBridge::saveFileCopy(const QString& path) {
  const QString title = qs(Presentation::current().l10n().shareSaveAs());
  const QFileInfo info(path);
  const QString suffix = info.suffix();
  // "backup.json" gives "json (*.json)"; a name without an extension gets a filter that matches
  // every file.
  const QString filter = suffix.isEmpty() ? QStringLiteral("* (*)") : QStringLiteral("%1 (*.%1)").arg(suffix);
  const QString suggested = QDir(startFolderFor(suffix)).filePath(info.fileName());
  services_.fileDialogs->chooseFileToSave(title, suggested, {filter}, [this, path](const QString& target) {
    if (target.isEmpty()) return;  // cancelled
    QFile source(path);
    // The copy holds the same personal data as the original: readable by the owner only.
    const bool read = source.open(QIODevice::ReadOnly);
    const QByteArray bytes = read ? source.readAll() : QByteArray();
    // The size check also catches a read that ended short without an error. Failure is reported
    // here because the write step is not reached, and the chosen target stays untouched.
    if (!read || source.error() != QFileDevice::NoError || bytes.size() != source.size()) {
      emit savedNotice(qs(Presentation::current().l10n().backupFailed()));
      emit fileSaveFailed();
      return;
    }
    writeChosenFile(target, bytes, SavedKind::backup, {});
  });
}

void DesktopBridge::saveFile(const QString& title, const QString& suggestedName, const QString& nameFilter,
                             const QByteArray& bytes, SavedKind kind, std::function<void(bool written)> finished) {
  // A name that came from a recipe may hold characters no file name can.
  QString name = suggestedName;
  static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
  for (QChar& c : name) {
    // "Soup 1/2.txt" becomes "Soup 1_2.txt"; left in, the slash would make "Soup 1" a folder in
    // the suggested path.
    if (forbidden.contains(c) || c.unicode() < 0x20) c = QLatin1Char('_');
  }
  const QString suggested = QDir(startFolderFor(QFileInfo(name).suffix())).filePath(name);
  services_.fileDialogs->chooseFileToSave(
      title, suggested, {nameFilter}, [this, bytes, kind, finished = std::move(finished)](const QString& path) {
        if (path.isEmpty()) return;  // cancelled
        writeChosenFile(path, bytes, kind, finished);
      });
}

void DesktopBridge::writeChosenFile(const QString& path, const QByteArray& bytes, SavedKind kind,
                                    const std::function<void(bool written)>& finished) {
  // Written beside the target and renamed over it: a failure leaves any old file whole and
  // no empty or partial file behind.
  const bool written = writeWholeFile(path, bytes, kind == SavedKind::backup);
  // The signals go out before `finished` runs, so its code finds the new folder already
  // remembered.
  announceSave(path, written, kind);
  if (finished) finished(written);
}

void DesktopBridge::announceSave(const QString& path, bool written, SavedKind kind) {
  const AppLocalizations& l = Presentation::current().l10n();
  const QString name = QFileInfo(path).fileName();
  const bool backup = kind == SavedKind::backup;
  if (written) {
    // The key comes from the name the user chose, not the suggested one: saving "Soup.PDF" files
    // its folder under "pdf", matching the lower-casing in startFolderFor. A failed save leaves
    // the earlier folder in place.
    lastFolders_.insert(QFileInfo(path).suffix().toLower(), QFileInfo(path).absolutePath());
    emit savedNotice(qs(backup ? l.backupCreatedAs(utf8(name)) : l.fileSavedAs(utf8(name))));
    emit fileSaved(path);
  } else {
    emit savedNotice(qs(backup ? l.backupFailed() : l.fileNotSaved(utf8(name))));
    emit fileSaveFailed();
  }
}

QString DesktopBridge::startFolderFor(const QString& suffix) const {
  const QString last = lastFolders_.value(suffix.toLower());
  // A remembered folder may have been deleted or unmounted since, so it is checked at each use.
  if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
  return documentsFolder();
}

QString DesktopBridge::documentsFolder() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // Qt names ~/Documents even where there is no such folder; a dialog told to start in a
  // missing folder starts in the program's working folder instead.
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

}  // namespace emberloom
