// The catalogue loader against a small fixture catalogue and a table of broken files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/json.h"
#include "core/log.h"
#include "data/catalog_repository.h"

using namespace emberloom;

namespace {

// Collects the debug log lines written while the object lives. The installed sink points back to
// this object, so the object has to stay in place, and the previous sink must return before lines
// is destroyed. The destructor gives that order, because its body runs before the members are torn
// down.
class LogCapture {
 public:
  LogCapture() {
    previous_ = setDebugLogSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~LogCapture() { setDebugLogSink(previous_); }
  std::vector<std::string> lines;

 private:
  LogSink previous_;
};

CatalogRepository fixtureRepository() {
  return CatalogRepository(std::make_shared<FileAssetReader>(std::string(EMBERLOOM_FIXTURES) + "/catalog"));
}

std::vector<std::string> ids(const Catalog& c) {
  std::vector<std::string> out;
  for (const auto& r : c.recipes()) out.push_back(r.id);
  return out;
}

}  // namespace

TEST(CatalogLoad, ReadsTheBaseFileWithItsDefaultsAndOrder) {
  LogCapture log;
  // The repository is a temporary and gone after this line, so the catalogue has to stand on its
  // own.
  const Catalog c = fixtureRepository().load("en");
  EXPECT_TRUE(log.lines.empty());

  // Ids are strings; sorted as text they would come out as "10", "2", "33".
  EXPECT_EQ(ids(c), (std::vector<std::string>{"2", "10", "33"}));  // numeric, not text order

  std::vector<std::string> categoryOrder;
  for (const auto& cat : c.categories()) categoryOrder.push_back(cat.id);
  // Orders are truncated (3.9 → 3) and equal orders keep the file order.
  EXPECT_EQ(categoryOrder, (std::vector<std::string>{"plain", "poultry", "beef", "sides"}));

  // The lookup returns a null pointer for an unknown id, as checked for "404" below, so
  // dereferencing it relies on the fixture holding this recipe.
  const Recipe& wings = *c.recipeById("10");
  EXPECT_EQ(wings.image, "assets/images/crispy-wings.webp");
  EXPECT_EQ(wings.tempF, 400);
  EXPECT_EQ(wings.tempC, 204);
  EXPECT_EQ(wings.baseServings, 4);  // baseServings wins over servings
  EXPECT_EQ(wings.calories, 410);
  EXPECT_EQ(wings.ratingCount, 120);
  EXPECT_DOUBLE_EQ(wings.rating, 4.8);
  EXPECT_EQ(wings.ingredients[2], "2");  // list elements become their text form
  EXPECT_EQ(wings.difficulty, "Medium");

  const Recipe& beans = *c.recipeById("2");
  EXPECT_EQ(beans.baseServings, 4);  // from "servings"
  EXPECT_EQ(beans.steps, (std::vector<std::string>{"Toss the beans.", "Air fry for 8 minutes."}));
  EXPECT_EQ(beans.cookingMethod, "Air Fried");
  EXPECT_EQ(beans.difficulty, "Easy");
  EXPECT_FALSE(beans.tempF.has_value());
  EXPECT_EQ(beans.image, "");  // neither image nor slug: the card shows its placeholder

  const Recipe& mystery = *c.recipeById("33");
  EXPECT_EQ(mystery.image, "assets/images/custom.webp");
  EXPECT_TRUE(mystery.steps.empty());
  EXPECT_TRUE(mystery.ingredients.empty());
  EXPECT_EQ(mystery.baseServings, 2);
  EXPECT_FALSE(c.category("brunch").has_value());
  EXPECT_EQ(c.recipeById("404"), nullptr);

  const auto beef = c.category("beef");
  ASSERT_TRUE(beef.has_value());
  // Alpha is the top byte, so this colour is about half transparent, while the FF values below are
  // opaque.
  EXPECT_EQ(beef->color, 0x80B91C1Cu);  // eight digits keep their own alpha
  // The text is two code points: U+FE0F asks for the emoji form of the plate sign, and the
  // comparison fails if the loader drops it.
  EXPECT_EQ(beef->emoji, "\U0001F37D\uFE0F");
  EXPECT_EQ(beef->colorDark, 0xFF92400Eu);
  EXPECT_EQ(beef->count, 5);
  const auto plain = c.category("plain");
  EXPECT_EQ(plain->color, 0xFFE8720Cu);
  EXPECT_EQ(plain->order, 0);

  // An ASSERT, because the next line indexes into the list.
  ASSERT_EQ(c.legalDocs().size(), 3u);
  EXPECT_EQ(c.legalDocs()[0].first, "privacy");
  EXPECT_EQ(c.legalDoc("terms")->date, "");
  EXPECT_EQ(c.legalDoc("disclaimer")->body, "Cook meat through.");

  // The application-wide category map describes the newest catalogue.
  EXPECT_EQ(RecipeCategory::byId()->size(), 4u);
  EXPECT_EQ(RecipeCategory::find("sides")->emoji, "🥦");
}

// A translated field replaces the base only where it has usable content; a blank text or an empty
// list counts as nothing. The wings therefore end up mixed, with a German name and ingredients but
// the base description and steps.
TEST(CatalogLoad, LaysTheTranslationOverTheBaseTexts) {
  LogCapture log;
  const Catalog c = fixtureRepository().load("DE");  // the code is lower-cased
  EXPECT_TRUE(log.lines.empty());
  const Recipe& wings = *c.recipeById("10");
  EXPECT_EQ(wings.name, "Knusprige Chicken Wings");
  EXPECT_EQ(wings.description, "Shatteringly crisp wings.");  // a blank translation keeps the base
  EXPECT_EQ(wings.ingredients, (std::vector<std::string>{"1 kg Chicken Wings", "2"}));
  EXPECT_EQ(wings.steps.size(), 2u);  // an empty list keeps the base
  EXPECT_EQ(wings.timeLabel, "24 min");  // labels and numbers always come from the base
  EXPECT_EQ(wings.tempF, 400);
  // Two objects with one id: the later one is used, whole.
  EXPECT_EQ(c.recipeById("2")->name, "Knoblauch-Bohnen");
  EXPECT_EQ(c.recipeById("2")->steps.front(), "Toss the beans.");
  EXPECT_EQ(c.recipes().size(), 3u);  // a translation without a base recipe is ignored
}

TEST(CatalogLoad, MissingOrBrokenTranslationsWriteOneLineAndKeepTheBase) {
  struct Case {
    std::string code;
    std::size_t logLines;
  };
  // The number is how many log lines a load writes: en and pt stay silent, while fr, it and es
  // write one each and go on with the base texts.
  for (const Case& k : std::vector<Case>{{"en", 0}, {"pt", 0}, {"fr", 1}, {"it", 1}, {"es", 1}}) {
    LogCapture log;
    const Catalog c = fixtureRepository().load(k.code);
    EXPECT_EQ(c.recipeById("10")->name, "Crispy Chicken Wings") << k.code;
    // The ASSERT ends the test on a mismatch, so lines[0] below is not read from an empty list.
    ASSERT_EQ(log.lines.size(), k.logLines) << k.code;
    if (k.logLines == 1) {
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test. The reason inside the brackets is left unchecked apart from its closing bracket.
      EXPECT_EQ(log.lines[0].rfind("CatalogRepository: no recipe translation for \"" + k.code + "\" (", 0), 0u)
          << log.lines[0];
      EXPECT_EQ(log.lines[0].back(), ')');
    }
  }
}

// Members fall back one by one, not whole documents: the German terms have a translated title
// above the English body.
TEST(CatalogLoad, LegalDocumentsComeInTheLanguageWithEnglishWhereATranslationIsMissing) {
  LogCapture log;
  const Catalog de = fixtureRepository().load("de");
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(de.legalDoc("privacy")->title, "Datenschutzerklärung");
  EXPECT_EQ(de.legalDoc("privacy")->date, "15. Dezember 2026");
  EXPECT_EQ(de.legalDoc("privacy")->body, "Nichts verlässt deinen Computer.");
  // A blank or non-text member keeps the English one; a document without translation stays English.
  EXPECT_EQ(de.legalDoc("terms")->title, "Nutzungsbedingungen");
  EXPECT_EQ(de.legalDoc("terms")->date, "");
  EXPECT_EQ(de.legalDoc("terms")->body, "Use it kindly.");
  EXPECT_EQ(de.legalDoc("disclaimer")->title, "Recipe Disclaimer");
  EXPECT_EQ(de.legalDoc("unknown"), nullptr) << "a translation adds no document";
  // A broken file (fr) or none (it) leaves every document English.
  for (const char* code : {"fr", "it", "en"}) {
    const Catalog c = fixtureRepository().load(code);
    EXPECT_EQ(c.legalDoc("privacy")->title, "Privacy Policy") << code;
    EXPECT_EQ(c.legalDoc("privacy")->body, "Nothing leaves your computer.") << code;
  }
}

// Reads the catalogue in the source tree instead of the fixtures, so it guards the shipped texts.
// Gaps in a translation are filled with English without an error, and comparing each title and
// body with the English one is what brings such a gap to light.
TEST(CatalogLoad, ShippedLegalDocumentsAreTranslatedWhole) {
  const CatalogRepository shipped(std::make_shared<FileAssetReader>(std::string(EMBERLOOM_SOURCE_DIR)));
  const Catalog en = shipped.load("en");
  // These repeat the dates in the shipped documents, so a new date there has to be entered here
  // for each language too.
  const std::vector<std::pair<std::string, std::string>> dates = {
      {"de", "15. Dezember 2026"}, {"es", "15 de diciembre de 2026"}, {"fr", "15 décembre 2026"}, {"it", "15 dicembre 2026"}};
  // Counts blank-line separators plus one: "a\n\nb\n\nc" gives 3, and a text without a separator
  // gives 1. The search resumes two characters on, so a separator is not counted twice.
  const auto paragraphs = [](const std::string& body) {
    std::size_t n = 1;
    for (std::size_t at = body.find("\n\n"); at != std::string::npos; at = body.find("\n\n", at + 2)) ++n;
    return n;
  };
  for (const auto& [code, date] : dates) {
    const Catalog c = shipped.load(code);
    ASSERT_EQ(c.legalDocs().size(), en.legalDocs().size()) << code;
    for (const auto& [key, english] : en.legalDocs()) {
      const LegalDoc* doc = c.legalDoc(key);
      // Ends the test for a missing document, since the lines below read through the pointer.
      ASSERT_NE(doc, nullptr) << code << " " << key;
      EXPECT_NE(doc->title, english.title) << code << " " << key;
      EXPECT_NE(doc->body, english.body) << code << " " << key;
      EXPECT_EQ(doc->date, date) << code << " " << key;
      EXPECT_EQ(paragraphs(doc->body), paragraphs(english.body)) << code << " " << key << ": the same sections";
      // The addresses a reader may need are the English ones.
      for (const char* address : {"support@emberloom.app"}) {
        EXPECT_NE(doc->body.find(address), std::string::npos) << code << " " << key;
      }
    }
  }
}

TEST(CatalogLoad, TranslatedStepsWinOverBaseInstructions) {
  // The two records keep their steps under different keys, "instructions" and "steps", so
  // overlaying equal keys does not by itself settle which list is used. The translated one has to
  // win, with its number 3 read as the text "3".
  const Json base = Json::parse(R"({"id": 1, "name": "A", "category": "x", "instructions": ["old"]})");
  const Json translation = Json::parse(R"({"id": 1, "steps": ["neu", 3], "name": 7})");
  const Json merged = CatalogRepository::mergeRecipe(base, &translation);
  const Recipe r = recipeFromJson(merged);
  EXPECT_EQ(r.steps, (std::vector<std::string>{"neu", "3"}));
  EXPECT_EQ(r.name, "A");  // a non-text translation leaves the base in place
  EXPECT_EQ(merged.begin().key(), "id");  // the base's key order is kept
}

// There are two ways to a translated recipe: reading base and translation together, or merging
// them and reading the result. Both must agree on the values and on whether they fail, so a rule
// changed in one has to be changed in the other.
TEST(CatalogLoad, ReadingThroughATranslationEqualsReadingTheMergedRecord) {
  const Json base = Json::parse(R"({"id": 4, "name": "Fries", "category": "sides", "instructions": ["a"],
    "tips": 5, "description": "Crisp.", "chefTips": ["x"], "storage": "Fridge"})");
  const std::vector<std::string> translations = {
      R"({"id": 4})",
      R"({"id": 4, "name": "Pommes", "steps": ["b", 2], "tips": "Heiß servieren.", "chefTips": [], "storage": " "})",
      R"({"id": 4, "description": "Knusprig.", "ingredients": ["1 kg"], "cookingMethod": "Heißluft", "variations": "x"})",
  };
  for (const auto& text : translations) {
    const Json t = Json::parse(text);
    bool viewFailed = false, mergedFailed = false;
    // Both start as default recipes and stay so when a read throws, so the final comparison also
    // holds where both fail. The first and third rows leave the base's tips of 5 in place and take
    // that path; the second replaces it with a text.
    Recipe view, merged;
    try { view = recipeFromJson(base, &t); } catch (const FieldError&) { viewFailed = true; }
    try { merged = recipeFromJson(CatalogRepository::mergeRecipe(base, &t)); } catch (const FieldError&) { mergedFailed = true; }
    EXPECT_EQ(viewFailed, mergedFailed) << text;  // a base "tips" of the wrong type fails unless translated
    EXPECT_EQ(view, merged) << text;
  }
}

