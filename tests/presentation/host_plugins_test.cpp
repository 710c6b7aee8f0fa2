// The desktop services over an embedding host's plug-ins: what each service hands the plug-in,
// how it reads the plug-in's answer, and the desktop's own service wherever the host has none.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fake_desktop.h"
#include "platform/host_plugins.h"

namespace emberloom {
namespace {

using testing::FakeDesktop;

// A host with the methods a test registers. A method answers at once with what it returns, or
// keeps the reply for the test to give later when it returns nothing.
class FakeHost {
 public:
  using Method = std::function<std::optional<std::string>(const std::vector<std::string>& arguments)>;
  // Holds copies of the strings, so a test can read the arguments long after the call has
  // returned.
  struct Call {
    std::string name;  // "plugin.method"
    std::vector<std::string> arguments;
  };

  // Registering the same name again replaces the earlier method. A name that was never registered
  // makes call() return false, which is how a test plays a host without that plug-in.
  void registerMethod(const std::string& name, Method method) { methods_[name] = std::move(method); }
  // The plug-ins keep a bare pointer to this host as their context, so the host must outlive them.
  // The tests declare the host before the installed desktop, which is therefore destroyed first.
  std::shared_ptr<const HostPlugins> plugins() { return std::make_shared<const HostPlugins>(&FakeHost::call, this); }
  // Gives the reply kept last.
  void replyLater(const char* text) {
    // ASSERT_TRUE leaves only this function when it fails; the calling test carries on.
    ASSERT_TRUE(pending_) << "no reply is waiting";
    auto [reply, data] = *pending_;
    // The slot is emptied before the reply runs. A reply that leads to another unanswered call can
    // then keep its own entry, which a reset afterwards would wipe out.
    pending_.reset();
    reply(text, data);
  }
  bool waiting() const { return pending_.has_value(); }

  // In the order they came, with registered methods only, so the tests can count and index them.
  std::vector<Call> calls;

 private:
  // Static, so that it can be passed as a plain function pointer; the host comes back through the
  // context. The return value says whether the host has the method, not how the method went.
  static bool call(void* context, const char* plugin, const char* method, int count, const char* const* arguments,
                   PluginReply reply, void* replyData) {
    auto* host = static_cast<FakeHost*>(context);
    const std::string name = std::string(plugin) + "." + method;
    const auto found = host->methods_.find(name);
    // Leaves before anything is recorded. An empty calls list therefore means that no registered
    // method was reached, not that nothing was asked.
    if (found == host->methods_.end()) return false;
    host->calls.push_back({name, {arguments, arguments + count}});
    // Tests whether there is an answer, not whether it has text: an empty string is still a reply.
    // An immediate reply runs inside this call, so the caller gets it before it sees the return
    // value true.
    if (const auto answer = found->second(host->calls.back().arguments)) {
      reply(answer->c_str(), replyData);
    } else {
      // There is room for one waiting reply. A second unanswered call would overwrite the first,
      // so a test gives each reply before it makes the next such call.
      host->pending_ = std::make_pair(reply, replyData);
    }
    return true;
  }

