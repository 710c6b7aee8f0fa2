// The settings page's model: the language choice and texts, the links, and backup and
// restore over a real store with the fake desktop's file dialog and share sheet.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "application/providers.h"
#include "core/json.h"
#include "presentation_world.h"
#include "platform/desktop_bridge.h"
#include "settings/settings_model.h"

// These tests run the settings model over a real store whose desktop services are fakes that
// record what they are given. State is changed through the container's providers or the model's
// methods, then read back from the store, the providers and the interface texts, since a restore
// has to reach all three. A restore runs in stages: the file dialog answers, the file is read,
// confirmRestore is emitted or a toast ends it, and answerRestore decides. The dialog's answer
// therefore has to be set before restore() is called, and the event loop has to turn before the
// outcome is checked.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
// Entries are joined with a visible separator, so a failure shows where one text ends and the next
// begins.
inline void PrintTo(const QStringList& texts, std::ostream* os) { *os << texts.join(" | ").toStdString(); }
QT_END_NAMESPACE

namespace emberloom {
namespace {

namespace fs = std::filesystem;

// A world whose backups go to a folder of the test's own.
struct SettingsWorld : testing::PresentationWorld {
  QTemporaryDir temp;
  // The base world is built before this body runs, so ui exists, and temp is a member, so its
  // folder exists too.
  SettingsWorld() { ui->setTemporaryFolder(temp.path()); }
  // The recipes of the test catalogue, by position.
  std::string recipe(std::size_t i) { return container.catalogProvider().state().catalog->recipes().at(i).id; }
  // The stored records as a backup carries them.
  Json storedData() { return repository->exportAll()["data"]; }
  // The file is closed when the function returns, so the bytes are on disk before the path is
  // used. A second call with the same name replaces the content. The open is checked with EXPECT
  // because gtest's ASSERT macros cannot be used in a function that returns a value.
  QString writeFile(const QString& name, const QByteArray& bytes) {
    const QString path = temp.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }
};

// Runs the restore of `path` up to the confirmation (or the message that ends it).
void chooseBackup(SettingsWorld& world, SettingsModel& model, const QString& path) {
  // The fake dialog gives back this path, and a null string stands for a cancelled dialog. It must
  // be in place before restore() asks, and the event turns after that let the rest of the restore
  // run up to its confirmation or toast.
  world.desktop.fileDialogs->answer = path;
  model.restore();
  QTest::qWait(0);
  QCoreApplication::processEvents();
}

// V is deduced from the map and from the fallback, and both must agree: a map of strings needs
// std::string() as its fallback, not a literal.
template <class V>
V valueOr(const OrderedMap<V>& map, const std::string& key, V fallback) {
  const V* found = lookup(map, key);
  return found ? *found : fallback;
}

// Collects the first argument of each emission. Comparing the whole list also checks how many
// messages were shown, so an extra toast fails the test.
QStringList toasts(const QSignalSpy& spy) {
  QStringList out;
  for (const auto& args : spy) out << args.at(0).toString();
  return out;
}

TEST(SettingsModel, LanguageEntriesFollowTheChosenLanguageAndChoosingSetsIt) {
  SettingsWorld world;
  // No stored language means following the device, which is entry 0. The five languages come after
  // it, making six entries.
  world.container.localeProvider().set(std::nullopt);
  SettingsModel model;
  ASSERT_EQ(model.languages().size(), 6);
  QStringList names;
  for (const QVariant& entry : model.languages()) names << entry.toMap().value("name").toString();
  EXPECT_EQ(names, (QStringList{"Match device", "English", "Français", "Español", "Italiano", "Deutsch"}));
  EXPECT_EQ(model.languageIndex(), 0);

  QSignalSpy index(&model, &SettingsModel::languageIndexChanged);
  model.chooseLanguage(5);
  EXPECT_EQ(world.container.localeProvider().state(), std::optional<std::string>("de"));
  EXPECT_EQ(world.ui->messages().language(), "de");
  EXPECT_EQ(model.languageIndex(), 5);
  // The spy was set up after the model had its first index, so the move from 0 to 5 must be
  // signalled exactly once.
  EXPECT_EQ(index.count(), 1);
  // Every text follows, the drop-down's own entry for the device included.
  EXPECT_EQ(model.languages().front().toMap().value("name").toString(), QString::fromStdString(world.ui->l10n().languageSystem()));
  EXPECT_EQ(model.languages().at(5).toMap().value("name").toString(), "Deutsch");
  EXPECT_EQ(model.headers().toMap().value("language").toString(), "SPRACHE");

  model.chooseLanguage(0);
  // Choosing the first entry stores the absence of a choice, not the code of the device's current
  // language.
  EXPECT_EQ(world.container.localeProvider().state(), std::nullopt);
  EXPECT_EQ(model.languageIndex(), 0);
  model.chooseLanguage(9);  // outside the list: nothing
  EXPECT_EQ(world.container.localeProvider().state(), std::nullopt);
}

TEST(SettingsModel, HeadersAreCapitalsInEveryLanguage) {
  SettingsWorld world;
  SettingsModel model;
  for (const char* code : {"de", "en", "es", "fr", "it"}) {
    world.container.localeProvider().set(std::string(code));
    const auto& l = world.ui->l10n();
    // Capitals are made by the rules of the language shown, not by those of the machine running
    // the test.
    const QLocale locale(QString::fromLatin1(code));
    const std::pair<const char*, std::string> rows[] = {{"language", l.sectionLanguage()}, {"appearance", l.sectionAppearance()},
                                                        {"units", l.sectionUnits()},       {"data", l.sectionData()},
                                                        {"legal", l.sectionLegal()},       {"about", l.sectionAbout()}};
    for (const auto& [key, text] : rows) {
      const QString shown = model.headers().toMap().value(key).toString();
      EXPECT_EQ(shown, locale.toUpper(QString::fromStdString(text))) << code << " " << key;
      // Guards the check above: if a source text were already in capitals, the comparison would
      // hold even without any conversion.
      EXPECT_NE(shown, QString::fromStdString(text)) << code << " " << key << " is shown in capitals";
    }
  }
}

TEST(SettingsModel, VersionAndFooterCarryTheConfigurationAndTheYear) {
  SettingsWorld world;
  // The clock is set before the model is built, and its year closes the range in the footer.
  // Switching to French then changes the wording but not the years.
  world.clock->set(utcMicros(2026, 6, 1, 12));
  SettingsModel model;
  EXPECT_EQ(model.versionText(), "Version 1.5.0 (2)");
  EXPECT_EQ(model.footerText(), QString::fromUtf8("Created by Emberloom Kitchen · © 2024–2026 Emberloom Kitchen"));
  world.container.localeProvider().set(std::string("fr"));
  EXPECT_EQ(model.footerText(), QString::fromUtf8("Créé par Emberloom Kitchen · © 2024–2026 Emberloom Kitchen"));
}

TEST(SettingsModel, LinksOpenTheWebsiteAndAMailToSupportAndLegalRowsPushTheirPages) {
  SettingsWorld world;
  SettingsModel model;
  world.desktop.urlOpener->succeed = false;  // nothing to open them: nothing is said either
  QSignalSpy toast(&model, &SettingsModel::toast);
  model.openWebsite();
  model.contactSupport();
  // The fake opener records each address even when it reports failure, so both attempts can be
  // checked although neither succeeded.
  ASSERT_EQ(world.desktop.urlOpener->opened.size(), 2u);
  EXPECT_EQ(world.desktop.urlOpener->opened[0], QUrl("https://emberloom.app"));
  EXPECT_EQ(world.desktop.urlOpener->opened[1], QUrl("mailto:support@emberloom.app"));
  EXPECT_EQ(toast.count(), 0);

  model.openLegal("terms");
  model.openLicenses();
  const QVariantList pages = world.ui->nav().pages();
  ASSERT_EQ(pages.size(), 2);
  EXPECT_EQ(pages[0].toMap().value("location").toString(), "/legal/terms");
  EXPECT_EQ(pages[1].toMap().value("location").toString(), "/licenses");
}

TEST(ExportData, WritesTheExportOwnerOnlyUnderItsNameAndSharesIt) {
  SettingsWorld world;
  world.container.favoritesProvider().toggle(world.recipe(0));
  SettingsModel model;
  QSignalSpy toast(&model, &SettingsModel::toast);
  model.exportData();

  ASSERT_EQ(world.desktop.share->sharedFiles.size(), 1u);
  const auto& [path, bytes] = world.desktop.share->sharedFiles.front();
  EXPECT_EQ(path, world.temp.filePath("Emberloom-backup-20250314-0930.json"));
  // The shared bytes are compared with a second export made now, so two exports of an unchanged
  // store must give the same text.
  EXPECT_EQ(bytes.toStdString(), world.repository->exportAllJson());
  // Keeps just the read and write bits of group and others, which must all be clear: mode 0600
  // gives 0, while 0644 would leave two read bits set.
  EXPECT_EQ((QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)).toInt(), 0);
  QTest::qWait(20);  // the sheet reports back
  EXPECT_EQ(toast.count(), 0) << "a sheet closed without a save leaves no backup to speak of";
  // Nothing but the backup is left in the folder (no temporary file).
  EXPECT_EQ(QDir(world.temp.path()).entryList(QDir::Files), QStringList{"Emberloom-backup-20250314-0930.json"});
}

TEST(ExportData, ReplacesALinkLeftUnderItsNameWithoutWritingThroughIt) {
  SettingsWorld world;
  QTemporaryDir elsewhere;
  const QString victim = elsewhere.filePath("victim.txt");
  // Creates the file empty and closes it at the end of the statement. The size of 0 checked later
  // depends on this, as a single byte written through the link would show.
  QFile(victim).open(QIODevice::WriteOnly);
  const fs::path link = fs::path(world.temp.filePath("Emberloom-backup-20250314-0930.json").toStdString());
  // The link is planted under the very name the export is about to use.
  fs::create_symlink(victim.toStdString(), link);

  SettingsModel model;
  model.exportData();
  EXPECT_EQ(QFileInfo(victim).size(), 0) << "the link's target is untouched";
  // Both checks are needed: is_regular_file follows links, so by itself it would also hold for a
  // link that still points at the other file.
  EXPECT_FALSE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_regular_file(link));
  EXPECT_EQ(world.desktop.share->sharedFiles.size(), 1u);
}

