// Fakes of the desktop's services for the screens' tests: each records what it was asked and
// answers as the test says. `FakeDesktop::services()` hands a presentation a set of them and
// keeps pointers for the test to look at.
#pragma once

#include <QFile>
#include <QTimer>

#include <vector>

#include "platform/desktop_services.h"

namespace emberloom::testing {

class FakeClipboard final : public Clipboard {
 public:
  void setText(const QString& text) override { text_ = text; }
  QString text() const override { return text_; }

 private:
  QString text_;
};

class FakeUrlOpener final : public UrlOpener {
 public:
  bool open(const QUrl& url) override {
    opened.push_back(url);
    return succeed;
  }
  std::vector<QUrl> opened;
  bool succeed = true;
};

// Answers every dialog with `answer` (empty: the user cancelled), on the next turn of the
// event loop as a real dialog would.
class FakeFileDialogs final : public FileDialogs {
 public:
  void chooseFileToOpen(const QString& title, const QString& startFolder, const QStringList&, Done done) override {
    startPaths.push_back(startFolder);
    answerLater(title, std::move(done));
  }
  void chooseFileToSave(const QString& title, const QString& suggestedPath, const QStringList&, Done done) override {
    startPaths.push_back(suggestedPath);
    answerLater(title, std::move(done));
  }
  QString answer;
  std::vector<QString> titles;
  // Where each dialog started: the open dialog's folder, the save dialog's folder and name.
  std::vector<QString> startPaths;

 private:
  void answerLater(const QString& title, Done done) {
    titles.push_back(title);
    QTimer::singleShot(0, [done = std::move(done), path = answer] { done(path); });
  }
};

class FakePrint final : public PrintService {
 public:
  bool printPdf(const QByteArray& pdf, const QString& jobName) override {
    documents.push_back(pdf);
    jobNames.push_back(jobName);
    return succeed;
  }
  std::vector<QByteArray> documents;
  std::vector<QString> jobNames;
  bool succeed = true;
};

// Records what was shared; a shared file is read at once (what the sheet would have offered)
// and the sheet reports back on the next turn of the event loop.
class FakeShare final : public ShareService {
 public:
  void shareText(const QString& subject, const QString& text) override { shared.emplace_back(subject, text); }
  void shareFile(const QString& path, std::function<void()> done) override {
    QFile file(path);
    sharedFiles.emplace_back(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    QTimer::singleShot(0, std::move(done));
  }
  std::vector<std::pair<QString, QString>> shared;
  std::vector<std::pair<QString, QByteArray>> sharedFiles;
};

class FakeKeepAwake final : public KeepAwake {
 public:
  void hold(const QString&) override { held_ = true; }
  void release() override { held_ = false; }
  bool held() const override { return held_; }

 private:
  bool held_ = false;
};

class FakeAlertSound final : public AlertSound {
 public:
  void play() override { ++played; }
  int played = 0;
};

class FakeWindowAttention final : public WindowAttention {
 public:
  void request() override { ++requested; }
  int requested = 0;
};

struct FakeDesktop {
  FakeClipboard* clipboard = nullptr;
  FakeUrlOpener* urlOpener = nullptr;
  FakeFileDialogs* fileDialogs = nullptr;
  FakePrint* print = nullptr;
  FakeShare* share = nullptr;
  FakeKeepAwake* keepAwake = nullptr;
  FakeAlertSound* alertSound = nullptr;
  FakeWindowAttention* windowAttention = nullptr;

  // A set of fakes for a presentation; this keeps pointers to them (the presentation owns them).
  DesktopServices services() {
    DesktopServices d;
    d.clipboard = own(clipboard);
    d.urlOpener = own(urlOpener);
    d.fileDialogs = own(fileDialogs);
    d.print = own(print);
    d.share = own(share);
    d.keepAwake = own(keepAwake);
    d.alertSound = own(alertSound);
    d.windowAttention = own(windowAttention);
    return d;
  }

 private:
  template <class T>
  static std::unique_ptr<T> own(T*& keep) {
    auto made = std::make_unique<T>();
    keep = made.get();
    return made;
  }
};

}  // namespace emberloom::testing
