// The desktop's own services through Qt. Those whose screens have not come yet (file
// dialogs, print, share) are placeholders that do nothing and report that nothing happened.
// Keep-awake and the alert sound need the system's own interfaces (native_services.h).
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include "platform/desktop_services.h"
#include "platform/native_services.h"

namespace emberloom {

namespace {

class QtClipboard final : public Clipboard {
 public:
  void setText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
  QString text() const override { return QGuiApplication::clipboard()->text(); }
};

class QtUrlOpener final : public UrlOpener {
 public:
  bool open(const QUrl& url) override {
    // Only links for the browser and the mail program: nothing else is run or opened.
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("mailto")) return false;
    return QDesktopServices::openUrl(url);
  }
};

class NoFileDialogs final : public FileDialogs {
 public:
  void chooseFileToOpen(const QString&, const QStringList&, Done done) override { cancelLater(std::move(done)); }
  void chooseFileToSave(const QString&, const QString&, const QStringList&, Done done) override { cancelLater(std::move(done)); }

 private:
  static void cancelLater(Done done) {
    QTimer::singleShot(0, qApp, [done = std::move(done)] { done(QString()); });
  }
};

class NoPrint final : public PrintService {
 public:
  bool printPdf(const QByteArray&, const QString&) override { return false; }
};

class NoShare final : public ShareService {
 public:
  void shareText(const QString&, const QString&) override {}
};

// The task bar marks the program's windows until the user brings one to the front (an
// active window is left alone by the desktop).
class QtWindowAttention final : public WindowAttention {
 public:
  void request() override {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
      if (window->isVisible() && window->type() != Qt::ToolTip && window->type() != Qt::Popup) window->alert(0);
    }
  }
};

}  // namespace

DesktopServices DesktopServices::forThisDesktop() {
  DesktopServices d;
  d.clipboard = std::make_unique<QtClipboard>();
  d.urlOpener = std::make_unique<QtUrlOpener>();
  d.fileDialogs = std::make_unique<NoFileDialogs>();
  d.print = std::make_unique<NoPrint>();
  d.share = std::make_unique<NoShare>();
  d.keepAwake = makeNativeKeepAwake();
  d.alertSound = makeNativeAlertSound();
  d.windowAttention = std::make_unique<QtWindowAttention>();
  return d;
}

}  // namespace emberloom
