// The shipped recipe translations, each read through the program's own loader and compared
// line by line with the English catalogue: every recipe translated, the same number of
// lines, the same amounts, the same timers and the same temperatures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalog_checks.h"
#include "core/json.h"
#include "core/quantity.h"

using namespace emberloom;
using namespace emberloom::catalog_checks;

namespace {

// Names that read the same in English and in the language: dishes known everywhere by their
// own name.
const std::set<std::pair<std::string, std::string>> kSameNameAllowed = {
    {"de", "Croque Madame"},       {"de", "Crab Rangoon"},    {"de", "Malai Chicken Tikka"},
    {"de", "Nashville Hot Chicken Tenders"}, {"de", "Steak au Poivre"},
};

std::filesystem::path translationFile(const std::string& code) {
  return sourceRoot() / ("assets/data/recipes." + code + ".json");
}

// Pointers to members let one loop reach the same list in both recipes of a pair. A list left out
// here escapes the line-count test, and the text is only the label used in its messages.
const std::pair<const char*, std::vector<std::string> Recipe::*> kListMembers[] = {
    {"ingredients", &Recipe::ingredients},   {"steps", &Recipe::steps},
    {"sauceRecommendations", &Recipe::sauceRecommendations}, {"chefTips", &Recipe::chefTips},
    {"variations", &Recipe::variations},     {"commonMistakes", &Recipe::commonMistakes},
};

// The lengths of a step's timers, in the order the step names them.
std::vector<int> timerSeconds(const std::string& step) {
  std::vector<int> out;
  for (const StepTimer& t : extractTimers(step)) out.push_back(t.seconds);
  return out;
}

// The opening bracket makes the text one byte long, so the separator starts with the second value:
// 300 and 60 give [300 s, 60 s], an empty list gives [].
std::string describeTimers(const std::vector<int>& seconds) {
  std::string out = "[";
  for (int s : seconds) out += (out.size() > 1 ? ", " : "") + std::to_string(s) + " s";
  return out + "]";
}

std::string describe(const std::vector<int>& values) {
  std::string out = "{";
  for (int v : values) out += (out.size() > 1 ? ", " : "") + std::to_string(v) + "°F";
  return out + "}";
}

// Runs the tests below once per language code, on a pair of catalogues set up beforehand. The
// tests that walk the pairs rely on SetUp having found equal recipe counts.
class TranslatedCatalog : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // A skip here also keeps the test body from running, which matters because the pointers below
    // are still null.
    if (!std::filesystem::exists(translationFile(GetParam()))) {
      GTEST_SKIP() << "no recipe translation shipped yet for \"" << GetParam() << "\" ("
                   << translationFile(GetParam()).string() << ")";
    }
    english_ = loadShipped("en").catalog.get();
    const LoadedCatalog& loaded = loadShipped(GetParam());
    translated_ = loaded.catalog.get();
    debugLines_ = &loaded.debugLines;
    // Fatal, because forEachPair uses one index for both lists and would run past the end of a
    // shorter translation; after a fatal failure in SetUp gtest does not run the test body.
    ASSERT_EQ(translated_->recipes().size(), english_->recipes().size());
  }

  // Calls `check(english, translated)` for each recipe pair, in id order.
  template <typename Check>
  void forEachPair(Check check) const {
    // Pairs are formed by position, not by id. LoadsWithoutADebugLine checks that the ids at each
    // position agree; if it fails, the differences other tests report may come from unrelated
    // recipes.
    for (std::size_t i = 0; i < english_->recipes().size(); ++i) {
      check(english_->recipes()[i], translated_->recipes()[i]);
    }
  }

  // Not owned: all three point into loadShipped's static cache, which outlives the tests.
  const Catalog* english_ = nullptr;
  const Catalog* translated_ = nullptr;
  const std::vector<std::string>* debugLines_ = nullptr;
};

}  // namespace

