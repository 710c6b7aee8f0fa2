// The Qt plug-ins, registered and called through the engine interface as the module's platform
// services call them; their dialogs are answered the way a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "full_disk.h"
#include "emberloom_engine.h"
#include "emberloom_plugins.h"

namespace {

// Receives the addresses the desktop would open, so that no browser starts.
class AddressCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> opened;

 public slots:
  // Must stay a slot named "open": QDesktopServices finds it by that name at run time. Appending
  // keeps the order of the calls.
  void open(const QUrl& url) { opened << url; }
};

// Gives each test an engine of its own with the four plug-ins registered, while the QApplication
// is shared by all of them.
class QtPlugins : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // QApplication holds on to references to argc and argv, so these must outlive it; locals that
    // end with this function would dangle.
    static int argc = 1;
    static char name[] = "test_plugins_qt";
    static char* argv[] = {name, nullptr};
    // A process may hold one application object at a time, hence the check. It is not deleted here
    // and lasts until the process ends.
    if (QApplication::instance() == nullptr) new QApplication(argc, argv);
  }

  void SetUp() override {
    EmberloomEngineProject project{};
    project.struct_size = sizeof(project);
    project.data_path = "data";
    project.assets_path = "data";
    project.icu_data_path = "";
    project.module_path = EMBERLOOM_SCENE_MODULE;
    engine_ = EmberloomEngineCreate(&project);
    // Stops before the registrations below would ask a null engine for registrars; a fatal failure
    // in SetUp also skips the test's body.
    ASSERT_NE(engine_, nullptr);
    // Each plug-in is registered under the name its own function returns, the same name the tests
    // later pass to call().
    EmberloomFileDialogPluginRegister(EmberloomEngineGetPluginRegistrar(engine_, EmberloomFileDialogPluginName()));
    EmberloomPrintPluginRegister(EmberloomEngineGetPluginRegistrar(engine_, EmberloomPrintPluginName()));
    EmberloomSharePluginRegister(EmberloomEngineGetPluginRegistrar(engine_, EmberloomSharePluginName()));
    EmberloomUrlOpenerPluginRegister(EmberloomEngineGetPluginRegistrar(engine_, EmberloomUrlOpenerPluginName()));
  }

  void TearDown() override { EmberloomEngineDestroy(engine_); }

  // Calls a method and gives its reply; none when nothing answered.
  std::optional<std::string> call(const char* plugin, const char* method, std::vector<std::string> arguments) {
    // Borrows the text of `arguments`, which must stay unchanged until the engine call returns.
    std::vector<const char*> pointers;
    for (const auto& argument : arguments) pointers.push_back(argument.c_str());
    std::optional<std::string> reply;
    // Captures nothing, so that it converts to a plain C function pointer; the place for the reply
    // travels through `data`. The assignment copies the text, so the reply does not depend on the
    // plug-in's buffer.
    const auto record = [](const char* text, void* data) { *static_cast<std::optional<std::string>*>(data) = text; };
    // The reply has to come before this call returns, since it is written to a local. That works
    // for dialogs because a modal one runs its own event loop inside the call.
    if (!EmberloomEngineCallPluginMethod(engine_, plugin, method, static_cast<int>(pointers.size()), pointers.data(),
                                         record, &reply)) {
      return std::nullopt;
    }
    return reply;
  }

  // While it lives, answers every modal dialog that shows as `answer` does, again on each tick
  // until the dialog closes (a file dialog fills its fields after it shows). Another kind of
  // dialog than the one expected (a question whether to replace a file) is rejected.
  class DialogAnswerer {
   public:
    // Has to exist before the call that opens the dialog, because that call blocks. The timer
    // still fires in the dialog's nested event loop and answers from there.
    explicit DialogAnswerer(std::function<void(QFileDialog*)> answer) {
      QObject::connect(&timer_, &QTimer::timeout, [answer] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // The first ticks may come before any dialog shows; they do nothing and the next tick
        // looks again.
        if (dialog == nullptr) return;
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
          answer(files);
        } else {
          dialog->reject();
        }
      });
      timer_.start(20);
    }

   private:
    QTimer timer_;
  };

  // Types the path into the dialog's file name field, as a user would, and confirms.
  static void choose(QFileDialog* files, const QString& path) {
    // The name is set twice: through the dialog's interface, then directly in the field of Qt's
    // own widget dialog, if there is a field with that object name.
    files->selectFile(path);
    if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(path);
    static_cast<QDialog*>(files)->accept();  // QFileDialog::accept, through the public base
  }

  // The answerer holds a QTimer and can be neither copied nor moved. Returning it works because
  // the unnamed object is built directly in the caller's variable.
  static DialogAnswerer choosing(const QString& path) {
    return DialogAnswerer([path](QFileDialog* files) { choose(files, path); });
  }

  static DialogAnswerer cancelling() {
    return DialogAnswerer([](QFileDialog* files) { files->reject(); });
  }

  EmberloomEngineRef engine_ = nullptr;
};

