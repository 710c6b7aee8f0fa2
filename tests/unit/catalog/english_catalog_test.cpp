// The shipped English catalogue, read by the program's own loader: its shape, its pictures,
// and recipe texts that the quantity, temperature and timer rules can work with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalog_checks.h"
#include "core/json.h"
#include "core/quantity.h"
#include "domain/models/recipe.h"

using namespace emberloom;
using namespace emberloom::catalog_checks;

namespace {

// The reference stays good for the whole test program, because loadShipped keeps each loaded
// catalogue in a static map whose entries do not move when another language is added.
const Catalog& english() {
  const LoadedCatalog& loaded = loadShipped("en");
  return *loaded.catalog;
}

// Returns at most the given number of bytes from the start of a file. A short file gives a shorter
// string and a missing one an empty string, since gcount() is then 0, so callers compare the
// result instead of testing for an open error first.
std::string fileStart(const std::filesystem::path& path, std::size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::string head(bytes, '\0');
  in.read(head.data(), static_cast<std::streamsize>(bytes));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return head;
}

// (°F − 32) × 5/9 rounded to the nearest whole degree, halves away from zero, in whole numbers.
long long celsiusFor(long long fahrenheit) {
  const long long twice = 2 * (fahrenheit - 32) * 5;  // twice the value times 9
  // Adding 9, half the divisor 18, before the division rounds to the nearest degree: 400°F gives
  // 3680, and 3689 / 18 is 204. Integer division cuts towards zero, so a negative value is negated
  // first and rounded the same way: 0°F gives -320, and 329 / 18 is 18, hence -18.
  return twice >= 0 ? (twice + 9) / 18 : -((-twice + 9) / 18);
}

}  // namespace

TEST(ShippedCatalog, LoadsWithoutADebugLine) {
  const LoadedCatalog& loaded = loadShipped("en");
  // front() is evaluated only when the expectation fails, that is, when there is at least one
  // line; on an empty vector it would be undefined.
  EXPECT_TRUE(loaded.debugLines.empty()) << loaded.debugLines.front();
}

TEST(ShippedCatalog, HasEightCategoriesOfTwentyFiveRecipesEach) {
  const Catalog& c = english();
  std::vector<std::string> order;
  for (const auto& category : c.categories()) order.push_back(category.id);
  EXPECT_EQ(order, (std::vector<std::string>{"breakfast", "appetizers", "poultry", "beef", "seafood",
                                             "vegetarian", "sides", "desserts"}));

  std::map<std::string, int> real;
  Problems unknown;
  for (const Recipe& r : c.recipes()) {
    if (std::find(order.begin(), order.end(), r.category) == order.end()) {
      unknown.add(r.id, "names the unknown category \"" + r.category + "\"");
    }
    ++real[r.category];
  }
  EXPECT_TRUE(unknown.empty()) << unknown.report();
  for (const auto& category : c.categories()) {
    // operator[] yields 0 for a category without recipes, so an empty one fails here with a plain
    // number.
    EXPECT_EQ(real[category.id], 25) << category.id;
    EXPECT_EQ(category.count, real[category.id]) << "the file's count of " << category.id;
  }
}

TEST(ShippedCatalog, IdsAreExactlyOneToTwoHundred) {
  const Catalog& c = english();
  // With exactly 200 recipes, the range and uniqueness checks below leave no gap: 200 different
  // numbers within 1..200 are all of them.
  ASSERT_EQ(c.recipes().size(), 200u);
  Problems problems;
  std::set<std::int64_t> seen;
  for (const Recipe& r : c.recipes()) {
    const std::int64_t n = recipeIdNumber(r.id);
    // Writing the number back exposes padded ids: "007" could at best be read as 7, and "7"
    // differs from it.
    if (std::to_string(n) != r.id) problems.add(r.id, "the id is not written as a plain whole number");
    if (n < 1 || n > 200) problems.add(r.id, "the id lies outside 1..200");
    if (!seen.insert(n).second) problems.add(r.id, "the id is used twice");
  }
  EXPECT_TRUE(problems.empty()) << problems.report();
  EXPECT_EQ(seen.size(), 200u);
}

