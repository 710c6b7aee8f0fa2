#include "platform/desktop_bridge.h"

#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QSaveFile>

#include <utility>

#include "common/qt_text.h"
#include "platform/mail_link.h"
#include "shell/presentation.h"

namespace emberloom {

DesktopBridge* DesktopBridge::create(QQmlEngine*, QJSEngine*) {
  DesktopBridge* desktop = &Presentation::current().desktop();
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
  if (auto done = std::exchange(fileShareDone_, nullptr)) done();
}

void DesktopBridge::saveFileCopy(const QString& path) {
  const QString title = qs(Presentation::current().l10n().shareSaveAs());
  const QFileInfo info(path);
  const QString suffix = info.suffix();
  const QString filter = suffix.isEmpty() ? QStringLiteral("* (*)") : QStringLiteral("%1 (*.%1)").arg(suffix);
  services_.fileDialogs->chooseFileToSave(title, info.fileName(), {filter}, [this, path](const QString& target) {
    if (target.isEmpty()) return;  // cancelled
    QFile source(path);
    // Written beside the target and renamed over it, readable by the owner only: the copy
    // holds the same personal data as the original.
    QSaveFile copy(target);
    const bool ok = source.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly) &&
                    copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                    copy.write(source.readAll()) == source.size() && copy.commit();
    if (ok) emit fileSaved(target);
    else emit fileSaveFailed();
  });
}

void DesktopBridge::saveFile(const QString& title, const QString& suggestedName, const QString& nameFilter,
                             const QByteArray& bytes, std::function<void(bool written)> finished) {
  // A name that came from a recipe may hold characters no file name can.
  QString name = suggestedName;
  static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
  for (QChar& c : name) {
    if (forbidden.contains(c) || c.unicode() < 0x20) c = QLatin1Char('_');
  }
  services_.fileDialogs->chooseFileToSave(
      title, name, {nameFilter}, [this, bytes, finished = std::move(finished)](const QString& path) {
        if (path.isEmpty()) return;  // cancelled
        // Written beside the target and renamed over it: a failure leaves any old file whole.
        QSaveFile file(path);
        const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
        if (written) {
          emit fileSaved(path);
        } else {
          emit fileSaveFailed();
        }
        if (finished) finished(written);
      });
}

}  // namespace emberloom
