// What the desktop provides, behind small interfaces: the screens ask these and never the
// system. The program installs the desktop's own implementations (desktop_services_qt.cpp);
// the tests install fakes that record what was asked and answer as a test says.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

namespace emberloom {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void setText(const QString& text) = 0;
  virtual QString text() const = 0;
};

// Only links for the browser and the mail program are ever opened: nothing else is run or
// opened, whoever opens the link.
inline bool isWebOrMailLink(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

// Opens https: and mailto: links with the desktop's browser or mail program.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // False when nothing could open it.
  virtual bool open(const QUrl& url) = 0;
};

// The desktop's file dialogs. `done` gets the chosen file's path, or an empty text when the
// user cancelled; it is called later, on the interface thread.
class FileDialogs {
 public:
  using Done = std::function<void(const QString& path)>;
  virtual ~FileDialogs() = default;
  // nameFilters as Qt writes them: "Backup (*.json)". The dialog starts in `startFolder`.
  virtual void chooseFileToOpen(const QString& title, const QString& startFolder, const QStringList& nameFilters,
                                Done done) = 0;
  // `suggestedPath`: the folder the dialog starts in, joined with the suggested file name.
  virtual void chooseFileToSave(const QString& title, const QString& suggestedPath, const QStringList& nameFilters,
                                Done done) = 0;
};

// The desktop's print dialog for a finished PDF document.
class PrintService {
 public:
  virtual ~PrintService() = default;
  // Shows the print dialog for the document under this job name; false when the dialog
  // could not be opened or the document could not be handed on.
  virtual bool printPdf(const QByteArray& pdf, const QString& jobName) = 0;
};

// Sharing a text: on a desktop, a dialog of the program's own that offers copying, e-mail and
// saving as a text file. Sharing a file (the backup): the same dialog offers saving a copy
// where the user chooses; `done` is called once when the dialog is closed, whatever the user
// did in it.
class ShareService {
 public:
  virtual ~ShareService() = default;
  virtual void shareText(const QString& subject, const QString& text) = 0;
  virtual void shareFile(const QString& path, std::function<void()> done) = 0;
};

// Keeps the screen from dimming and locking while held (cook mode).
class KeepAwake {
 public:
  virtual ~KeepAwake() = default;
  virtual void hold(const QString& reason) = 0;
  virtual void release() = 0;
  virtual bool held() const = 0;
};

// The desktop's alert sound (a countdown that has run out).
class AlertSound {
 public:
  virtual ~AlertSound() = default;
  virtual void play() = 0;
};

// Asks the desktop to draw the user's eye to the program's window when it is not active
// (the task bar flashes).
class WindowAttention {
 public:
  virtual ~WindowAttention() = default;
  virtual void request() = 0;
};

struct DesktopServices {
  std::unique_ptr<Clipboard> clipboard;
  std::unique_ptr<UrlOpener> urlOpener;
  std::unique_ptr<FileDialogs> fileDialogs;
  std::unique_ptr<PrintService> print;
  std::unique_ptr<ShareService> share;
  std::unique_ptr<KeepAwake> keepAwake;
  std::unique_ptr<AlertSound> alertSound;
  std::unique_ptr<WindowAttention> windowAttention;

  // This desktop's own services; those not built yet do nothing and report so.
  static DesktopServices forThisDesktop();
};

}  // namespace emberloom