TEST(ShippedCatalog, NamesAndPicturesAreUniqueAndEveryPictureIsShipped) {
  const Catalog& c = english();
  // The model keeps only the picture path; the slug it was built from is in the file.
  std::ifstream file(sourceRoot() / kRecipesAsset);
  // parse and at() throw on a missing or malformed file, which fails the test before any recipe is
  // looked at.
  const Json doc = Json::parse(std::string(std::istreambuf_iterator<char>(file), {}));
  std::map<std::string, std::string> slugById;
  for (const Json& record : doc.at("recipes")) {
    if (record.contains("slug")) slugById[textForm(record.at("id"))] = textForm(record.at("slug"));
  }

  Problems problems;
  std::map<std::string, std::string> nameOwner, imageOwner;
  for (const Recipe& r : c.recipes()) {
    if (r.name.empty()) problems.add(r.id, "has no name");
    if (auto [it, fresh] = nameOwner.emplace(r.name, r.id); !fresh) {
      problems.add(r.id, "has the same name as recipe " + it->second, r.name);
    }
    if (auto [it, fresh] = imageOwner.emplace(r.image, r.id); !fresh) {
      problems.add(r.id, "has the same picture as recipe " + it->second, r.image);
    }
    const auto slug = slugById.find(r.id);
    if (slug == slugById.end()) {
      problems.add(r.id, "has no slug");
    } else if (r.image != "assets/images/" + slug->second + ".webp") {
      problems.add(r.id, "the picture path is not assets/images/<slug>.webp", r.image);
    }
    const std::filesystem::path picture = sourceRoot() / r.image;
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(picture, ec);
    // Without a size there is no file to read, so the size and header checks are skipped; the
    // error_code overload keeps file_size from throwing.
    if (ec) {
      problems.add(r.id, "the picture is missing", r.image);
      continue;
    }
    if (bytes >= 60 * 1024) problems.add(r.id, "the picture is " + std::to_string(bytes) + " bytes, not under 60 KB", r.image);
    const std::string head = fileStart(picture, 12);
    // A WebP file is a RIFF container: RIFF in bytes 0 to 3, a length in 4 to 7, WEBP in 8 to 11.
    // The size test must come first, because compare throws when its start lies beyond the end of
    // a short string.
    if (head.size() < 12 || head.compare(0, 4, "RIFF") != 0 || head.compare(8, 4, "WEBP") != 0) {
      problems.add(r.id, "the picture is not a WebP file", r.image);
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.report();
}

TEST(ShippedCatalog, BrandingPicturesAreShipped) {
  for (const char* path : {"assets/branding/app_icon_master_512.png", "assets/branding/welcome_page.png"}) {
    const std::string head = fileStart(sourceRoot() / path, 8);
    // The eight signature bytes of a PNG. A missing file gives an empty string, so one comparison
    // covers both faults.
    EXPECT_EQ(head, std::string("\x89PNG\r\n\x1A\n", 8)) << path << " is missing or not a PNG file";
  }
}

TEST(ShippedCatalog, EveryIngredientAmountCanBeScaled) {
  Problems problems;
  int amounts = 0;
  for (const Recipe& r : english().recipes()) {
    for (const std::string& line : r.ingredients) {
      if (!beginsWithAmount(line)) continue;
      ++amounts;
      // Doubling alters any amount but zero, so a line that comes back unchanged holds an amount
      // scaleText did not read.
      const std::string doubled = scaleText(line, 2.0);
      if (beginsWithMixedSlashNumber(line)) {
        problems.add(r.id, "writes its amount as a whole number and a slash fraction", line);
      } else if (doubled == line) {
        problems.add(r.id, "the amount does not scale", line);
      } else if (beginsWithMixedSlashNumber(doubled)) {
        problems.add(r.id, "scales to a whole number and a slash fraction: " + doubled, line);
      }
    }
  }
  EXPECT_GT(amounts, 600);  // most ingredient lines carry an amount
  EXPECT_TRUE(problems.empty()) << problems.report();
}

TEST(ShippedCatalog, OvenFiguresAndRatingsAreInRange) {
  Problems temperatures, difficulty, rating, servings;
  const std::set<std::string> difficulties = {"Easy", "Medium", "Hard"};
  const std::set<int> servingChoices = {2, 3, 4, 6, 8};
  for (const Recipe& r : english().recipes()) {
    // Either figure may be absent; the two are compared only when both are given. 400°F must stand
    // beside 204°C.
    if (r.tempF && r.tempC && *r.tempC != celsiusFor(*r.tempF)) {
      temperatures.add(r.id, std::to_string(*r.tempF) + "°F is " + std::to_string(celsiusFor(*r.tempF)) +
                                 "°C, the file says " + std::to_string(*r.tempC) + "°C");
    }
    // In the °C view the label is converted by the same rule and must agree with tempC.
    if (r.tempC && !r.tempLabel.empty() && toCelsius(r.tempLabel) != std::to_string(*r.tempC) + "°C") {
      temperatures.add(r.id, "the label reads " + toCelsius(r.tempLabel) + " in °C", r.tempLabel);
    }
    if (!difficulties.count(r.difficulty)) difficulty.add(r.id, "difficulty \"" + r.difficulty + "\"");
    // Written as a negated range so that a rating that is not a number fails too.
    if (!(r.rating >= 3.8 && r.rating <= 5.0)) rating.add(r.id, "rating " + std::to_string(r.rating));
    if (!servingChoices.count(r.baseServings)) servings.add(r.id, "serves " + std::to_string(r.baseServings));
  }
  EXPECT_TRUE(temperatures.empty()) << temperatures.report();
  EXPECT_TRUE(difficulty.empty()) << difficulty.report();
  EXPECT_TRUE(rating.empty()) << rating.report();
  EXPECT_TRUE(servings.empty()) << servings.report();
}

TEST(ShippedCatalog, NearlyEveryRecipeOffersATimer) {
  const auto& recipes = english().recipes();
  std::vector<std::string> without;
  for (const Recipe& r : recipes) {
    const bool any = std::any_of(r.steps.begin(), r.steps.end(),
                                 [](const std::string& step) { return !extractTimers(step).empty(); });
    if (!any) without.push_back(r.id);
  }
  const std::size_t with = recipes.size() - without.size();
  const double share = 100.0 * static_cast<double>(with) / static_cast<double>(recipes.size());
  std::printf("recipes with at least one step timer: %zu of %zu (%.1f %%)\n", with, recipes.size(), share);
  RecordProperty("recipesWithTimer", static_cast<int>(with));
  std::string ids;
  for (const auto& id : without) ids += " " + id;
  // Whole-number form of at least 90 %: with 200 recipes, 180 give 1800 >= 1800 and pass, 179 give
  // 1790 and fail. The share above is for the printed line only.
  EXPECT_GE(with * 10, recipes.size() * 9) << "recipes without a timer:" << ids;
}

TEST(ShippedCatalog, TemperaturesAreWrittenInFahrenheit) {
  Problems problems;
  for (const Recipe& r : english().recipes()) {
    for (const auto& [where, text] : recipeTexts(r)) {
      // Only the first fault found in a text comes back, so a text with two shows the second after
      // the first is mended.
      const std::string fault = temperatureFault(text);
      if (!fault.empty()) problems.add(r.id, where + ": " + fault, text);
    }
  }
  EXPECT_TRUE(problems.empty()) << problems.report();
}

TEST(ShippedCatalog, HasThePrivacyTermsAndDisclaimerDocuments) {
  const Catalog& c = english();
  for (const char* key : {"privacy", "terms", "disclaimer"}) {
    const LegalDoc* doc = c.legalDoc(key);
    // Fatal, since doc is dereferenced next; the documents after a missing one are then not
    // checked.
    ASSERT_NE(doc, nullptr) << key;
    EXPECT_NE(doc->title.find_first_not_of(" \t\r\n"), std::string::npos) << key << " has no title";
    EXPECT_NE(doc->body.find_first_not_of(" \t\r\n"), std::string::npos) << key << " has no body";
  }
}