TEST(ExportData, AFolderThatCannotBeWrittenSaysSoAndSharesNothing) {
  SettingsWorld world;
  // The parent folder does not exist either, so no file can be created at this path.
  world.ui->setTemporaryFolder(world.temp.filePath("missing/folder"));
  SettingsModel model;
  QSignalSpy toast(&model, &SettingsModel::toast);
  model.exportData();
  EXPECT_TRUE(world.desktop.share->sharedFiles.empty());
  ASSERT_EQ(toast.count(), 1);
  EXPECT_EQ(toast.at(0).at(0).toString(), "Couldn't create the backup");
}

TEST(Restore, ABackupGivesBackEveryValueOnAChangedStoreAndSwitchesTheLanguage) {
  SettingsWorld world;
  Container& c = world.container;
  const std::string a = world.recipe(0), b = world.recipe(1);
  c.favoritesProvider().toggle(a);
  c.ratingsProvider().rate(a, 4);
  c.notesProvider().save(a, "Less salt");
  c.collectionsProvider().create("Weeknight");
  const std::string collectionId = c.collectionsProvider().state().front().id;
  c.collectionsProvider().toggleRecipe(collectionId, a);
  c.shoppingListProvider().addItem("2 eggs", std::string("Omelette"));
  c.mealPlanProvider().add(a, world.clock->nowLocal(), MealSlot::lunch, 3);
  c.servingsOverrideProvider().set(a, 6);
  c.unitSystemProvider().set(UnitSystem::metric);
  c.themeModeProvider().set(ThemeMode::dark);
  c.localeProvider().set(std::string("fr"));
  const Json before = world.storedData();
  // These are copies, not references, so they keep the old values while the providers change
  // below.
  const auto favorites = c.favoritesProvider().state();
  const auto collections = c.collectionsProvider().state();
  const auto shopping = c.shoppingListProvider().state();
  const auto plan = c.mealPlanProvider().state();

  SettingsModel model;
  QSignalSpy backedUp(&world.ui->desktop(), &DesktopBridge::savedNotice);
  const QString backupPath = world.temp.filePath("Emberloom-backup-20250314-0930.json");
  world.desktop.fileDialogs->answer = backupPath;
  model.backup();
  // The notice comes through the event loop after backup() has returned. The test stops here if it
  // does not arrive, since everything below needs the finished file.
  ASSERT_TRUE(QTest::qWaitFor([&] { return backedUp.count() == 1; }, 2000));
  EXPECT_EQ(backedUp.at(0).at(0).toString(), QString::fromUtf8("Sauvegarde créée\u00A0: Emberloom-backup-20250314-0930.json"));

  // The user goes on: every value changes.
  c.favoritesProvider().toggle(a);
  c.favoritesProvider().toggle(b);
  c.ratingsProvider().rate(a, 1);
  c.notesProvider().save(b, "Try with cod");
  c.collectionsProvider().create("Party");
  c.shoppingListProvider().clear();
  c.mealPlanProvider().add(b, world.clock->nowLocal(), MealSlot::dinner, 2);
  c.servingsOverrideProvider().set(a, 2);
  c.unitSystemProvider().set(UnitSystem::us);
  c.themeModeProvider().set(ThemeMode::light);
  c.localeProvider().set(std::string("de"));
  // Without a real difference at this point, the comparisons after the restore would pass even if
  // it did nothing.
  ASSERT_NE(world.storedData(), before);

  // Set up only now, so the spies count what the restore emits and nothing from the backup.
  QSignalSpy toast(&model, &SettingsModel::toast);
  QSignalSpy confirm(&model, &SettingsModel::confirmRestore);
  chooseBackup(world, model, backupPath);
  ASSERT_EQ(confirm.count(), 1);
  EXPECT_TRUE(model.restorePending());
  EXPECT_EQ(world.desktop.fileDialogs->titles.back(), "Aus Datei wiederherstellen") << "asked in the interface language";
  model.answerRestore(true);

  // The store is compared as a whole first. The providers are then checked one by one, because
  // they must show the restored values too and not what they held before.
  EXPECT_EQ(world.storedData(), before);
  EXPECT_EQ(c.favoritesProvider().state(), favorites);
  EXPECT_EQ(valueOr(c.ratingsProvider().state(), a, 0), 4);
  EXPECT_EQ(valueOr(c.notesProvider().state(), a, std::string()), "Less salt");
  // The note on b was written after the backup. Its absence shows that a restore replaces the
  // notes rather than merging them.
  EXPECT_EQ(lookup(c.notesProvider().state(), b), nullptr);
  EXPECT_EQ(c.collectionsProvider().state(), collections);
  EXPECT_EQ(c.shoppingListProvider().state(), shopping);
  EXPECT_EQ(c.mealPlanProvider().state(), plan);
  EXPECT_EQ(valueOr(c.servingsOverrideProvider().state(), a, 0), 6);
  EXPECT_EQ(c.unitSystemProvider().state(), UnitSystem::metric);
  EXPECT_EQ(c.themeModeProvider().state(), ThemeMode::dark);
  EXPECT_EQ(world.ui->app().dark(), true);
  EXPECT_EQ(world.ui->messages().language(), "fr") << "the whole program switches at once";
  // Entry 0 is the device and entry 1 English, so French is entry 2.
  EXPECT_EQ(model.languageIndex(), 2);
  // The expected text is looked up after the restore, so the message has to be in the restored
  // language, not in the German of the dialog's title.
  EXPECT_EQ(toasts(toast), QStringList{QString::fromStdString(world.ui->l10n().restoreDone())});
  EXPECT_FALSE(model.restorePending());
}

