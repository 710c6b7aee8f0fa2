// The backup file: its exact form, the four refusals, and restoring record by record.
#include <gtest/gtest.h>

#include "core/json.h"
#include "test_support.h"

using namespace emberloom;
using emberloom::testing::StoreFixture;

// The timestamp can be compared literally because the fixture supplies its own clock. A record
// that was never stored has no member in "data".
TEST(Backup, AnEmptyStoreExportsAnEmptyDataObject) {
  StoreFixture f;
  EXPECT_EQ(f.repo->exportAllJson(),
            "{\n"
            "  \"magic\": \"emberloom-cookery.backup\",\n"
            "  \"schema\": 1,\n"
            "  \"app\": \"Emberloom\",\n"
            "  \"createdAt\": \"2025-03-14T09:26:53.589Z\",\n"
            "  \"data\": {}\n"
            "}");
}

TEST(Backup, ExportListsStoredTextsInTheFixedOrder) {
  StoreFixture f;
  f.clock->advance(123);  // microseconds show only when they are not zero
  // Written first but listed last, so the export does not follow the order of the writes.
  f.repo->setWelcomeSeen();
  f.repo->setFavorites({"2"});
  f.repo->setNotes({{"2", "Ünïcode"}});
  // Goes past the repository straight into the store, under the prefix the real records use; the
  // export must still leave it out.
  f.store->set("hlm_other", "\"ignored\"");
  const Json backup = f.repo->exportAll();
  EXPECT_EQ(backup["createdAt"], "2025-03-14T09:26:53.589123Z");
  std::vector<std::string> names;
  for (const auto& [name, value] : backup["data"].items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"favorites", "notes", "welcomeSeen"}));
  EXPECT_EQ(backup["data"]["notes"], R"({"2":"Ünïcode"})");  // the stored string itself
  // A record is JSON text held as a string inside JSON, so its quotes are escaped once more in the
  // file: ["2"] is written as "[\"2\"]".
  EXPECT_NE(f.repo->exportAllJson().find("\n  \"data\": {\n    \"favorites\": \"[\\\"2\\\"]\","), std::string::npos);
}

TEST(Backup, RefusesFilesThatAreNotItsOwnAndWritesNothing) {
  struct Case {
    std::string text;
    const char* message;
  };
  // The files with this member ask for metric while the store holds us, so an import that wrote
  // before refusing would show.
  const std::string data = R"("data": {"units": "\"metric\""})";
  const std::vector<Case> cases = {
      {"", kMsgNotValidBackup},
      {"{\"magic\": ", kMsgNotValidBackup},
      {"[1, 2]", kMsgNotValidBackup},
      {"\"emberloom-cookery.backup\"", kMsgNotValidBackup},
      {R"({"schema": 1, )" + data + "}", kMsgNotOurBackup},
      {R"({"magic": "emberloom-cookery.backup ", "schema": 1, )" + data + "}", kMsgNotOurBackup},
      {R"({"magic": "emberloom-cookery.backup", )" + data + "}", kMsgOtherVersion},
      {R"({"magic": "emberloom-cookery.backup", "schema": null, )" + data + "}", kMsgOtherVersion},
      {R"({"magic": "emberloom-cookery.backup", "schema": 2, )" + data + "}", kMsgOtherVersion},
      {R"({"magic": "emberloom-cookery.backup", "schema": 0.99, )" + data + "}", kMsgOtherVersion},
      {R"({"magic": "emberloom-cookery.backup", "schema": "1", )" + data + "}", kMsgOtherVersion},
      {R"({"magic": "emberloom-cookery.backup", "schema": 1})", kMsgNoData},
      {R"({"magic": "emberloom-cookery.backup", "schema": 1, "data": []})", kMsgNoData},
      {R"({"magic": "emberloom-cookery.backup", "schema": 1, "data": "{}"})", kMsgNoData},
  };
  for (const Case& k : cases) {
    StoreFixture f;
    f.repo->setUnitSystem(UnitSystem::us);
    // A refusal returns its message and a success returns nullopt, hence the optional around the
    // expected text.
    EXPECT_EQ(f.repo->importAll(k.text), std::optional<std::string>(k.message)) << k.text;
    EXPECT_EQ(f.repo->getUnitSystem(), UnitSystem::us) << k.text;
  }
}