  std::map<std::string, Method> methods_;
  std::optional<std::pair<PluginReply, void*>> pending_;
};

// Gives the same answer on each call. With nullopt each call stays open until the test uses
// replyLater(), as with a dialog the user has not closed yet.
FakeHost::Method answer(std::optional<std::string> text) {
  return [text](const std::vector<std::string>&) { return text; };
}

// Members are destroyed in reverse order, so the services go first, while the fakes they were made
// from still exist.
struct Installed {
  FakeDesktop fakes;
  DesktopServices services;
};

// The services are filled from the fakes before the plug-ins are installed over them, because the
// fakes are what answers where the host has no method. The result is on the heap so that a test
// can destroy it midway and look at what is left.
std::unique_ptr<Installed> install(FakeHost& host) {
  auto installed = std::make_unique<Installed>();
  installed->services = installed->fakes.services();
  HostPlugins::install(host.plugins(), installed->services);
  return installed;
}

TEST(HostPlugins, TheUrlOpenerHandsOnlyWebAndMailLinksToThePlugin) {
  FakeHost host;
  std::string answerNow = "opened";
  host.registerMethod("emberloom.url_opener.openUrl",
                      [&](const std::vector<std::string>&) -> std::optional<std::string> {
                        // In this test an empty answerNow means "no answer yet". The capture by
                        // reference lets the test change the reply between calls without
                        // registering again.
                        if (answerNow.empty()) return std::nullopt;
                        return answerNow;
                      });
  auto desktop = install(host);
  UrlOpener& opener = *desktop->services.urlOpener;

  EXPECT_TRUE(opener.open(QUrl(QStringLiteral("https://emberloom.app/help me?q=\u00fc"))));
  EXPECT_TRUE(opener.open(QUrl(QStringLiteral("mailto:help@emberloom.app?subject=Hi"))));
  answerNow = "refused";
  EXPECT_FALSE(opener.open(QUrl(QStringLiteral("https://emberloom.app/"))));
  answerNow = "";  // answers later: taken as opened
  EXPECT_TRUE(opener.open(QUrl(QStringLiteral("https://emberloom.app/later"))));
  // open() has already returned true by now, so this reply can no longer change its result; the
  // step runs the late path to its end.
  host.replyLater("opened");
  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "C:\\Windows\\notepad.exe"}) {
    EXPECT_FALSE(opener.open(QUrl(QString::fromUtf8(link)))) << link;
  }

  // The four are the https link, the mail link, the one answered "refused" and the one answered
  // late.
  ASSERT_EQ(host.calls.size(), 4u) << "refused links never reach the plug-in";
  // The plug-in gets the encoded form: the space becomes %20 and ü becomes its two UTF-8 bytes,
  // %C3%BC.
  EXPECT_EQ(host.calls[0].arguments, std::vector<std::string>{"https://emberloom.app/help%20me?q=%C3%BC"});
  EXPECT_EQ(host.calls[1].arguments, std::vector<std::string>{"mailto:help@emberloom.app?subject=Hi"});
  EXPECT_TRUE(desktop->fakes.urlOpener->opened.empty()) << "the desktop's own opener is not asked as well";
}

TEST(HostPlugins, TheFileOpenDialogPassesTypeGroupsAndAnswersWithAFullPathOrNothing) {
  FakeHost host;
  host.registerMethod("emberloom.file_dialog.openFile", answer(std::nullopt));
  auto desktop = install(host);
  const struct {
    const char* reply;
    QString chosen;
  } cases[] = {
      {"/home/cook/Backups/emberloom.json", QStringLiteral("/home/cook/Backups/emberloom.json")},
      {"C:\\Users\\Cook\\Gr\u00fc\u00dfe.json", QStringLiteral("C:\\Users\\Cook\\Gr\u00fc\u00dfe.json")},
      {"", QString()},        // cancelled
      {"failed", QString()},  // no dialog could be shown
  };
  for (const auto& c : cases) {
    // The optional tells "the callback has not run" from "it ran with an empty path", which is
    // what a cancelled dialog gives. The callback writes here by reference, so the reply has to
    // come within the same pass of the loop.
    std::optional<QString> chosen;
    desktop->services.fileDialogs->chooseFileToOpen(QStringLiteral("Restore from file"), QString(),
                                                    {QStringLiteral("Backup (*.json)"), QStringLiteral("All files (*)")},
                                                    [&](const QString& path) { chosen = path; });
    EXPECT_FALSE(chosen.has_value()) << "the answer comes when the dialog closes";
    host.replyLater(c.reply);
    ASSERT_TRUE(chosen.has_value()) << c.reply;
    // A Windows path is a full path only on Windows.
    EXPECT_EQ(*chosen, QDir::isAbsolutePath(c.chosen) ? c.chosen : QString()) << c.reply;
  }
  ASSERT_EQ(host.calls.size(), 4u);
  // The filters travel as a flat list after the title, a name and then its patterns for each
  // group: two filters make four arguments. The empty second parameter of chooseFileToOpen adds
  // none.
  EXPECT_EQ(host.calls[0].arguments,
            (std::vector<std::string>{"Restore from file", "Backup", "*.json", "All files", "*"}));
  EXPECT_TRUE(desktop->fakes.fileDialogs->titles.empty());

  // The host has no save dialog: the desktop's own asks.
  desktop->fakes.fileDialogs->answer = QStringLiteral("/tmp/x.pdf");
  desktop->services.fileDialogs->chooseFileToSave(QStringLiteral("Save"), QStringLiteral("x.pdf"), {}, [](const QString&) {});
  EXPECT_EQ(desktop->fakes.fileDialogs->titles, std::vector<QString>{QStringLiteral("Save")});
  EXPECT_EQ(host.calls.size(), 4u);
}

