#include "platform/desktop_bridge.h"

#include <QJSEngine>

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

}  // namespace emberloom
