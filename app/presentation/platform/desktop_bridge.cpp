#include "platform/desktop_bridge.h"

#include <QJSEngine>
#include <QSaveFile>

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