TEST(HostPlugins, PrintingHandsThePluginADocumentFileOnlyTheUserCanRead) {
  FakeHost host;
  std::string answerNow = "printed";
  QByteArray written;
  QFileDevice::Permissions permissions;
  host.registerMethod("emberloom.print.printPdf", [&](const std::vector<std::string>& arguments) {
    QFile file(QString::fromStdString(arguments.at(0)));
    // Read during the call, when a real plug-in would read it. A file that can't be opened gives
    // an empty array, which then fails the comparison with the document.
    written = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    permissions = file.permissions();
    return std::optional<std::string>(answerNow);
  });
  auto desktop = install(host);
  const QByteArray pdf("%PDF-1.4\n1 0 obj\n%%EOF\n");

  EXPECT_TRUE(desktop->services.print->printPdf(pdf, QStringLiteral("Crispy Wings")));
  ASSERT_EQ(host.calls.size(), 1u);
  EXPECT_EQ(host.calls[0].arguments.at(1), "Crispy Wings");
  EXPECT_TRUE(QString::fromStdString(host.calls[0].arguments.at(0)).endsWith(QStringLiteral(".pdf")));
  EXPECT_EQ(written, pdf);
  // Taken while the plug-in held the file, so the limits must already be in place when the path is
  // handed over.
  EXPECT_FALSE(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther));
  answerNow = "cancelled";
  EXPECT_TRUE(desktop->services.print->printPdf(pdf, QStringLiteral("Wings"))) << "a cancelled dialog was shown";
  answerNow = "failed";
  EXPECT_FALSE(desktop->services.print->printPdf(pdf, QStringLiteral("Wings")));
  // The first file still exists when the second is written, so a shared name would overwrite a
  // document that may still be in use.
  EXPECT_NE(host.calls[1].arguments.at(0), host.calls[0].arguments.at(0)) << "each document has a file of its own";
  // An empty document is turned down before the plug-in is asked: the count stays at three, for
  // "printed", "cancelled" and "failed".
  EXPECT_FALSE(desktop->services.print->printPdf(QByteArray(), QStringLiteral("Empty")));
  EXPECT_EQ(host.calls.size(), 3u);
  // Even the "failed" answer does not send the document to the desktop's own printing, unlike
  // shareText, which falls back in that case.
  EXPECT_TRUE(desktop->fakes.print->documents.empty());

  // The documents go with the program's services.
  const QString first = QString::fromStdString(host.calls[0].arguments.at(0));
  // The reply "printed" does not remove the file; it stays until the services are destroyed by the
  // reset below.
  EXPECT_TRUE(QFile::exists(first));
  desktop.reset();
  EXPECT_FALSE(QFile::exists(first));
}

TEST(HostPlugins, SharingUsesTheHostsSheetAndReportsAFileWhenTheSheetDoes) {
  FakeHost host;
  std::optional<std::string> textAnswer = "shown";
  host.registerMethod("emberloom.share.shareText", [&](const std::vector<std::string>&) { return textAnswer; });
  host.registerMethod("emberloom.share.shareFile", answer(std::nullopt));
  auto desktop = install(host);

  desktop->services.share->shareText(QStringLiteral("Crispy Wings"), QStringLiteral("2 lb wings\n1 tsp salt"));
  ASSERT_EQ(host.calls.size(), 1u);
  // The order turns round on the way: shareText takes the title first, the plug-in takes the text
  // first.
  EXPECT_EQ(host.calls[0].arguments, (std::vector<std::string>{"2 lb wings\n1 tsp salt", "Crispy Wings"}));
  EXPECT_TRUE(desktop->fakes.share->shared.empty());
  // A sheet that could not be shown: the program's own sheet offers the text instead.
  textAnswer = "failed";
  desktop->services.share->shareText(QStringLiteral("List"), QStringLiteral("eggs"));
  ASSERT_EQ(desktop->fakes.share->shared.size(), 1u);
  EXPECT_EQ(desktop->fakes.share->shared[0].second, QStringLiteral("eggs"));

  bool done = false;
  desktop->services.share->shareFile(QStringLiteral("/tmp/emberloom-backup-2026-12-16.json"), [&] { done = true; });
  ASSERT_EQ(host.calls.size(), 3u);
  // The second argument is the file's name, the part of the path after the last slash.
  EXPECT_EQ(host.calls[2].arguments,
            (std::vector<std::string>{"/tmp/emberloom-backup-2026-12-16.json", "emberloom-backup-2026-12-16.json"}));
  EXPECT_FALSE(done) << "the backup waits for the sheet";
  // "cancelled" runs the callback too: it tells that the sheet is finished with, not that the file
  // was shared.
  host.replyLater("cancelled");
  EXPECT_TRUE(done) << "the sheet reported back";
}