TEST_F(QtPlugins, OpensOnlyWebAndMailAddresses) {
  AddressCatcher catcher;
  // Handlers are set for the whole process and point to a local object, so both are removed again
  // before the test ends. The checks between use EXPECT, which does not return early.
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
  const char* opener = EmberloomUrlOpenerPluginName();
  EXPECT_EQ(call(opener, "openUrl", {"https://emberloom.app/legal"}), "opened");
  EXPECT_EQ(call(opener, "openUrl", {"mailto:support@emberloom.app"}), "opened");
  EXPECT_EQ(call(opener, "openUrl", {"file:///etc/passwd"}), "refused");
  EXPECT_EQ(call(opener, "openUrl", {"/usr/bin/xterm"}), "refused");
  EXPECT_EQ(call(opener, "openUrl", {"https://emberloom.app/a b"}), "refused");
  EXPECT_EQ(call(opener, "openUrl", {}), "refused");
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
  // Comparing the whole list also shows that the refused https address with a blank in it did not
  // reach the desktop.
  EXPECT_EQ(catcher.opened, (QList<QUrl>{QUrl(QStringLiteral("https://emberloom.app/legal")),
                                        QUrl(QStringLiteral("mailto:support@emberloom.app"))}));
}

TEST_F(QtPlugins, SharesATextThroughTheClipboard) {
  // The line break and the characters beyond ASCII must arrive unchanged; the second argument does
  // not show up in the clipboard's text.
  EXPECT_EQ(call(EmberloomSharePluginName(), "shareText", {"Zeile 1\nGr\u00fc\u00dfe \u2713", "Betreff"}), "copied");
  EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8("Zeile 1\nGr\u00fc\u00dfe \u2713"));
  EXPECT_EQ(call(EmberloomSharePluginName(), "shareText", {}), "failed");
}

TEST_F(QtPlugins, FileDialogsAnswerWithTheChosenPathOrNothing) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString backup = folder.filePath(QStringLiteral("emberloom-backup.json"));
  QFile file(backup);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("{}");
  file.close();

  // Filled while the dialog is open, as it can no longer be asked once the call has returned.
  QStringList filters;
  {
    // The block ends the answerer's life, so its timer cannot answer the next dialog with this
    // path.
    auto answerer = DialogAnswerer([&](QFileDialog* files) {
      filters = files->nameFilters();
      choose(files, backup);
    });
    EXPECT_EQ(call(EmberloomFileDialogPluginName(), "openFile", {"Open a backup", "Backups", "*.json;*.txt"}),
              backup.toStdString());
  }
  // The patterns come in separated by semicolons and reach Qt separated by blanks, inside the
  // brackets of its filter syntax: "*.json;*.txt" turns into "(*.json *.txt)".
  EXPECT_EQ(filters, QStringList{QStringLiteral("Backups (*.json *.txt)")});
  {
    auto answerer = cancelling();
    // Cancelling gives an empty reply, which differs from the empty optional that call() returns
    // when nothing answered.
    EXPECT_EQ(call(EmberloomFileDialogPluginName(), "openFile", {"Open a backup", "Backups", "*.json"}), "");
  }

  // Sharing a file saves a copy where the user says; cancelled, nothing is written.
  const QString copy = folder.filePath(QStringLiteral("Rezept \u2713.json"));
  {
    auto answerer = cancelling();
    EXPECT_EQ(call(EmberloomSharePluginName(), "shareFile", {backup.toStdString(), "Rezept.json"}), "cancelled");
  }
  {
    auto answerer = choosing(copy);
    EXPECT_EQ(call(EmberloomSharePluginName(), "shareFile", {backup.toStdString(), "Rezept.json"}), "saved");
  }
  QFile copied(copy);
  ASSERT_TRUE(copied.open(QIODevice::ReadOnly)) << QDir(folder.path()).entryList().join(u',').toStdString();
  EXPECT_EQ(copied.readAll(), QByteArray("{}"));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2) << "only the backup and its copy";
  // No answerer lives here, so the missing source has to be noticed before a dialog opens; an open
  // dialog would block the test.
  EXPECT_EQ(call(EmberloomSharePluginName(), "shareFile", {folder.filePath("missing.json").toStdString()}), "failed");
}

TEST_F(QtPlugins, ACopyThatCannotBeWrittenFailsAndLeavesNoFileBehind) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString backup = folder.filePath(QStringLiteral("emberloom-backup.json"));
  QFile file(backup);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(R"({"magic": "emberloom-cookery.backup"})");
  file.close();
  const QString copy = folder.filePath(QStringLiteral("copy.json"));
  {
    auto answerer = choosing(copy);
    // Starts after the backup is written and ends before the folder is listed, so that the failure
    // hits the copy alone.
    emberloom::testing::FullDisk full;
    EXPECT_EQ(call(EmberloomSharePluginName(), "shareFile", {backup.toStdString(), "copy.json"}), "failed");
  }
  // Hidden files are listed too, since a temporary file may have a name that starts with a dot.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"emberloom-backup.json"})
      << "no empty copy, no temporary file";
}

TEST_F(QtPlugins, PrintsOnlyPdfDocumentsAndHonoursACancelledDialog) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pdf = folder.filePath(QStringLiteral("recipe.pdf"));
  const QString text = folder.filePath(QStringLiteral("recipe.sh"));
  // Both files get the same PDF bytes, so the refusal of recipe.sh can come from its name alone.
  for (const QString& path : {pdf, text}) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("%PDF-1.4\n%%EOF\n");
  }
  // These two calls run before the answerer exists: they must fail without showing a print dialog,
  // which nobody would close.
  EXPECT_EQ(call(EmberloomPrintPluginName(), "printPdf", {text.toStdString(), "Rezept"}), "failed");
  EXPECT_EQ(call(EmberloomPrintPluginName(), "printPdf", {folder.filePath("none.pdf").toStdString()}), "failed");
  // The print dialog is not a file dialog: the answerer rejects it.
  auto answerer = cancelling();
  EXPECT_EQ(call(EmberloomPrintPluginName(), "printPdf", {pdf.toStdString(), "Rezept"}), "cancelled");
}

}  // namespace

#include "plugins_qt_test.moc"
