// Text nested without bound, wherever it comes from outside the program (a stored value,
// the store file, a backup, the catalogue, a translation), is refused as invalid text
// instead of overflowing the stack when it is walked.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/json.h"
#include "core/log.h"
#include "data/catalog_repository.h"
#include "test_support.h"

using namespace emberloom;
using emberloom::testing::StoreFixture;

namespace {

std::string deepList(int levels) { return std::string(levels, '[') + "1" + std::string(levels, ']'); }

std::string deepObject(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += "{\"k\":";
  text += "0";
  return text + std::string(levels, '}');
}

const std::string kBaseRecipes = R"({"categories": [{"id": "x", "label": "X"}],
  "recipes": [{"id": 1, "name": "Wings", "category": "x", "ingredients": ["wings"]}]})";

}  // namespace

TEST(DeepNesting, StoredValuesNestedTooDeeplyReadAsTheirDefaults) {
  // 60,000 levels is about 120 KB: small for a store, far too deep for a recursive walk.
  const std::string deep = deepList(60000);
  const std::string deepNotes = "{\"1\":" + deepObject(60000) + "}";
  StoreFixture f;
  for (const char* name : kDataNames) f.store->set(std::string(kKeyPrefix) + name, deep);
  f.store->set("hlm_notes", deepNotes);
  f.store->set("hlm_ratings", "{\"1\":" + deepList(60000) + "}");
  EXPECT_TRUE(f.repo->getFavorites().empty());
  EXPECT_TRUE(f.repo->getNotes().empty());
  EXPECT_TRUE(f.repo->getRatings().empty());
  EXPECT_TRUE(f.repo->getCollections().empty());
  EXPECT_TRUE(f.repo->getShoppingList().empty());
  EXPECT_TRUE(f.repo->getMealPlan().empty());
  EXPECT_TRUE(f.repo->getServingsOverride().empty());
  EXPECT_EQ(f.repo->getUnitSystem(), UnitSystem::us);
  EXPECT_EQ(f.repo->getThemeMode(), ThemeMode::system);
  EXPECT_FALSE(f.repo->getLanguageCode().has_value());
  EXPECT_FALSE(f.repo->getWelcomeSeen());
  // An export carries the stored texts as they are, without walking them.
  EXPECT_EQ(f.repo->exportAll()["data"]["notes"], deepNotes);

  // Values just inside the limit still read: a note whose text is itself JSON nested
  // 60 levels deep is a plain note.
  f.store->set("hlm_favorites", R"(["7", )" + deepList(62) + "]");
  EXPECT_EQ(f.repo->getFavorites().size(), 2u);
}

TEST(DeepNesting, AStoreFileNestedTooDeeplyIsKeptAsideLikeAnyBrokenFile) {
  StoreFixture f;
  const auto file = f.folder / "deep.json";
  const std::string text = "{\"hlm_units\": \"\\\"metric\\\"\", \"x\": " + deepList(100000) + "}";
  { std::ofstream(file, std::ios::binary) << text; }
  PreferenceStore store(file);
  EXPECT_TRUE(store.loadedBrokenFile());
  EXPECT_FALSE(store.get("hlm_units").has_value());
}

TEST(DeepNesting, ABackupNestedTooDeeplyIsNotAValidBackup) {
  StoreFixture f;
  f.repo->setFavorites({"5"});
  const std::string header = R"({"magic": "emberloom-cookery.backup", "schema": 1, "data": )";
  EXPECT_EQ(f.repo->importAll(header + "{\"x\": " + deepList(100000) + "}}"), std::optional<std::string>(kMsgNotValidBackup));
  EXPECT_EQ(f.repo->getFavorites(), IdSet{"5"});
}

TEST(DeepNesting, TheCatalogueFailsToLoadAndATranslationFallsBackToTheBase) {
  const std::string deepIngredient =
      R"({"categories": [{"id": "x", "label": "X"}], "recipes": [{"id": 1, "name": "A", "category": "x", "ingredients": [)" +
      deepList(100000) + "]}]}";
  {
    auto reader = std::make_shared<MemoryAssetReader>();
    reader->put(kRecipesAsset, deepIngredient);
    reader->put(kLegalAsset, "{}");
    try {
      CatalogRepository(reader).load("en");
      ADD_FAILURE() << "a catalogue nested 100,000 levels deep loaded";
    } catch (const CatalogLoadError& e) {
      EXPECT_NE(std::string(e.what()).find("recipes.json"), std::string::npos) << e.what();
    }
  }
  {
    std::vector<std::string> lines;
    const LogSink previous = setDebugLogSink([&](const std::string& line) { lines.push_back(line); });
    auto reader = std::make_shared<MemoryAssetReader>();
    reader->put(kRecipesAsset, kBaseRecipes);
    reader->put(kLegalAsset, "{}");
    reader->put("assets/data/recipes.de.json",
                R"({"recipes": [{"id": 1, "name": "Flügel", "ingredients": [)" + deepList(100000) + "]}]}");
    const Catalog c = CatalogRepository(reader).load("de");
    setDebugLogSink(previous);
    EXPECT_EQ(c.recipeById("1")->name, "Wings");
    EXPECT_EQ(c.recipeById("1")->ingredients, std::vector<std::string>{"wings"});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("no recipe translation for \"de\""), std::string::npos) << lines[0];
  }
}
