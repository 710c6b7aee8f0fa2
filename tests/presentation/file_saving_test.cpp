// Every file the user saves (a recipe as text or PDF, a backup, a copy of the exported backup)
// is written whole or not at all, and the window's snack bar names it or says it could not
// be; save dialogs start in the documents folder, then where that kind of file was saved.
// The store itself says when its writes fail, and a copy that could not write it takes it
// over once the other copy quits.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

#include "application/providers.h"
#include "core/json.h"
#include "full_disk.h"
#include "platform/desktop_bridge.h"
#include "presentation_world.h"
#include "recipe/recipe_actions.h"
#include "settings/settings_model.h"
#include "shell/app_controller.h"

// GoogleTest finds PrintTo by the namespace of the argument's type, so these stand in Qt's
// namespace, which is the global one unless Qt was built with another. They make failed
// comparisons print readable text instead of a list of characters.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) { *os << texts.join(" | ").toStdString(); }
QT_END_NAMESPACE

namespace emberloom {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives the same empty result as an empty one, so a test that uses
// this as a baseline has to check that it is not empty.
QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets an environment variable for the test's length.
class ScopedEnv {
 public:
  // Keeps the pointer, not a copy of the name, so pass a literal. The old value is read in the
  // initialisers, before the body overwrites it.
  ScopedEnv(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~ScopedEnv() {
    // An empty variable and an unset one both read as empty from qgetenv; `had_` tells them apart,
    // so that an unset one is removed again and not left behind empty.
    if (had_) qputenv(name_, old_);
    else qunsetenv(name_);
  }

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

// Runs each kind of save twice in a world and folder of its own, first on a full disk and then
// with room. The second run also shows that a failed save does not block the next one.
TEST(FileSaving, EveryKindOfFileOnAFullDiskSaysSoAndLeavesNoFileBehind) {
  struct Kind {
    const char* what;
    QString name;  // what the user chose in the dialog
    // Starts the save and may return before the file is written; the test waits for the notice.
    // The folder is needed by the one kind that copies an existing file.
    std::function<void(testing::PresentationWorld&, const QString& folder)> save;
    QString savedNotice;
    QString failedNotice;
  };
  const Kind kinds[] = {
      {"text", "Wings.txt", [](testing::PresentationWorld& w, const QString&) { w.ui->desktop().saveTextFile("Wings", "Wings ½ cup"); },
       "Saved Wings.txt", "Couldn't save Wings.txt"},
      {"PDF", "Bacon Cheddar Cheeseburgers.pdf",
       [](testing::PresentationWorld& w, const QString&) {
         RecipeActions actions(nullptr);
         actions.saveAsPdf(QString::fromStdString(w.container.catalogProvider().state().catalog->recipes().front().id), 0);
       },
       "Saved Bacon Cheddar Cheeseburgers.pdf", "Couldn't save Bacon Cheddar Cheeseburgers.pdf"},
      {"backup", "Emberloom-backup-20250314-0930.json",
       [](testing::PresentationWorld&, const QString&) {
         // The model is gone when this function returns, yet the notice must still arrive, so the
         // rest of the save cannot depend on the model.
         SettingsModel model;
         model.backup();
       },
       "Backup created: Emberloom-backup-20250314-0930.json", "Couldn't create the backup"},
      {"copy of the exported backup", "copy.json",
       [](testing::PresentationWorld& w, const QString& folder) {
         w.ui->desktop().saveFileCopy(QDir(folder).filePath(".exported.json"));
       },
       "Backup created: copy.json", "Couldn't create the backup"},
  };
  for (const Kind& kind : kinds) {
    testing::PresentationWorld world;
    QTemporaryDir folder;
    {
      // What the share sheet was given (hidden, so that only what is saved is listed below).
      QFile exported(folder.filePath(".exported.json"));
      ASSERT_TRUE(exported.open(QIODevice::WriteOnly));
      exported.write(R"({"magic": "emberloom-cookery.backup"})");
    }
    DesktopBridge& desktop = world.ui->desktop();
    QSignalSpy notices(&desktop, &DesktopBridge::savedNotice);
    QSignalSpy saved(&desktop, &DesktopBridge::fileSaved);
    const QString target = folder.filePath(kind.name);
    world.desktop.fileDialogs->answer = target;
    {
      // Must last until the notice is in: the write may go on after save() returns, and with the
      // disk free again too early it could succeed.
      testing::FullDisk full;
      kind.save(world, folder.path());
      ASSERT_TRUE(QTest::qWaitFor([&] { return notices.count() == 1; }, 5000)) << kind.what;
    }
    // The same signal carries good and bad news, so the text has to be compared; counting the
    // signals would not tell them apart.
    EXPECT_EQ(notices.at(0).at(0).toString(), kind.failedNotice) << kind.what;
    EXPECT_EQ(saved.count(), 0) << kind.what << ": never reported as saved";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{}) << kind.what << ": no empty file, no temporary file";

    // With room on the disk the same save writes the whole file and names it.
    kind.save(world, folder.path());
    // The spy still holds the failure at index 0, so the success is the second notice.
    ASSERT_TRUE(QTest::qWaitFor([&] { return notices.count() == 2; }, 5000)) << kind.what;
    EXPECT_EQ(notices.at(1).at(0).toString(), kind.savedNotice) << kind.what;
    // A floor that rules out an empty or barely begun file. The shortest text, "Wings ½ cup",
    // takes 12 bytes in UTF-8 because ½ counts as two.
    EXPECT_GT(QFileInfo(target).size(), 10) << kind.what;
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{kind.name}) << kind.what;
  }
}

TEST(FileSaving, AFailedWriteLeavesAnEarlierFileUnderTheNameAsItWas) {
  testing::PresentationWorld world;
  QTemporaryDir folder;
  const QString target = folder.filePath("Wings.txt");
  QFile old(target);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("the list from last week");
  // Closing writes out the buffered text, so the old content is on the disk before the save that
  // has to leave it alone.
  old.close();
  QSignalSpy failed(&world.ui->desktop(), &DesktopBridge::fileSaveFailed);
  world.desktop.fileDialogs->answer = target;
  {
    testing::FullDisk full;
    world.ui->desktop().saveTextFile("Wings", "Wings ½ cup");
    // QSignalSpy::wait counts only signals that arrive after it starts, so this relies on the
    // failure being reported from the event loop and not from within saveTextFile.
    ASSERT_TRUE(failed.wait(5000));
  }
  // Holds only if the target is not truncated before the new text is known to be written.
  EXPECT_EQ(contents(target), "the list from last week");
}

TEST(FileSaving, TheStoreSaysWhenItsWritesFailAndWhenTheyWorkAgain) {
  testing::PresentationWorld world;
  AppController& app = world.ui->app();
  world.container.themeModeProvider().set(ThemeMode::dark);
  // Puts the dark theme on the disk now, as the baseline that the failed write is compared with.
  world.store->flush();
  const QByteArray before = contents(QString::fromStdString(world.store->file().string()));
  ASSERT_FALSE(before.isEmpty());
  EXPECT_FALSE(app.storeWriteFailed());
  {
    testing::FullDisk full;
    // A real change gives the store something to write; the flush then has to happen while the
    // disk is full.
    world.container.themeModeProvider().set(ThemeMode::light);
    world.store->flush();
  }
  EXPECT_TRUE(QTest::qWaitFor([&] { return app.storeWriteFailed(); }, 2000));
  EXPECT_EQ(contents(QString::fromStdString(world.store->file().string())), before) << "the saved store is whole";
  EXPECT_EQ(QDir(world.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"preferences.json"});

  // Memory holds light since the failed write, so dark is a change again, although the file on the
  // disk still says dark. The flag goes once a write works.
  world.container.themeModeProvider().set(ThemeMode::dark);
  world.store->flush();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !app.storeWriteFailed(); }, 2000));
}