TEST(Restore, EachRefusedFileSaysWhyAndWritesNothing) {
  SettingsWorld world;
  world.container.favoritesProvider().toggle(world.recipe(0));
  // Members without the enclosing braces, so that a case can add its own data and close the object
  // itself.
  const std::string header = R"("magic": "emberloom-cookery.backup", "schema": 1, "app": "Emberloom")";
  struct Case {
    const char* what;
    QByteArray bytes;
    const char* message;
  };
  // Each case breaks one rule. In the Latin-1 case the byte E8 would have to start a three-byte
  // UTF-8 sequence, but a plain "m" follows. In the last case the JSON is well formed and the
  // padding alone is 50 × 1024 × 1024 = 52,428,800 bytes, so the header pushes the file over the
  // limit and only its size can be refused.
  const Case cases[] = {
      {"not JSON", "{ nope", "Not a valid backup file."},
      {"an array at the top", "[]", "Not a valid backup file."},
      {"another program's file", R"({"magic": "other", "schema": 1, "data": {}})", "This file is not an Emberloom backup."},
      {"schema 2", R"({"magic": "emberloom-cookery.backup", "schema": 2, "data": {"favorites": "[]"}})",
       "This backup was made by a different app version."},
      {"data as an array", QByteArray::fromStdString("{" + header + R"(, "data": []})"), "Backup contains no data."},
      {"Latin-1 bytes", QByteArray::fromStdString("{" + header + ", \"data\": {\"notes\": \"{\\\"1\\\": \\\"Cr\xE8me\\\"}\"}}"),
       "Not a valid backup file."},
      {"over 50 MB", QByteArray::fromStdString("{" + header + R"(, "data": {}, "pad": ")") +
                         QByteArray(50 * 1024 * 1024, 'x') + "\"}",
       "Not a valid backup file."},
  };
  const Json before = world.storedData();
  for (const Case& c : cases) {
    // A new model for each case, so no pending restore or earlier toast carries over into the next
    // one.
    SettingsModel model;
    QSignalSpy toast(&model, &SettingsModel::toast);
    QSignalSpy confirm(&model, &SettingsModel::confirmRestore);
    chooseBackup(world, model, world.writeFile("case.json", c.bytes));
    // A file may be refused before the confirmation or after it. Answering yes makes sure that
    // what stops the restore is the refusal and not a missing answer.
    if (confirm.count() == 1) model.answerRestore(true);
    EXPECT_EQ(toasts(toast), QStringList{c.message}) << c.what;
    EXPECT_EQ(world.storedData(), before) << c.what;
  }
}

