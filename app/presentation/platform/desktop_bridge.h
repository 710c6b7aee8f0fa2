// The desktop's services for QML (`Desktop.copyText(…)`, `Desktop.openUrl(…)`), over the
// services the presentation was given.
#pragma once

#include <functional>

#include <QByteArray>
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
  // Opens the mail program with a new message of this subject and text; false when nothing
  // could open it.
  Q_INVOKABLE bool emailText(const QString& subject, const QString& text);
  // Asks where to save the text (the subject is the suggested name) and writes it there in
  // UTF-8; `fileSaved` or `fileSaveFailed` tells the outcome, nothing when the user cancelled.
  Q_INVOKABLE void saveTextFile(const QString& subject, const QString& text);

  // Asks to save `bytes` as a file of this type ("PDF (*.pdf)"); the same signals report,
  // and `finished`, when given, hears whether the file was written (not when cancelled).
  void saveFile(const QString& title, const QString& suggestedName, const QString& nameFilter, const QByteArray& bytes,
                std::function<void(bool written)> finished = {});

  // Shows the program's own share sheet (the desktop has none): the program's share
  // service calls this, Main.qml opens the dialog on `shareSheetRequested`.
  void showShareSheet(const QString& subject, const QString& text) { emit shareSheetRequested(subject, text); }

 signals:
  void shareSheetRequested(const QString& subject, const QString& text);
  void fileSaved(const QString& path);
  void fileSaveFailed();

 private:
  DesktopServices& services_;
};

}  // namespace emberloom