TEST(SaveDialogs, StartInTheDocumentsFolderThenWhereThatKindOfFileWasLastSaved) {
  QTemporaryDir home;
  // Both variables point into the temporary home, so the user's real folders play no part. They
  // must be set before the first call to documentsFolder().
  ScopedEnv homeEnv("HOME", home.path().toUtf8());
  ScopedEnv configEnv("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
  ASSERT_TRUE(QDir(home.path()).mkpath(".config"));
  // Writes the file in which the desktop records the names of the user's folders. An ASSERT in
  // here leaves just the lambda, not the test.
  const auto namedDocuments = [&](const QByteArray& line) {
    QFile dirs(home.filePath(".config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dirs.write(line);
  };
  // No documents folder at all: the home folder, never the folder the program started in.
  namedDocuments("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(DesktopBridge::documentsFolder(), home.path());
  ASSERT_TRUE(QDir(home.path()).mkpath("Dokumente"));
  const QString documents = home.filePath("Dokumente");
  // The same call now finds the folder, so the answer is worked out anew and not kept from the
  // first call.
  EXPECT_EQ(DesktopBridge::documentsFolder(), documents);

  testing::PresentationWorld world;
  DesktopBridge& desktop = world.ui->desktop();
  auto& dialogs = *world.desktop.fileDialogs;
  QSignalSpy notices(&desktop, &DesktopBridge::savedNotice);

  // "Back up now" asks where, with the backup's dated name, in the documents folder.
  SettingsModel settings;
  QSignalSpy toast(&settings, &SettingsModel::toast);
  QTemporaryDir chosen;
  const QString backup = chosen.filePath("Emberloom-backup-20250314-0930.json");
  dialogs.answer = backup;
  settings.backup();
  // The start path is recorded when the dialog is asked for, so it shows the suggestion and not
  // the answer given above.
  EXPECT_EQ(dialogs.startPaths.back(), documents + "/Emberloom-backup-20250314-0930.json");
  EXPECT_EQ(dialogs.titles.back(), "Back up now");
  EXPECT_EQ(notices.count(), 0) << "nothing is said before the file is written";
  ASSERT_TRUE(QTest::qWaitFor([&] { return notices.count() == 1; }, 2000));
  EXPECT_EQ(notices.at(0).at(0).toString(), "Backup created: Emberloom-backup-20250314-0930.json");
  EXPECT_EQ(contents(backup).toStdString(), world.repository->exportAllJson());
  // Group and others must not read the backup, nor others write it: mode 0600 leaves 0 under this
  // mask, while 0644 would leave both read bits.
  EXPECT_EQ((QFileInfo(backup).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther)).toInt(), 0);
  EXPECT_TRUE(world.desktop.share->sharedFiles.empty()) << "no share sheet for a backup saved where the user chose";
  EXPECT_EQ(toast.count(), 0) << "said once, by the window";

  // Cancelled: nothing written, nothing said.
  dialogs.answer.clear();
  settings.backup();
  // Gives a notice that should not come the time to show up before the count is checked.
  QTest::qWait(20);
  EXPECT_EQ(notices.count(), 1);

  // The next backup and the restore start where the last backup went; a document still
  // starts in the documents folder, until one is saved elsewhere.
  settings.backup();
  EXPECT_EQ(dialogs.startPaths.back(), chosen.path() + "/Emberloom-backup-20250314-0930.json");
  settings.restore();
  // Opening a file suggests no name, so the start path is the bare folder.
  EXPECT_EQ(dialogs.startPaths.back(), chosen.path());
  QTest::qWait(20);
  desktop.saveTextFile("Wings", "x");
  EXPECT_EQ(dialogs.startPaths.back(), documents + "/Wings.txt");
  QTemporaryDir texts;
  dialogs.answer = texts.filePath("Wings.txt");
  // The first text save that is not cancelled, and so the one that moves the start folder for
  // texts.
  desktop.saveTextFile("Wings", "x");
  ASSERT_TRUE(QTest::qWaitFor([&] { return notices.count() == 2; }, 2000));
  // The answer still names Wings.txt, so this save goes over that file; the check looks just at
  // the folder and name suggested.
  desktop.saveTextFile("Fries", "x");
  EXPECT_EQ(dialogs.startPaths.back(), texts.path() + "/Fries.txt");
  // Lets the save of Fries finish before its folder is removed below.
  QTest::qWait(20);
  // A folder that went is not offered again.
  dialogs.answer.clear();
  // With the remembered folder gone, the start falls back to the documents folder, not to the
  // folder of the last backup.
  texts.remove();
  desktop.saveTextFile("Fries", "x");
  EXPECT_EQ(dialogs.startPaths.back(), documents + "/Fries.txt");
  QTest::qWait(20);
}

TEST(ExportData, KeepsTheShareSheetAndSaysNothingWhenItIsClosedWithoutASave) {
  testing::PresentationWorld world;
  QTemporaryDir temp;
  // Sends the export into the test's own folder, so that its full path can be compared.
  world.ui->setTemporaryFolder(temp.path());
  SettingsModel settings;
  QSignalSpy toast(&settings, &SettingsModel::toast);
  QSignalSpy notices(&world.ui->desktop(), &DesktopBridge::savedNotice);
  settings.exportData();
  ASSERT_EQ(world.desktop.share->sharedFiles.size(), 1u);
  EXPECT_EQ(world.desktop.share->sharedFiles.front().first, temp.filePath("Emberloom-backup-20250314-0930.json"));
  QTest::qWait(20);  // the sheet reports back
  EXPECT_EQ(toast.count(), 0) << "the only copy is in the temporary folder: no \"Backup created\"";
  EXPECT_EQ(notices.count(), 0);
}

TEST(Restore, ABadBackupIsRefusedBeforeTheUserIsAsked) {
  testing::PresentationWorld world;
  QTemporaryDir folder;
  // A valid beginning for the rows that test the data, so that each of them breaks one thing. The
  // records inside "data" are strings that hold JSON themselves, hence the doubled escapes.
  const std::string header = R"("magic": "emberloom-cookery.backup", "schema": 1, "app": "Emberloom")";
  struct Case {
    const char* what;
    std::string text;
    const char* message;
  };
  const Case cases[] = {
      {"a record that is not JSON", "{" + header + R"(, "data": {"favorites": "[\"1\""}})", "Not a valid backup file."},
      {"a record of the wrong shape", "{" + header + R"(, "data": {"collections": "{\"a\": 1}"}})", "Not a valid backup file."},
      {"no magic", R"({"schema": 1, "data": {}})", "This file is not an Emberloom backup."},
      {"schema as text", R"({"magic": "emberloom-cookery.backup", "schema": "1", "data": {}})",
       "This backup was made by a different app version."},
      {"no data", "{" + header + "}", "Backup contains no data."},
  };
  for (const Case& c : cases) {
    // A model for each case keeps the counts at zero and carries no pending restore over from the
    // case before.
    SettingsModel model;
    QSignalSpy toast(&model, &SettingsModel::toast);
    QSignalSpy confirm(&model, &SettingsModel::confirmRestore);
    const QString path = folder.filePath("case.json");
    QFile file(path);
    // Truncating matters because the cases share one path: a shorter text would otherwise keep the
    // tail of a longer one.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(c.text));
    file.close();
    world.desktop.fileDialogs->answer = path;
    model.restore();
    ASSERT_TRUE(QTest::qWaitFor([&] { return toast.count() == 1; }, 2000)) << c.what;
    EXPECT_EQ(confirm.count(), 0) << c.what << ": the user is not asked about a file that would be refused";
    EXPECT_FALSE(model.restorePending()) << c.what;
    EXPECT_EQ(toast.at(0).at(0).toString(), QString(c.message)) << c.what;
  }
}

TEST(ReadOnlyStore, SaysSoRefusesARestoreAndTakesTheStoreOverWhenTheOtherCopyQuits) {
  QTemporaryDir shared;
  const fs::path file = fs::path(shared.path().toStdString()) / kStoreFileName;
  // The other copy: it holds the folder and saves the dark theme.
  auto other = std::make_unique<PreferenceStore>(file);
  // Values are stored as JSON text, so a string carries its own quotes inside the C++ string.
  other->set("hlm_themeMode", "\"dark\"");
  other->flush();

  testing::PresentationWorld world(nullptr, file);
  AppController& app = world.ui->app();
  ASSERT_TRUE(app.storeReadOnly());
  // Reading works without the right to write: the theme comes from what the other copy flushed.
  EXPECT_EQ(world.container.themeModeProvider().state(), ThemeMode::dark);

  SettingsModel settings;
  QSignalSpy toast(&settings, &SettingsModel::toast);
  settings.restore();
  // The refusal comes at once, within restore(), so no waiting is needed.
  ASSERT_EQ(toast.count(), 1);
  EXPECT_EQ(toast.at(0).at(0).toString(), QString::fromStdString(world.ui->l10n().restoreNotSaved()));
  EXPECT_TRUE(world.desktop.fileDialogs->titles.empty()) << "no file is asked for";

  // The other copy saves once more and quits.
  other->set("hlm_units", "\"metric\"");
  other->flush();
  // Destroying the store gives up its hold on the file, as quitting would.
  other.reset();
  QSignalSpy takenOver(&app, &AppController::storeTakenOver);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !app.storeReadOnly(); }, 5000));
  EXPECT_EQ(takenOver.count(), 1);
  EXPECT_EQ(world.container.unitSystemProvider().state(), UnitSystem::metric) << "what the other copy saved last";

  // From now on this copy saves.
  world.container.themeModeProvider().set(ThemeMode::light);
  world.store->flush();
  const Json saved = parseOutsideJson(contents(QString::fromStdString(file.string())).toStdString());
  ASSERT_TRUE(saved.is_object());
  EXPECT_EQ(saved.value("hlm_themeMode", ""), "\"light\"");
  // Still there after this copy has written: saving the state it loaded at its start would have
  // lost the other copy's last change.
  EXPECT_EQ(saved.value("hlm_units", ""), "\"metric\"");
  settings.restore();
  // One title in all, since the refused restore above had not reached the dialog.
  EXPECT_EQ(world.desktop.fileDialogs->titles.size(), 1u) << "a restore is asked for again";
  QTest::qWait(20);
}

}  // namespace
}  // namespace emberloom
