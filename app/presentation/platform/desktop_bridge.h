// The desktop's services for QML (`Desktop.copyText(…)`, `Desktop.openUrl(…)`), over the
// services the presentation was given.
#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include "platform/desktop_services.h"

class QQmlEngine;
class QJSEngine;

namespace emberloom {

class DesktopBridge final : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Desktop)
  QML_SINGLETON

 public:
  static DesktopBridge* create(QQmlEngine*, QJSEngine*);
  explicit DesktopBridge(DesktopServices& services, QObject* parent = nullptr);

  DesktopServices& services() { return services_; }
  Q_INVOKABLE void copyText(const QString& text);
  // Opens an https: or mailto: link; false when it could not be opened.
  Q_INVOKABLE bool openUrl(const QUrl& url);

 private:
  DesktopServices& services_;
};

}  // namespace emberloom