TEST(Backup, RestoresKnownTextRecordsAndSkipsTheRest) {
  StoreFixture f;
  f.repo->setFavorites({"1"});
  f.repo->setNotes({{"1", "keep"}});
  // Schema 1.9 is accepted where 0.99 and 2 are refused above, which fits a number cut to its
  // whole part: 1.9 gives 1, 0.99 gives 0. The app member has an odd type here and does not
  // matter.
  const std::string file = R"({"magic": "emberloom-cookery.backup", "schema": 1.9, "app": 5,
    "data": {"favorites": ["a"], "units": "\"metric\"", "ratings": "{\"4\":3}", "bogus": "x",
             "language": "\"it\"", "welcomeSeen": "true"}})";
  EXPECT_EQ(f.repo->importAll(file), std::nullopt);
  EXPECT_EQ(f.repo->getFavorites(), IdSet{"1"});  // an array, not a string: skipped
  EXPECT_EQ(f.repo->getNotes(), (OrderedMap<std::string>{{"1", "keep"}}));  // absent: unchanged
  EXPECT_EQ(f.repo->getUnitSystem(), UnitSystem::metric);
  EXPECT_EQ(f.repo->getRatings(), (OrderedMap<int>{{"4", 3}}));
  EXPECT_EQ(f.repo->getLanguageCode(), "it");
  EXPECT_TRUE(f.repo->getWelcomeSeen());
  EXPECT_FALSE(f.store->get("hlm_bogus").has_value());
}

TEST(Backup, ExportThenRestoreChangesNothing) {
  StoreFixture f;
  f.repo->setFavorites({"3", "1"});
  f.repo->setShoppingList({ShoppingItem{"1-0", "2 eggs", false, std::nullopt, std::nullopt}});
  f.repo->setThemeMode(ThemeMode::dark);
  const std::string backup = f.repo->exportAllJson();

  StoreFixture other;
  EXPECT_EQ(other.repo->importAll(backup), std::nullopt);
  // Compares the raw stored texts, not the values read from them; a record never written must be
  // absent on both sides.
  for (const char* name : kDataNames) {
    EXPECT_EQ(other.store->get(std::string("hlm_") + name), f.store->get(std::string("hlm_") + name)) << name;
  }
  // An empty backup restores to "complete" and changes nothing.
  StoreFixture empty;
  EXPECT_EQ(f.repo->importAll(empty.repo->exportAllJson()), std::nullopt);
  EXPECT_EQ(f.repo->getFavorites(), (IdSet{"3", "1"}));
}

namespace {

// Builds a file whose outer part is correct, so a refusal has to come from the records in data.
std::string backupWith(const Json& data) {
  Json file = Json::object();
  file["magic"] = kBackupMagic;
  file["schema"] = 1;
  file["data"] = data;
  return file.dump(2);
}

// The user's data before a restore is tried, and a check that it is all still there.
void storeSomething(UserDataRepository& repo) {
  // These values differ from the good records inside the refused files, so a partial restore would
  // be noticed.
  repo.setFavorites({"1"});
  repo.setNotes({{"1", "keep"}});
  repo.setUnitSystem(UnitSystem::metric);
}
void expectUnchanged(UserDataRepository& repo, const std::string& what) {
  EXPECT_EQ(repo.getFavorites(), IdSet{"1"}) << what;
  EXPECT_EQ(repo.getNotes(), (OrderedMap<std::string>{{"1", "keep"}})) << what;
  EXPECT_EQ(repo.getUnitSystem(), UnitSystem::metric) << what;
}

}  // namespace

// An entry that is not a string is skipped on its own, but a string its reader cannot use refuses
// the whole file. The rows cover invalid JSON, such as the bare word metric, and valid JSON of the
// wrong shape, such as a list where notes need an object.
TEST(Backup, ARecordItsReaderCannotReadRefusesTheWholeRestore) {
  struct Case {
    const char* name;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"notes", R"({"1":"\ud800"})"},  // a lone surrogate: not JSON
      {"notes", R"(["a note"])"},
      {"notes", "{\"1\":\"unterminated}"},
      {"favorites", std::string(60000, '[') + std::string(60000, ']')},  // nested too deeply
      {"favorites", R"({"1": true})"},
      {"ratings", R"({"1": 4, "2": "five"})"},
      {"servingsOverride", R"({"1": null})"},
      {"collections", R"([{"id": "col-1", "name": 7}])"},
      {"shopping", R"([{"id": "1-0", "text": null}])"},
      {"mealPlan", R"({"id": "mp-1"})"},
      {"units", "metric"},  // the bare word is not JSON
      {"language", "'de'"},
      {"welcomeSeen", ""},
  };
  for (const Case& k : cases) {
    StoreFixture f;
    storeSomething(*f.repo);
    Json data = Json::object();
    data["favorites"] = R"(["2", "3"])";  // a good record beside the bad one is not restored either
    // In the two favorites rows this replaces the good record set just above.
    data[k.name] = k.text;
    // Cut to 40 characters, since the deeply nested row alone is 120000 characters long.
    const std::string what = std::string(k.name) + " = " + k.text.substr(0, 40);
    EXPECT_EQ(f.repo->importAll(backupWith(data)), std::optional<std::string>(kMsgNotValidBackup)) << what;
    expectUnchanged(*f.repo, what);
  }
}