TEST(Restore, UnknownAndNonTextMembersAreSkippedAndTheRestRestored) {
  SettingsWorld world;
  SettingsModel model;
  QSignalSpy toast(&model, &SettingsModel::toast);
  // Values under "data" are texts that hold JSON themselves, so the theme is a quoted string
  // within a string. Here "favorites" is a real array and "secret" is no known key. Schema 1.9 is
  // accepted, whereas 2 is refused in the test above.
  const QByteArray file = R"({"magic": "emberloom-cookery.backup", "schema": 1.9,
      "data": {"favorites": ["a"], "themeMode": "\"dark\"", "secret": "\"x\""}})";
  chooseBackup(world, model, world.writeFile("mixed.json", file));
  model.answerRestore(true);
  EXPECT_EQ(toasts(toast), QStringList{"Restore complete"});
  EXPECT_EQ(world.container.themeModeProvider().state(), ThemeMode::dark);
  EXPECT_FALSE(world.storedData().contains("favorites"));
}

TEST(Restore, CancelOrAClosedDialogChangesNothingAndSaysNothing) {
  SettingsWorld world;
  world.container.themeModeProvider().set(ThemeMode::light);
  const QString path = world.writeFile(
      "good.json", R"({"magic": "emberloom-cookery.backup", "schema": 1, "data": {"themeMode": "\"dark\""}})");
  const Json before = world.storedData();

  SettingsModel model;
  QSignalSpy toast(&model, &SettingsModel::toast);
  QSignalSpy confirm(&model, &SettingsModel::confirmRestore);
  chooseBackup(world, model, path);
  ASSERT_EQ(confirm.count(), 1);
  model.answerRestore(false);
  EXPECT_FALSE(model.restorePending());
  model.answerRestore(true);  // a late yes after the no does nothing
  EXPECT_EQ(world.storedData(), before);
  EXPECT_EQ(world.container.themeModeProvider().state(), ThemeMode::light);

  chooseBackup(world, model, QString());  // the file dialog cancelled
  // The count is still the one from the first file, so the cancelled dialog did not ask for a
  // confirmation.
  EXPECT_EQ(confirm.count(), 1);
  EXPECT_EQ(toast.count(), 0);
}

TEST(Restore, APageClosedWhileTheFileDialogIsOpenEndsSilently) {
  SettingsWorld world;
  world.desktop.fileDialogs->answer = world.writeFile(
      "good.json", R"({"magic": "emberloom-cookery.backup", "schema": 1, "data": {"themeMode": "\"dark\""}})");
  auto model = std::make_unique<SettingsModel>();
  model->restore();
  // The model is destroyed after it has asked for a file but before the event loop turns, so the
  // rest of the restore comes due with its page gone. The file is a good backup, so nothing in its
  // content would end the restore early.
  model.reset();
  QTest::qWait(0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(world.storedData().contains("themeMode"));
}

}  // namespace
}  // namespace emberloom