// Each row holds a defect and the words its error must contain, so that the message leads to the
// file, record or member at fault. Messages count records from 1: the id "abc" in the second
// record is reported with "recipe 2".
TEST(CatalogLoad, BrokenFilesFailWithWhatAndWhere) {
  const std::string legal = R"({"privacy": {"title": "P", "body": "B"}})";
  const std::string okCategory = R"({"id": "x", "label": "X"})";
  const std::string okRecipe = R"({"id": 1, "name": "A", "category": "x"})";
  // Wraps the given records into a complete recipes file, so a row spells out just the parts that
  // matter to it.
  auto recipes = [&](const std::string& categories, const std::string& recipeList) {
    return R"({"categories": [)" + categories + R"(], "recipes": [)" + recipeList + "]}";
  };
  struct Case {
    std::string name;
    std::string recipesFile;  // empty: the file is missing
    std::string legalFile;
    std::vector<std::string> mustMention;
  };
  const std::vector<Case> cases = {
      {"recipes missing", "", legal, {"recipes.json"}},
      {"not JSON", "{\"categories\": [", legal, {"recipes.json", "not valid JSON"}},
      {"top level a list", "[]", legal, {"recipes.json", "object"}},
      {"category without label", recipes(R"({"id": "x"})", okRecipe), legal, {"category 1", "label"}},
      {"label null", recipes(R"({"id": "x", "label": null})", okRecipe), legal, {"label"}},
      {"label a number", recipes(R"({"id": "x", "label": 3})", okRecipe), legal, {"label", "string"}},
      {"colour not hex", recipes(R"({"id": "x", "label": "X", "color": "#GG0000"})", okRecipe), legal, {"color", "#GG0000"}},
      {"colorBg not hex", recipes(R"({"id": "x", "label": "X", "colorBg": "pink"})", okRecipe), legal, {"colorBg"}},
      {"order a string", recipes(R"({"id": "x", "label": "X", "order": "1"})", okRecipe), legal, {"order"}},
      {"recipe without name", recipes(okCategory, R"({"id": 1, "category": "x"})"), legal, {"recipe 1", "name"}},
      {"name null", recipes(okCategory, R"({"id": 1, "name": null, "category": "x"})"), legal, {"name"}},
      {"id with a fraction", recipes(okCategory, R"({"id": 12.0, "name": "A", "category": "x"})"), legal, {"12.0", "whole number"}},
      {"id not a number", recipes(okCategory, okRecipe + R"(, {"id": "abc", "name": "B", "category": "x"})"), legal, {"recipe 2", "abc"}},
      {"tempF a string", recipes(okCategory, R"({"id": 1, "name": "A", "category": "x", "tempF": "hot"})"), legal, {"tempF"}},
      {"minutes a string", recipes(okCategory, R"({"id": 1, "name": "A", "category": "x", "minutes": "5"})"), legal, {"minutes"}},
      {"tips a list", recipes(okCategory, R"({"id": 1, "name": "A", "category": "x", "tips": []})"), legal, {"tips"}},
      {"ingredients a text", recipes(okCategory, R"({"id": 1, "name": "A", "category": "x", "ingredients": "eggs"})"), legal, {"ingredients", "list"}},
      {"recipe not an object", recipes(okCategory, "5"), legal, {"recipe 1", "object"}},
      // Two records with one id, also when one writes it as a number and one as a text:
      // both are named.
      {"duplicate id", recipes(okCategory, okRecipe + R"(, {"id": 2, "name": "B", "category": "x"}, {"id": "1", "name": "C", "category": "x"})"),
       legal, {"recipe 3", "id 1", "recipe 1"}},
      {"legal missing", recipes(okCategory, okRecipe), "", {"legal_source_en.json"}},
      {"legal body missing", recipes(okCategory, okRecipe), R"({"terms": {"title": "T"}})", {"legal_source_en.json", "terms", "body"}},
      {"legal not JSON", recipes(okCategory, okRecipe), "{", {"legal_source_en.json"}},
  };
  for (const Case& k : cases) {
    auto reader = std::make_shared<MemoryAssetReader>();
    // An empty text is never put into the reader, which is how a missing file is produced.
    if (!k.recipesFile.empty()) reader->put(kRecipesAsset, k.recipesFile);
    if (!k.legalFile.empty()) reader->put(kLegalAsset, k.legalFile);
    CatalogRepository repository(reader);
    // Passing depends on the throw: a load that returns runs into ADD_FAILURE, and an exception of
    // another type is not caught here and fails the test as well.
    try {
      repository.load("en");
      ADD_FAILURE() << k.name << ": the load did not fail";
    } catch (const CatalogLoadError& e) {
      for (const auto& word : k.mustMention) {
        EXPECT_NE(std::string(e.what()).find(word), std::string::npos) << k.name << ": " << e.what();
      }
    }
  }
}

TEST(CatalogLoad, NullMembersCountAsAbsent) {
  auto reader = std::make_shared<MemoryAssetReader>();
  reader->put(kRecipesAsset, R"({"categories": [{"id": "x", "label": "X", "emoji": null, "color": null}],
    "recipes": [{"id": 7, "name": "A", "category": "x", "tempF": null, "difficulty": null, "chefTips": null}]})");
  // An empty object is a valid legal file without documents, whereas a missing file makes the load
  // fail in the test above.
  reader->put(kLegalAsset, "{}");
  const Catalog c = CatalogRepository(reader).load("en");
  EXPECT_FALSE(c.recipes()[0].tempF.has_value());
  EXPECT_EQ(c.recipes()[0].difficulty, "Easy");
  // The same default colour is expected for the plain category in the first load test.
  EXPECT_EQ(c.categories()[0].color, 0xFFE8720Cu);
  EXPECT_TRUE(c.legalDocs().empty());
}