TEST(Backup, RecordsThatReadAsTheirValuesAreRestored) {
  // Texts the readers read without falling back, though some read as the default.
  StoreFixture f;
  storeSomething(*f.repo);
  Json data = Json::object();
  data["notes"] = R"({"1":"\ud83c\udf57 wings", "2": 5})";  // a surrogate pair; a number note
  data["units"] = R"("Metric")";
  data["language"] = "3";
  data["welcomeSeen"] = "\"yes\"";
  data["mealPlan"] = R"([{"id": "mp-1", "recipeId": 4, "date": "2025-03-14"}])";
  data["unknown"] = "not json at all";  // names it does not know are still skipped
  EXPECT_EQ(f.repo->importAll(backupWith(data)), std::nullopt);
  EXPECT_EQ(f.repo->getNotes(), (OrderedMap<std::string>{{"1", "🍗 wings"}, {"2", "5"}}));
  // "Metric" with a capital is not recognised and reads as the default, us, which replaces the
  // stored metric.
  EXPECT_EQ(f.repo->getUnitSystem(), UnitSystem::us);
  // The number 3 is valid JSON but not a language code, so the reader reports none.
  EXPECT_FALSE(f.repo->getLanguageCode().has_value());
  EXPECT_EQ(f.repo->getMealPlan().size(), 1u);
  EXPECT_FALSE(f.store->get("hlm_unknown").has_value());
}

TEST(Backup, FilesTooLargeOrNotUtf8AreNotValidBackups) {
  // Stops inside the data object after a comma; each row adds one more member and closes both
  // braces. The units record is good and differs from the stored one, so restoring it by mistake
  // would show.
  const std::string header = R"({"magic": "emberloom-cookery.backup", "schema": 1, "data": {"units": "\"us\"", )";
  struct Case {
    std::string name;
    std::string text;
  };
  // The padding alone is kMaxBackupBytes long, so the text around it pushes the file over the
  // limit. Unknown names are otherwise skipped, which leaves the size as the reason for refusing.
  const std::vector<Case> cases = {
      {"over 50 MB", header + "\"padding\": \"" + std::string(kMaxBackupBytes, ' ') + "\"}}"},
      {"Latin-1 in a note", header + "\"notes\": \"{\\\"1\\\":\\\"Cr\xE8me\\\"}\"}}"},
      {"overlong bytes in a name", header + "\"x\xC0\xAF\": \"1\"}}"},
      {"lone surrogate in the file itself", header + "\"notes\": \"{\\\"1\\\":\\\"\\ud800\\\"}\"}}"},
  };
  for (const Case& k : cases) {
    StoreFixture f;
    storeSomething(*f.repo);
    EXPECT_EQ(f.repo->importAll(k.text), std::optional<std::string>(kMsgNotValidBackup)) << k.name;
    expectUnchanged(*f.repo, k.name);
  }
}

TEST(Backup, TenMegabytesOfNotesSurviveTheRoundTrip) {
  StoreFixture f;
  OrderedMap<std::string> notes;
  // Quotes, backslashes, line breaks and non-ASCII text, all escaped twice in the file.
  const std::string chunk = "Crème \"brûlée\" \\ 🍗\n\ttab ";
  // Whole chunks are added until a note has at least 102400 bytes, so the raw texts come to about
  // 10.2 million bytes. That is below the 10485760 checked further down, and escaping makes up the
  // difference: a quote grows from one byte to two in the record and to four in the file.
  for (int id = 1; id <= 100; ++id) {
    std::string text;
    while (text.size() < 100 * 1024) text += chunk;
    put(notes, std::to_string(id), text);
  }
  f.repo->setNotes(notes);
  const std::string backup = f.repo->exportAllJson();
  EXPECT_GT(backup.size(), 10u * 1024 * 1024);

  StoreFixture other;
  EXPECT_EQ(other.repo->importAll(backup), std::nullopt);
  EXPECT_EQ(other.repo->getNotes(), notes);
}
