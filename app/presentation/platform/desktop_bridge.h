// The desktop's services for QML (`Desktop.copyText(…)`, `Desktop.openUrl(…)`), over the
// services the presentation was given.
#pragma once

#include <QByteArray>
#include <QHash>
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

  // What a saved file is to the user: it decides what the window says once it is written
  // (or could not be), and whether it is kept from everyone but its owner.
  enum class SavedKind {
    document,  // a recipe or a list: "Saved <name>"
    backup,    // all the user's data: owner-only, "Backup created: <name>"
  };
  // Asks to save `bytes` as a file of this type ("PDF (*.pdf)"), the dialog starting in
  // `startFolderFor` that type; the same signals report, `savedNotice` says it, and
  // `finished`, when given, hears whether the file was written (not when cancelled).
  void saveFile(const QString& title, const QString& suggestedName, const QString& nameFilter, const QByteArray& bytes,
                SavedKind kind = SavedKind::document, std::function<void(bool written)> finished = {});

  // Tells the window what became of a file written for the user elsewhere (the print
  // dialog's "Print to file"), as a save through saveFile does.
  void announceSave(const QString& path, bool written, SavedKind kind = SavedKind::document);

  // Where a dialog for files with this extension ("pdf", "json") starts: the folder the last
  // such file was saved in while it exists, else the user's documents folder.
  QString startFolderFor(const QString& suffix) const;
  // The user's documents folder (the desktop's user folders, XDG_DOCUMENTS_DIR), or the home
  // folder when there is none: never the folder the program happened to be started in.
  static QString documentsFolder();

  // Shows the program's own share sheet (the desktop has none): the program's share
  // service calls this, Main.qml opens the dialog on `shareSheetRequested`.
  void showShareSheet(const QString& subject, const QString& text) { emit shareSheetRequested(subject, text); }
  // The same sheet for a file: `done` runs when the sheet reports back with
  // `fileShareSheetClosed` (a sheet that replaces a pending one reports the pending one first).
  void showFileShareSheet(const QString& path, std::function<void()> done);
  Q_INVOKABLE void fileShareSheetClosed();
  // Asks where to save a copy of the file (its own name suggested) and copies it there,
  // readable by the owner only; `fileSaved` or `fileSaveFailed` tells the outcome, and the
  // window says it as for a backup (the one file the sheet is given).
  Q_INVOKABLE void saveFileCopy(const QString& path);

 signals:
  void shareSheetRequested(const QString& subject, const QString& text);
  // The file's path and the name it is shown under.
  void fileShareSheetRequested(const QString& path, const QString& name);
  void fileSaved(const QString& path);
  void fileSaveFailed();
  // What the window's snack bar says about a file just saved or not saved, naming it.
  void savedNotice(const QString& message);

 private:
  void writeChosenFile(const QString& path, const QByteArray& bytes, SavedKind kind,
                       const std::function<void(bool written)>& finished);

  DesktopServices& services_;
  std::function<void()> fileShareDone_;
  QHash<QString, QString> lastFolders_;  // by extension, lower case
};

}  // namespace emberloom
