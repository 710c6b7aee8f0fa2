#include "platform/host_plugins.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>
#include <utility>
#include <vector>

#include "core/log.h"

namespace emberloom {

namespace {

constexpr char kFileDialog[] = "emberloom.file_dialog";
constexpr char kPrint[] = "emberloom.print";
constexpr char kShare[] = "emberloom.share";
constexpr char kUrlOpener[] = "emberloom.url_opener";

struct PendingReply {
  HostPlugins::Reply reply;
};

void deliverReply(const char* reply, void* replyData) {
  std::unique_ptr<PendingReply> pending(static_cast<PendingReply*>(replyData));
  if (pending->reply) pending->reply(QString::fromUtf8(reply != nullptr ? reply : ""));
}

// A call whose reply may come at once (a modal dialog of the host's answers when it closes,
// inside the call) or later; `answer` holds it when it came at once.
struct Answer {
  std::shared_ptr<std::optional<QString>> text = std::make_shared<std::optional<QString>>();
  HostPlugins::Reply keeper() const {
    return [text = text](const QString& reply) { *text = reply; };
  }
};

// A desktop service over the host's plug-ins, keeping the service it replaces for what the
// host did not register.
template <typename Service>
class OverPlugins : public Service {
 public:
  OverPlugins(std::shared_ptr<const HostPlugins> plugins, std::unique_ptr<Service> fallback)
      : plugins_(std::move(plugins)), fallback_(std::move(fallback)) {}

 protected:
  std::shared_ptr<const HostPlugins> plugins_;
  std::unique_ptr<Service> fallback_;
};

class PluginUrlOpener final : public OverPlugins<UrlOpener> {
 public:
  using OverPlugins::OverPlugins;

  bool open(const QUrl& url) override {
    if (!isWebOrMailLink(url)) return false;
    const Answer answer;
    if (!plugins_->call(kUrlOpener, "openUrl", {QString::fromUtf8(url.toEncoded())}, answer.keeper())) {
      return fallback_ != nullptr && fallback_->open(url);
    }
    return !answer.text->has_value() || **answer.text == QLatin1String("opened");
  }

};

class PluginFileDialogs final : public OverPlugins<FileDialogs> {
 public:
  using OverPlugins::OverPlugins;

  // The host's dialog chooses its own starting folder.
  void chooseFileToOpen(const QString& title, const QString& startFolder, const QStringList& nameFilters,
                        Done done) override {
    QStringList arguments{title};
    for (const QString& filter : nameFilters) {
      const PluginTypeGroup group = pluginTypeGroup(filter);
      arguments << group.name << group.patterns;
    }
    // The plug-in answers with the chosen file's full path, an empty text when cancelled, and
    // "failed" when no dialog could be shown: anything but a full path is no choice.
    auto reply = [done](const QString& path) { done(QDir::isAbsolutePath(path) ? path : QString()); };
    if (plugins_->call(kFileDialog, "openFile", arguments, reply)) return;
    if (fallback_ != nullptr) fallback_->chooseFileToOpen(title, startFolder, nameFilters, std::move(done));
    else done(QString());
  }

  // The host has no save dialog: Qt's.
  void chooseFileToSave(const QString& title, const QString& suggestedPath, const QStringList& nameFilters,
                        Done done) override {
    if (fallback_ != nullptr) fallback_->chooseFileToSave(title, suggestedPath, nameFilters, std::move(done));
    else done(QString());
  }

};

// The host's print dialog takes a document file: each is written into a folder of the
// program's own, readable by the user alone, which goes when the program ends (the system's
// PDF program may still be reading a document after the dialog has closed).
class PluginPrint final : public OverPlugins<PrintService> {
 public:
  using OverPlugins::OverPlugins;

  bool printPdf(const QByteArray& pdf, const QString& jobName) override {
    if (pdf.isEmpty()) return false;
    if (!folder_) folder_ = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("emberloom-print-XXXXXX")));
    const QString path = QDir(folder_->path()).filePath(QStringLiteral("document-%1.pdf").arg(++documents_));
    QFile file(path);
    if (!folder_->isValid() || !file.open(QIODevice::WriteOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(pdf) != pdf.size() || !file.flush()) {
      debugLog("print: the document could not be written for the print dialog");
      file.remove();
      return fallback_ != nullptr && fallback_->printPdf(pdf, jobName);
    }
    file.close();
    const Answer answer;
    if (!plugins_->call(kPrint, "printPdf", {path, jobName}, answer.keeper())) {
      QFile::remove(path);
      return fallback_ != nullptr && fallback_->printPdf(pdf, jobName);
    }
    return !answer.text->has_value() || **answer.text != QLatin1String("failed");
  }

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  int documents_ = 0;
};

class PluginShare final : public OverPlugins<ShareService> {
 public:
  using OverPlugins::OverPlugins;

  void shareText(const QString& subject, const QString& text) override {
    const Answer answer;
    if (!plugins_->call(kShare, "shareText", {text, subject}, answer.keeper()) ||
        (answer.text->has_value() && **answer.text == QLatin1String("failed"))) {
      if (fallback_ != nullptr) fallback_->shareText(subject, text);
    }
  }

  // The host's sheet reports back once, whatever the user did in it.
  void shareFile(const QString& path, std::function<void()> done) override {
    auto reply = [done](const QString&) {
      if (done) done();
    };
    if (plugins_->call(kShare, "shareFile", {path, QFileInfo(path).fileName()}, reply)) return;
    if (fallback_ != nullptr) fallback_->shareFile(path, std::move(done));
    else if (done) done();
  }

};

}  // namespace

bool HostPlugins::call(const char* plugin, const char* method, const QStringList& arguments, Reply reply) const {
  if (call_ == nullptr) return false;
  std::vector<QByteArray> texts;
  texts.reserve(static_cast<size_t>(arguments.size()));
  for (const QString& argument : arguments) texts.push_back(argument.toUtf8());
  std::vector<const char*> pointers;
  pointers.reserve(texts.size());
  for (const QByteArray& text : texts) pointers.push_back(text.constData());
  auto* pending = new PendingReply{std::move(reply)};
  if (!call_(context_, plugin, method, static_cast<int>(pointers.size()), pointers.data(), deliverReply, pending)) {
    delete pending;
    return false;
  }
  return true;
}

void HostPlugins::install(const std::shared_ptr<const HostPlugins>& plugins, DesktopServices& services) {
  if (plugins == nullptr) return;
  services.urlOpener = std::make_unique<PluginUrlOpener>(plugins, std::move(services.urlOpener));
  services.fileDialogs = std::make_unique<PluginFileDialogs>(plugins, std::move(services.fileDialogs));
  services.print = std::make_unique<PluginPrint>(plugins, std::move(services.print));
  services.share = std::make_unique<PluginShare>(plugins, std::move(services.share));
}

PluginTypeGroup pluginTypeGroup(const QString& nameFilter) {
  static const QRegularExpression withPatterns(QStringLiteral(R"(^(.*?)\s*\(([^()]*)\)\s*$)"));
  const QRegularExpressionMatch match = withPatterns.match(nameFilter);
  if (!match.hasMatch()) return {nameFilter.trimmed(), QStringLiteral("*.*")};
  const QStringList patterns = match.captured(2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  return {match.captured(1), patterns.isEmpty() ? QStringLiteral("*.*") : patterns.join(QLatin1Char(';'))};
}

}  // namespace emberloom
