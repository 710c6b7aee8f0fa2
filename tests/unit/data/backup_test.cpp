// The backup file: its exact form, the four refusals, and restoring record by record.
#include <gtest/gtest.h>

#include "core/json.h"
#include "test_support.h"

using namespace emberloom;
using emberloom::testing::StoreFixture;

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
  f.repo->setWelcomeSeen();
  f.repo->setFavorites({"2"});
  f.repo->setNotes({{"2", "Ünïcode"}});
  f.store->set("hlm_other", "\"ignored\"");
  const Json backup = f.repo->exportAll();
  EXPECT_EQ(backup["createdAt"], "2025-03-14T09:26:53.589123Z");
  std::vector<std::string> names;
  for (const auto& [name, value] : backup["data"].items()) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"favorites", "notes", "welcomeSeen"}));
  EXPECT_EQ(backup["data"]["notes"], R"({"2":"Ünïcode"})");  // the stored string itself
  EXPECT_NE(f.repo->exportAllJson().find("\n  \"data\": {\n    \"favorites\": \"[\\\"2\\\"]\","), std::string::npos);
}

TEST(Backup, RefusesFilesThatAreNotItsOwnAndWritesNothing) {
  struct Case {
    std::string text;
    const char* message;
  };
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
    EXPECT_EQ(f.repo->importAll(k.text), std::optional<std::string>(k.message)) << k.text;
    EXPECT_EQ(f.repo->getUnitSystem(), UnitSystem::us) << k.text;
  }
}

TEST(Backup, RestoresKnownTextRecordsAndSkipsTheRest) {
  StoreFixture f;
  f.repo->setFavorites({"1"});
  f.repo->setNotes({{"1", "keep"}});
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
  for (const char* name : kDataNames) {
    EXPECT_EQ(other.store->get(std::string("hlm_") + name), f.store->get(std::string("hlm_") + name)) << name;
  }
  // An empty backup restores to "complete" and changes nothing.
  StoreFixture empty;
  EXPECT_EQ(f.repo->importAll(empty.repo->exportAllJson()), std::nullopt);
  EXPECT_EQ(f.repo->getFavorites(), (IdSet{"3", "1"}));
}