// A host that registered none of the plug-ins (or an engine without them) changes nothing.
TEST(HostPlugins, WithoutThePluginsTheDesktopsOwnServicesAnswer) {
  FakeHost host;
  auto desktop = install(host);
  EXPECT_TRUE(desktop->services.urlOpener->open(QUrl(QStringLiteral("https://emberloom.app/"))));
  // The limit on links holds without a plug-in as well: only the https link is found in the
  // opener's list below.
  EXPECT_FALSE(desktop->services.urlOpener->open(QUrl(QStringLiteral("file:///etc/passwd"))));
  desktop->services.fileDialogs->chooseFileToOpen(QStringLiteral("Open"), QString(), {}, [](const QString&) {});
  EXPECT_TRUE(desktop->services.print->printPdf(QByteArray("%PDF"), QStringLiteral("Job")));
  desktop->services.share->shareText(QStringLiteral("S"), QStringLiteral("T"));
  bool done = false;
  desktop->services.share->shareFile(QStringLiteral("/nonexistent"), [&] { done = true; });
  // Lets a callback that was posted to the event loop run before done is read.
  QCoreApplication::processEvents();

  EXPECT_EQ(desktop->fakes.urlOpener->opened.size(), 1u);
  EXPECT_EQ(desktop->fakes.fileDialogs->titles, std::vector<QString>{QStringLiteral("Open")});
  EXPECT_EQ(desktop->fakes.print->jobNames, std::vector<QString>{QStringLiteral("Job")});
  EXPECT_EQ(desktop->fakes.share->shared.size(), 1u);
  EXPECT_TRUE(done);
  EXPECT_TRUE(host.calls.empty());

  // No host at all: the services stay the desktop's.
  DesktopServices untouched = FakeDesktop().services();
  // The FakeDesktop was a temporary and is gone by now, so the opener is only compared by address
  // and not called.
  UrlOpener* before = untouched.urlOpener.get();
  HostPlugins::install(nullptr, untouched);
  EXPECT_EQ(untouched.urlOpener.get(), before);
}

// The last pair of brackets holds the patterns, so "Sauvegarde (JSON) (*.json)" keeps "(JSON)" in
// its name. Spaces between patterns become semicolons, and a filter without patterns, or with
// empty brackets, matches "*.*".
TEST(HostPlugins, NameFiltersBecomeTypeGroups) {
  const struct {
    const char* filter;
    const char* name;
    const char* patterns;
  } cases[] = {
      {"Backup (*.json)", "Backup", "*.json"},
      {"Texts (*.txt *.md)", "Texts", "*.txt;*.md"},
      {"Sauvegarde (JSON) (*.json)", "Sauvegarde (JSON)", "*.json"},
      {"Everything", "Everything", "*.*"},
      {"Empty ()", "Empty", "*.*"},
  };
  for (const auto& c : cases) {
    const PluginTypeGroup group = pluginTypeGroup(QString::fromUtf8(c.filter));
    EXPECT_EQ(group.name, QString::fromUtf8(c.name)) << c.filter;
    EXPECT_EQ(group.patterns, QString::fromUtf8(c.patterns)) << c.filter;
  }
}

}  // namespace
}  // namespace emberloom
