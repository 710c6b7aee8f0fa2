// Speed of the rules that run on every keystroke and every screen rebuild: filtering the
// catalogue, scaling and converting one recipe's ingredient lines, and finding the timers in
// its steps. Recipes are generated here, with names and lines like the shipped ones.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/quantity.h"
#include "domain/filtering.h"
#include "domain/models/recipe.h"

namespace {

using emberloom::Recipe;

constexpr std::array kStyles{"Crispy",  "Honey Garlic", "Lemon Herb", "Smoky",  "Spicy",     "Cajun",
                             "Teriyaki", "Parmesan",    "Buffalo",    "Maple",  "Sesame",    "Greek",
                             "Chipotle", "Korean BBQ",  "Ranch",      "Pesto",  "Caprese",   "Sweet Chili",
                             "Crème",    "Jalapeño"};
constexpr std::array kMains{"Chicken Wings", "Salmon Bites", "Pork Chops",    "Cauliflower", "Tofu",
                            "Meatballs",     "Shrimp",       "Brussels Sprouts", "Potato Wedges", "Zucchini Fries",
                            "Chicken Thighs", "Falafel",     "Steak Bites",   "Mozzarella Sticks", "Donuts",
                            "Egg Rolls",     "Calamari",     "Sweet Potatoes", "Churros",      "Cod Fillets"};
constexpr std::array kCategories{"appetizers", "beef", "breakfast", "poultry", "sides", "seafood", "vegetarian", "desserts"};
constexpr std::array kIngredients{
    "2 lb chicken wings, patted dry",   "1 ½ tbsp olive oil",           "1 tsp kosher salt",
    "½ tsp black pepper",               "3 cloves garlic, minced",      "¼ cup honey",
    "2 tbsp soy sauce",                 "1 cup panko breadcrumbs",      "2 large eggs, beaten",
    "½ cup grated parmesan",            "1/2 cup all-purpose flour",    "1 tsp smoked paprika",
    "8 oz fresh mozzarella, cubed",     "1 lemon, zested and juiced",   "2.5 lb bone-in pork chops",
    "Cooking spray",                    "Salt and pepper to taste",     "12 oz (340 g) baby potatoes",
    "1 tbsp fresh thyme leaves",        "¾ cup buttermilk",             "Heat oil to 350°F before frying",
    "2 tsp cornstarch",                 "1 ⅓ cups shredded cheddar",    "4 green onions, sliced"};
constexpr std::array kSteps{
    "Preheat the air fryer to 400°F for 3 minutes.",
    "Pat the pieces dry, toss with the oil and seasoning, and let them sit for 15 minutes.",
    "Lay them in the basket in a single layer, working in batches if needed.",
    "Air fry for 10–12 minutes, shaking the basket halfway, until golden and crisp.",
    "Flip, brush with the glaze, and cook for 3-4 min more.",
    "Check the thickest piece: it should read 165°F. If not, give it 2 minutes more.",
    "Rest for 5 minutes before serving with the sauce."};

Recipe makeRecipe(std::size_t i) {
  Recipe r;
  r.id = std::to_string(i + 1);
  r.name = std::string(kStyles[i % kStyles.size()]) + " " + kMains[(i / kStyles.size() + i) % kMains.size()];
  r.category = kCategories[i % kCategories.size()];
  const std::size_t lines = 8 + i % 6;
  for (std::size_t k = 0; k < lines; ++k) r.ingredients.push_back(kIngredients[(i * 7 + k * 5) % kIngredients.size()]);
  for (std::size_t k = 0; k < 6; ++k) r.steps.push_back(kSteps[(i + k) % kSteps.size()]);
  return r;
}

// A catalogue of `count` recipes in id order, as the loader leaves it.
const std::vector<Recipe>& catalogue(std::size_t count) {
  static std::vector<Recipe> small, large;
  auto& target = count <= 200 ? small : large;
  if (target.empty()) {
    for (std::size_t i = 0; i < count; ++i) target.push_back(makeRecipe(i));
  }
  return target;
}

// The same recipes in a scrambled order: the result must come out sorted all the same.
const std::vector<Recipe>& scrambled(std::size_t count) {
  static std::vector<Recipe> recipes;
  if (recipes.empty()) {
    for (std::size_t i = 0; i < count; ++i) recipes.push_back(makeRecipe((i * 7919) % count));
  }
  return recipes;
}

constexpr std::array kQueries{"", "c", "egg", "mozzarella"};

void BM_FilterRecipes(benchmark::State& state) {
  const auto& recipes = catalogue(static_cast<std::size_t>(state.range(0)));
  const char* query = kQueries[static_cast<std::size_t>(state.range(1))];
  std::size_t found = 0;
  for (auto _ : state) {
    auto result = emberloom::filterRecipes(recipes, "all", query);
    found = result.size();
    benchmark::DoNotOptimize(result);
  }
  state.SetLabel(std::string("query '") + query + "', " + std::to_string(found) + " found");
}
BENCHMARK(BM_FilterRecipes)
    ->ArgsProduct({{200, 10000}, {0, 1, 2, 3}})
    ->Unit(benchmark::kMicrosecond);

// What a screen does while "chicken" is typed letter by letter and taken back: over the
// catalogue's search index, each longer query narrowing the previous matches.
void BM_TypeQueryOverIndex(benchmark::State& state) {
  const auto& recipes = catalogue(static_cast<std::size_t>(state.range(0)));
  const emberloom::SearchIndex index(recipes);
  const std::string word = "chicken";
  emberloom::RecipeFilter filter;
  for (auto _ : state) {
    for (std::size_t n = 1; n <= word.size(); ++n) benchmark::DoNotOptimize(filter.filter(recipes, index, "all", word.substr(0, n)));
    for (std::size_t n = word.size(); n-- > 0;) benchmark::DoNotOptimize(filter.filter(recipes, index, "all", word.substr(0, n)));
  }
  state.SetLabel("14 keys");
}
BENCHMARK(BM_TypeQueryOverIndex)->Arg(200)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same keys with every list filtered afresh from the recipes.
void BM_TypeQueryAfresh(benchmark::State& state) {
  const auto& recipes = catalogue(static_cast<std::size_t>(state.range(0)));
  const std::string word = "chicken";
  for (auto _ : state) {
    for (std::size_t n = 1; n <= word.size(); ++n) benchmark::DoNotOptimize(emberloom::filterRecipes(recipes, "all", word.substr(0, n)));
    for (std::size_t n = word.size(); n-- > 0;) benchmark::DoNotOptimize(emberloom::filterRecipes(recipes, "all", word.substr(0, n)));
  }
  state.SetLabel("14 keys");
}
BENCHMARK(BM_TypeQueryAfresh)->Arg(200)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Building the index, as a loaded catalogue does once.
void BM_BuildSearchIndex(benchmark::State& state) {
  const auto& recipes = catalogue(10000);
  for (auto _ : state) benchmark::DoNotOptimize(emberloom::SearchIndex(recipes));
}
BENCHMARK(BM_BuildSearchIndex)->Unit(benchmark::kMillisecond);

void BM_FilterRecipesScrambledInput(benchmark::State& state) {
  const auto& recipes = scrambled(10000);
  for (auto _ : state) benchmark::DoNotOptimize(emberloom::filterRecipes(recipes, "all", ""));
}
BENCHMARK(BM_FilterRecipesScrambledInput)->Unit(benchmark::kMicrosecond);

void BM_FilterRecipesOneCategory(benchmark::State& state) {
  const auto& recipes = catalogue(200);
  for (auto _ : state) benchmark::DoNotOptimize(emberloom::filterRecipes(recipes, "poultry", "chi"));
}
BENCHMARK(BM_FilterRecipesOneCategory)->Unit(benchmark::kMicrosecond);

// What the recipe screen does for every line on each rebuild: scale for 6 servings of a
// recipe written for 4, then convert to Celsius.
void BM_ScaleAndConvertOneRecipe(benchmark::State& state) {
  // Every line kind at once: more lines than any shipped recipe has.
  const std::vector<std::string> lines(kIngredients.begin(), kIngredients.end());
  for (auto _ : state) {
    for (const auto& line : lines) {
      auto shown = emberloom::toCelsius(emberloom::scaleText(line, 6.0 / 4.0));
      benchmark::DoNotOptimize(shown);
    }
  }
  state.SetLabel(std::to_string(lines.size()) + " lines");
}
BENCHMARK(BM_ScaleAndConvertOneRecipe)->Unit(benchmark::kMicrosecond);

void BM_ScaleOneLine(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(emberloom::scaleText("1 ½ tbsp olive oil", 2));
}
BENCHMARK(BM_ScaleOneLine);

void BM_ExtractTimersOneRecipe(benchmark::State& state) {
  const Recipe recipe = makeRecipe(3);
  std::size_t timers = 0;
  for (auto _ : state) {
    timers = 0;
    for (const auto& step : recipe.steps) {
      auto found = emberloom::extractTimers(step);
      timers += found.size();
      benchmark::DoNotOptimize(found);
    }
  }
  state.SetLabel(std::to_string(recipe.steps.size()) + " steps, " + std::to_string(timers) + " timers");
}
BENCHMARK(BM_ExtractTimersOneRecipe)->Unit(benchmark::kMicrosecond);

}  // namespace