TEST_P(TranslatedCatalog, LoadsWithoutADebugLine) {
  std::string lines;
  for (const auto& line : *debugLines_) lines += "\n  " + line;
  EXPECT_TRUE(debugLines_->empty()) << lines;
  Problems order;
  forEachPair([&](const Recipe& en, const Recipe& tr) {
    if (en.id != tr.id) order.add(en.id, "stands where the translation has recipe " + tr.id);
  });
  EXPECT_TRUE(order.empty()) << order.report();
}

TEST_P(TranslatedCatalog, HasOneObjectForEveryRecipe) {
  std::ifstream file(translationFile(GetParam()));
  // The two extra arguments make parse return a discarded value instead of throwing, so a
  // malformed file fails the assertion below. The raw file is read so that the ids counted are the
  // ones it holds, not those of the loaded catalogue.
  const Json doc = Json::parse(std::string(std::istreambuf_iterator<char>(file), {}), nullptr, false);
  ASSERT_TRUE(doc.is_object() && doc.contains("recipes") && doc.at("recipes").is_array());
  Problems problems;
  std::map<std::string, int> seen;
  for (const Json& element : doc.at("recipes")) {
    const std::string id = element.contains("id") ? textForm(element.at("id")) : "(none)";
    // Comparing with 2 rather than testing for more than 1 reports an id once, however often it
    // recurs.
    if (++seen[id] == 2) problems.add(id, "is translated more than once");
    if (english_->recipeById(id) == nullptr) problems.add(id, "is not a recipe of the catalogue");
  }
  for (const Recipe& r : english_->recipes()) {
    if (!seen.count(r.id)) problems.add(r.id, "has no translation");
  }
  EXPECT_TRUE(problems.empty()) << problems.report();
}

TEST_P(TranslatedCatalog, EveryRecipeIsTranslated) {
  Problems untranslated, duplicates;
  std::vector<std::string> allowedSame;
  std::map<std::string, std::string> nameOwner;
  forEachPair([&](const Recipe& en, const Recipe& tr) {
    if (tr.name == en.name) {
      // The exception holds for a pair of language and name, so a dish allowed in German still
      // counts as untranslated in French.
      if (kSameNameAllowed.count({GetParam(), en.name})) {
        allowedSame.push_back(en.name);
      } else {
        untranslated.add(en.id, "keeps its English name", en.name);
      }
    }
    // Whole lists are compared, so this catches a recipe left in English altogether; a single line
    // kept in English passes.
    if (tr.steps == en.steps) untranslated.add(en.id, "keeps its English steps");
    if (tr.ingredients == en.ingredients) untranslated.add(en.id, "keeps its English ingredients");
    if (auto [it, fresh] = nameOwner.emplace(tr.name, tr.id); !fresh) {
      duplicates.add(tr.id, "has the same name as recipe " + it->second, tr.name);
    }
  });
  std::string same;
  for (const auto& name : allowedSame) same += " \"" + name + "\"";
  std::printf("[%s] names the same as in English:%s\n", GetParam().c_str(), same.empty() ? " none" : same.c_str());
  EXPECT_TRUE(untranslated.empty()) << untranslated.report();
  EXPECT_TRUE(duplicates.empty()) << duplicates.report();
}

TEST_P(TranslatedCatalog, ListsHaveTheEnglishNumberOfLines) {
  Problems problems;
  forEachPair([&](const Recipe& en, const Recipe& tr) {
    for (const auto& [member, list] : kListMembers) {
      if ((en.*list).size() != (tr.*list).size()) {
        problems.add(en.id, std::string(member) + ": " + std::to_string((tr.*list).size()) + " lines, English has " +
                                std::to_string((en.*list).size()));
      }
    }
  });
  EXPECT_TRUE(problems.empty()) << problems.report();
}

