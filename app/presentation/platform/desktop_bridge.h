// The desktop's services for QML (`Desktop.copyText(…)`, `Desktop.openUrl(…)`), over the
// services the presentation was given.
#pragma once

#include <functional>

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>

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
  // The same sheet for a file: `done` runs when the sheet reports back with
  // `fileShareSheetClosed` (a sheet that replaces a pending one reports the pending one first).
  void showFileShareSheet(const QString& path, std::function<void()> done);
  Q_INVOKABLE void fileShareSheetClosed();
  // Asks where to save a copy of the file (its own name suggested) and copies it there,
  // readable by the owner only; `fileSaved` or `fileSaveFailed` tells the outcome.
  Q_INVOKABLE void saveFileCopy(const QString& path);

 signals:
  void shareSheetRequested(const QString& subject, const QString& text);
  // The file's path and the name it is shown under.
  void fileShareSheetRequested(const QString& path, const QString& name);
  void fileSaved(const QString& path);
  void fileSaveFailed();

 private:
  DesktopServices& services_;
  std::function<void()> fileShareDone_;
};

}  // namespace emberloom