TEST_P(TranslatedCatalog, IngredientAmountsMatchEnglish) {
  Problems problems;
  forEachPair([&](const Recipe& en, const Recipe& tr) {
    // Lists of different length are reported by ListsHaveTheEnglishNumberOfLines; here only the
    // lines both have are compared.
    const std::size_t n = std::min(en.ingredients.size(), tr.ingredients.size());
    for (std::size_t i = 0; i < n; ++i) {
      const std::string& line = en.ingredients[i];
      const std::string english = scaleText(line, 2.0);
      if (!beginsWithAmount(line) || english == line) continue;  // nothing to scale in English
      const std::string& translatedLine = tr.ingredients[i];
      // Both lines are doubled before comparing, so a translation passes only if scaling reads it
      // and writes the same amount as in English: from "1 ½ cups panko" both must reach "3". Words
      // and units after the amount are not compared.
      const std::string translated = scaleText(translatedLine, 2.0);
      if (translated == translatedLine) {
        problems.add(en.id, "ingredient " + std::to_string(i + 1) + " does not scale (English: " + line + ")",
                     translatedLine);
      } else if (leadingAmount(translated) != leadingAmount(english)) {
        problems.add(en.id, "ingredient " + std::to_string(i + 1) + " doubles to " + leadingAmount(translated) +
                                ", English to " + leadingAmount(english) + " (English: " + line + ")",
                     translatedLine);
      }
    }
  });
  EXPECT_TRUE(problems.empty()) << problems.report();
}

// A translated step offers the timers of the English step: the same lengths in the same order,
// so the chips under a step read alike in every language. The translation names its
// durations in its own words and writes them in digits, as the English step does.
TEST_P(TranslatedCatalog, StepsOfferTheEnglishTimersInTheEnglishOrder) {
  Problems problems;
  forEachPair([&](const Recipe& en, const Recipe& tr) {
    const std::size_t n = std::min(en.steps.size(), tr.steps.size());
    for (std::size_t i = 0; i < n; ++i) {
      const auto english = timerSeconds(en.steps[i]);
      const auto translated = timerSeconds(tr.steps[i]);
      // Comparing the vectors covers the number, the lengths and the order: 300, 60 against 60,
      // 300 is a fault.
      if (english != translated) {
        problems.add(en.id, "step " + std::to_string(i + 1) + " has timers " + describeTimers(translated) +
                                ", English " + describeTimers(english) + " (English: " + en.steps[i] + ")",
                     tr.steps[i]);
      }
    }
  });
  EXPECT_TRUE(problems.empty()) << problems.report();
}

TEST_P(TranslatedCatalog, TemperaturesStayInFahrenheitAndMatchEnglish) {
  Problems written, values;
  forEachPair([&](const Recipe& en, const Recipe& tr) {
    const auto englishTexts = recipeTexts(en);
    const auto translatedTexts = recipeTexts(tr);
    // Keyed by labels such as "steps[2]". The pointers refer to strings in englishTexts, which
    // must therefore outlive the map.
    std::map<std::string, const std::string*> englishByPlace;
    for (const auto& [where, text] : englishTexts) englishByPlace[where] = &text;
    for (const auto& [where, text] : translatedTexts) {
      const std::string fault = temperatureFault(text);
      if (!fault.empty()) written.add(tr.id, where + ": " + fault, text);
      const auto english = englishByPlace.find(where);
      if (english == englishByPlace.end()) continue;  // a line count fault, reported on its own
      auto want = fahrenheitValues(*english->second);
      auto got = fahrenheitValues(text);
      std::sort(want.begin(), want.end());  // a sentence may name them in another order
      std::sort(got.begin(), got.end());
      // Sorting drops the order but keeps repeats, so a text that names 400°F twice in English
      // must name it twice here as well.
      if (want != got) {
        values.add(tr.id, where + " writes " + describe(got) + ", English " + describe(want), text);
      }
    }
  });
  EXPECT_TRUE(written.empty()) << written.report();
  EXPECT_TRUE(values.empty()) << values.report();
}

// A new language needs its code in this list, or none of the tests above run for it. The code
// becomes the end of each test's name, where gtest accepts only ASCII letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Languages, TranslatedCatalog, ::testing::Values("de", "es", "fr", "it"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
