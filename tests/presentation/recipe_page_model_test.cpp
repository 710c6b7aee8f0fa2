// The recipe page's model over a small catalogue of its own: the servings segments and the
// scaled lines, the temperature text in both unit systems, which pills and cards show, the
// stars, the shopping-list messages, sharing and the notes.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "presentation_world.h"
#include "recipe/recipe_page_model.h"

// GoogleTest finds PrintTo through the namespace of the argument's type, so the overloads must
// stand where QString does. The macro opens Qt's namespace if Qt was built with one and is empty
// otherwise.
QT_BEGIN_NAMESPACE
// Failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) { *os << texts.join(" | ").toStdString(); }
QT_END_NAMESPACE

namespace emberloom {
namespace {

// 1: everything a recipe can have; 2: no category, base 3, Celsius only, nothing optional;
// 3: no temperature numbers at all; 4: Fahrenheit only.
constexpr const char* kRecipes = R"({
  "categories": [{"id": "sides", "label": "Sides", "order": 1, "emoji": "🥦", "color": "#84CC16", "colorDark": "#3F6212"}],
  "recipes": [
    {"id": 1, "name": "Crispy Potatoes", "category": "sides", "timeLabel": "20 min", "tempLabel": "400°F",
     "tempF": 400, "tempC": 204, "baseServings": 4, "description": "Golden outside.",
     "ingredients": ["1 cup potatoes", "1 cup sauce warmed to 350°F", "Salt"],
     "steps": ["Heat to 400°F.", "Air fry for 10–12 minutes, then rest 1 hour."],
     "calories": 250, "proteinG": 5, "carbsG": 30, "fatG": 12,
     "storage": "", "freezing": "Freeze flat.", "reheating": "   ",
     "sauceRecommendations": ["Aioli", "Ketchup"], "chefTips": ["Dry them well."], "commonMistakes": ["Crowding."],
     "rating": 4.56, "ratingCount": 12},
    {"id": 2, "name": "Plain Eggs", "category": "unknown", "timeLabel": "10 min", "tempLabel": "200°C", "tempC": 200,
     "baseServings": 3, "ingredients": ["3 eggs", "Salt"], "steps": ["Cook."]},
    {"id": 3, "name": "Toast", "category": "unknown", "timeLabel": "5 min", "tempLabel": "Medium heat", "baseServings": 2,
     "ingredients": ["2 slices bread"], "steps": ["Toast."]},
    {"id": 4, "name": "Sticks", "category": "unknown", "timeLabel": "8 min", "tempLabel": "390°F", "tempF": 390, "baseServings": 4,
     "ingredients": ["12 sticks"], "steps": ["Air fry."]}
  ]})";

// A new reader on each call, so pages share no catalogue. The legal asset is an empty JSON object,
// as no test here looks at legal text.
std::shared_ptr<const AssetReader> catalogue() {
  auto reader = std::make_shared<MemoryAssetReader>();
  reader->put(kRecipesAsset, kRecipes);
  reader->put(kLegalAsset, "{}");
  return reader;
}

// Member order matters: the world is made before the model, which is not handed it, and is
// destroyed after it.
struct Page {
  testing::PresentationWorld world{catalogue()};
  RecipePageModel model;
  explicit Page(const char* id) {
    // A mistake in the JSON above shows here with its message, not later as puzzling empty values.
    // ASSERT cannot be used in a constructor, hence EXPECT.
    EXPECT_EQ(world.container.catalogProvider().state().error, "");
    model.setRecipeId(QString::fromUtf8(id));
  }
};

// The WCAG contrast ratio, from 1 for equal colours to 21: black on white gives (1 + 0.05) / (0 +
// 0.05). The lighter colour goes on top, so the order of the arguments does not matter.
double contrastRatio(const QColor& a, const QColor& b) {
  const auto lum = [](const QColor& c) {
    // Undoes the sRGB curve, since luminance has to be summed from linear light; values near black
    // lie on the curve's straight part.
    const auto ch = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
  };
  const double x = lum(a), y = lum(b);
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Folds each card into "kind:title", so a single comparison checks which cards show, their order
// and their titles.
QStringList kinds(const QVariantList& cards) {
  QStringList out;
  for (const QVariant& c : cards) out << c.toMap().value("kind").toString() + ":" + c.toMap().value("title").toString();
  return out;
}

TEST(RecipePageModel, ServingsSelectTheirSegmentAndScaleTheLines) {
  struct Case {
    const char* recipe;
    // Empty means setServings is not called and the recipe's own base applies.
    std::optional<int> chosen;
    int segment;
    QStringList lines;
    QString title;
  };
  // Amounts scale by chosen over base: 2/4 turns 1 cup into ½, 6/4 into 1 ½, and 2/3 turns 3 eggs
  // into 2. The 350°F inside a line and a line without an amount stay as they are.
  const Case cases[] = {
      {"1", std::nullopt, 1, {"1 cup potatoes", "1 cup sauce warmed to 350°F", "Salt"}, "Ingredients · serves 4"},
      {"1", 4, 1, {"1 cup potatoes", "1 cup sauce warmed to 350°F", "Salt"}, "Ingredients · serves 4"},
      {"1", 2, 0, {"½ cup potatoes", "½ cup sauce warmed to 350°F", "Salt"}, "Ingredients · serves 2"},
      {"1", 6, 2, {"1 ½ cup potatoes", "1 ½ cup sauce warmed to 350°F", "Salt"}, "Ingredients · serves 6"},
      // A base that is none of the segments selects none until one is chosen.
      {"2", std::nullopt, -1, {"3 eggs", "Salt"}, "Ingredients · serves 3"},
      {"2", 2, 0, {"2 eggs", "Salt"}, "Ingredients · serves 2"},
  };
  for (const Case& c : cases) {
    // A fresh page and store for each case, so one choice cannot leak into the next.
    Page page(c.recipe);
    if (c.chosen) page.model.setServings(*c.chosen);
    const std::string what = std::string("recipe ") + c.recipe + " chosen " + (c.chosen ? std::to_string(*c.chosen) : "none");
    EXPECT_EQ(page.model.selectedSegment(), c.segment) << what;
    EXPECT_EQ(page.model.ingredients(), c.lines) << what;
    EXPECT_EQ(page.model.ingredientsTitle(), c.title) << what;
    // With -1 there is no option to index. Otherwise the marked segment must carry the very count
    // the page uses, so index and value cannot drift apart.
    if (c.segment >= 0) {
      EXPECT_EQ(page.model.servingsOptions()[c.segment].toMap().value("value").toInt(), page.model.servings()) << what;
    }
    // The link carries the count in effect even when none was chosen: untouched, recipe 2 gives
    // servings=3.
    EXPECT_TRUE(page.model.cookLocation().endsWith("/cook?servings=" + QString::number(page.model.servings()))) << what;
  }
}

// The page shows the recipe's own numbers and converts none. Recipe 4 has only 390°F, and metric
// does not turn it into the calculated 199°C.
TEST(RecipePageModel, TheTemperatureFollowsTheUnitSystemWhereTheRecipeHasTheNumber) {
  struct Case {
    const char* recipe;
    bool metric;
    QString text;
  };
  const Case cases[] = {
      {"1", false, "400°F"}, {"1", true, "204°C"},
      // No Fahrenheit number: the label as written, even in US units.
      {"2", false, "200°C"}, {"2", true, "200°C"},
      {"3", false, "Medium heat"}, {"3", true, "Medium heat"},
      // No Celsius number: Fahrenheit even in metric.
      {"4", false, "390°F"}, {"4", true, "390°F"},
  };
  for (const Case& c : cases) {
    Page page(c.recipe);
    // A new store starts in US units, so a single toggle means metric; the check below confirms
    // that before the text is compared.
    if (c.metric) page.model.toggleUnits();
    EXPECT_EQ(page.model.metric(), c.metric);
    EXPECT_EQ(page.model.temperatureText(), c.text) << c.recipe << (c.metric ? " metric" : " us");
  }
}

TEST(RecipePageModel, MetricConvertsIngredientLinesButNotStepsAndTheSwitchIsProgramWide) {
  Page page("1");
  page.model.setServings(2);
  page.model.toggleUnits();
  EXPECT_EQ(page.world.container.unitSystemProvider().state(), UnitSystem::metric);
  // Servings and units act together: 2 of 4 halves the cup, and (350 − 32) × 5 / 9 = 176.7 rounds
  // to 177. The cup itself is not converted.
  EXPECT_EQ(page.model.ingredients()[1], "½ cup sauce warmed to 177°C");
  EXPECT_EQ(page.model.steps()[0].toMap().value("text").toString(), "Heat to 400°F.");
  // Made directly and not as a second Page, which would bring a world and a unit setting of its
  // own.
  RecipePageModel other;  // another recipe's page shows the same choice
  other.setRecipeId("4");
  EXPECT_TRUE(other.metric());
  page.model.toggleUnits();
  EXPECT_EQ(page.world.container.unitSystemProvider().state(), UnitSystem::us);
  // The second model was never told to switch; it follows the shared setting.
  EXPECT_FALSE(other.metric());
}

TEST(RecipePageModel, OptionalPillsCardsAndTheCommunityLineShowOnlyWithTheirData) {
  Page full("1");
  const QVariantList pills = full.model.pills();
  // Guards the index 3 below.
  ASSERT_EQ(pills.size(), 4);
  EXPECT_EQ(pills[3].toMap().value("text").toString(), "250 cal");
  // The comparison covers the order as well, which the indexes 0 and 1 below rely on.
  EXPECT_EQ(kinds(full.model.extraCards()),
            QStringList({"nutrition:Nutrition", "storage:Storage & Reheating", "chips:Sauce Recommendations",
                         "bullets:Chef Tips", "bullets:Common Mistakes"}));
  const QVariantMap nutrition = full.model.extraCards()[0].toMap();
  EXPECT_EQ(nutrition.value("trailing").toString(), "Per serving");
  QStringList macros;
  for (const QVariant& m : nutrition.value("items").toList()) macros << m.toMap().value("value").toString() + " " + m.toMap().value("label").toString();
  EXPECT_EQ(macros, QStringList({"250 Calories", "5g Protein", "30g Carbs", "12g Fat"}));
  // An empty storage text and a blank reheating text leave only the freezing paragraph.
  const QVariantList storage = full.model.extraCards()[1].toMap().value("items").toList();
  ASSERT_EQ(storage.size(), 1);
  EXPECT_EQ(storage[0].toMap().value("label").toString(), "Freezing");
  EXPECT_EQ(storage[0].toMap().value("text").toString(), "Freeze flat.");
  // The average 4.56 is shown rounded to one decimal.
  EXPECT_EQ(full.model.communityText(), "4.6 · 12 ratings");
  EXPECT_EQ(full.model.description(), "Golden outside.");

  // Recipe 2 leaves out calories, storage texts, tips and rating, so what depends on them must be
  // missing, not shown empty.
  Page bare("2");
  EXPECT_EQ(bare.model.pills().size(), 3);  // no calories pill
  EXPECT_TRUE(bare.model.extraCards().isEmpty());
  EXPECT_EQ(bare.model.communityText(), "");
  ASSERT_EQ(bare.model.stars().size(), 5);  // the user's stars show regardless
}

TEST(RecipePageModel, TheCategoryGivesTheLineAndColoursAndTheThemeStandsInWithoutOne) {
  {
    // The enclosing block ends this page, with its dark theme and German texts, before the page
    // without a category is made.
    Page known("1");
    // The label comes from the interface texts and not from the catalogue, whose own label is
    // "Sides"; that is why it can change with the language below.
    EXPECT_EQ(known.model.categoryLine(), "🥦 SIDE DISHES & VEGGIES  ·  Air Fried");
    EXPECT_EQ(known.model.accentColor(), QColor("#84CC16"));
    EXPECT_EQ(known.model.headerColor(), QColor("#3F6212"));
    // The lime accent is too light for text on the light page: the text takes a darker tone
    // of its hue, one that reads at 4.5:1 at least.
    const QColor text = known.model.accentText();
    EXPECT_LT(text.lightnessF(), QColor("#84CC16").lightnessF());
    EXPECT_GE(contrastRatio(text, known.world.ui->theme().page()), 4.5);
    known.world.ui->app().setThemeMode("dark");
    // Both colours are read again after the switch; the one kept in text belongs to the light
    // page.
    EXPECT_GE(contrastRatio(known.model.accentText(), known.world.ui->theme().page()), 4.5);
    // The label follows the interface language.
    known.world.ui->messages().setLanguage("de");
    EXPECT_EQ(known.model.categoryLine(), "🥦 BEILAGEN & GEMÜSE  ·  Air Fried");
  }
  // The category "unknown" is not in the catalogue's list, so emoji, label and separator all drop
  // out of the line.
  Page unknown("2");
  EXPECT_EQ(unknown.model.categoryLine(), "Air Fried");
  EXPECT_EQ(unknown.model.accentColor(), unknown.world.ui->theme().primary());
  EXPECT_EQ(unknown.model.headerColor(), unknown.world.ui->theme().primary());
}

TEST(RecipePageModel, StepsCarryTheirTimers) {
  Page page("1");
  const QVariantList steps = page.model.steps();
  ASSERT_EQ(steps.size(), 2);
  EXPECT_EQ(steps[0].toMap().value("number").toInt(), 1);
  // The 400 in "Heat to 400°F." must not be taken for a time.
  EXPECT_TRUE(steps[0].toMap().value("timers").toList().isEmpty());
  const QVariantList timers = steps[1].toMap().value("timers").toList();
  ASSERT_EQ(timers.size(), 2);
  EXPECT_EQ(timers[0].toMap().value("label").toString(), "10–12 minutes");
  // A range gives its middle: 10 to 12 minutes becomes 11.
  EXPECT_EQ(timers[0].toMap().value("minutes").toInt(), 11);
  EXPECT_EQ(timers[1].toMap().value("label").toString(), "1 hour");
  // Hours are turned into minutes, so the value has one unit whatever the label says.
  EXPECT_EQ(timers[1].toMap().value("minutes").toInt(), 60);
}

TEST(RecipePageModel, PressingTheChosenStarAgainClearsTheRating) {
  Page page("2");
  auto& ratings = page.world.container.ratingsProvider();
  struct Step {
    int press;
    int stars;
  };
  // The steps build on each other: 3 sets, 3 again clears, 5 sets from cleared, 2 replaces 5
  // because it is another star, and 2 again clears.
  for (const Step s : {Step{3, 3}, Step{3, 0}, Step{5, 5}, Step{2, 2}, Step{2, 0}}) {
    page.model.pressStar(s.press);
    EXPECT_EQ(page.model.userStars(), s.stars) << "after pressing " << s.press;
    // The entry must exist even after clearing; this also guards the dereference below.
    ASSERT_NE(lookup(ratings.state(), "2"), nullptr);
    EXPECT_EQ(*lookup(ratings.state(), "2"), s.stars);  // a cleared rating is stored as 0
  }
}

TEST(RecipePageModel, AddingARowTwiceSaysAddedThenAlreadyInList) {
  Page page("1");
  // Half of the base of 4, so the stored text shows whether the scaled line or the written one was
  // added.
  page.model.setServings(2);
  QSignalSpy toasts(&page.model, &RecipePageModel::toast);
  page.model.addIngredient(0);
  page.model.addIngredient(0);
  ASSERT_EQ(toasts.count(), 2);
  EXPECT_EQ(toasts[0][0].toString(), "Added to list");
  EXPECT_EQ(toasts[1][0].toString(), "Already in list");
  EXPECT_TRUE(toasts[0][1].toBool() && toasts[1][1].toBool());  // each replaces the one shown
  const auto& items = page.world.container.shoppingListProvider().state();
  // The second press gave a message but no second item.
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].text, "½ cup potatoes");  // the line as shown
  EXPECT_EQ(items[0].recipeName, std::optional<std::string>("Crispy Potatoes"));
}

TEST(RecipePageModel, AddAllCountsWhatItAdded) {
  struct Case {
    const char* name;
    std::vector<int> addedBefore;
    QString message;
    std::size_t listSize;
  };
  // Recipe 1 has three lines, so the list ends at 3 each time while the message counts only the
  // new ones: with rows 0 and 2 there, one is left and the word is singular.
  const Case cases[] = {
      {"none there", {}, "Added 3 ingredients", 3},
      {"two there", {0, 2}, "Added 1 ingredient", 3},
      {"all there", {0, 1, 2}, "All already in list", 3},
  };
  for (const Case& c : cases) {
    Page page("1");
    for (int row : c.addedBefore) page.model.addIngredient(row);
    // Made after the rows added beforehand, whose own messages would otherwise be counted.
    QSignalSpy toasts(&page.model, &RecipePageModel::toast);
    page.model.addAllIngredients();
    // One message for the whole press, not one for each line.
    ASSERT_EQ(toasts.count(), 1) << c.name;
    EXPECT_EQ(toasts[0][0].toString(), c.message) << c.name;
    EXPECT_EQ(page.world.container.shoppingListProvider().state().size(), c.listSize) << c.name;
  }
}

TEST(RecipePageModel, FavouriteNoteAndShare) {
  Page page("1");
  EXPECT_EQ(page.model.favoriteTip(), "Save recipe");
  page.model.toggleFavorite();
  EXPECT_TRUE(page.model.favorite());
  EXPECT_EQ(page.model.favoriteTip(), "Remove from saved");
  EXPECT_EQ(page.model.favoriteLabel(), "Saved");

  QSignalSpy toasts(&page.model, &RecipePageModel::toast);
  // The blanks around the note are dropped before it is kept.
  page.model.saveNote("  Less salt.  ");
  EXPECT_EQ(page.model.note(), "Less salt.");
  ASSERT_EQ(toasts.count(), 1);
  EXPECT_EQ(toasts[0][0].toString(), "Save");
  EXPECT_FALSE(toasts[0][1].toBool());  // waits behind a message already shown

  // Two servings instead of the base of 4, so the shared text must take the page's choice: ½ cup
  // and 👥 2.
  page.model.setServings(2);
  page.model.share();
  ASSERT_EQ(page.world.desktop.share->shared.size(), 1u);
  const auto& [subject, text] = page.world.desktop.share->shared[0];
  EXPECT_EQ(subject, "Crispy Potatoes");
  EXPECT_TRUE(text.startsWith("🥦 Crispy Potatoes\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("• ½ cup potatoes\n")) << text.toStdString();
  EXPECT_TRUE(text.contains("👥 2")) << text.toStdString();

  // A new spy on the same signal starts at zero, leaving out the note's message.
  QSignalSpy failed(&page.model, &RecipePageModel::toast);
  // Success is silent; the single message counted below comes from the failed call.
  page.model.printFinished(true);
  page.model.printFinished(false);
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed[0][0].toString(), "Couldn't open the print dialog");
}

TEST(RecipePageModel, AnUnknownIdIsNotFoundAndItsOperationsDoNothing) {
  Page page("999");
  EXPECT_FALSE(page.model.found());
  EXPECT_TRUE(page.model.ingredients().isEmpty());
  page.model.pressStar(3);
  page.model.addAllIngredients();
  page.model.toggleFavorite();
  // Empty means no entry at all, not even a rating stored as 0 under the unknown id.
  EXPECT_TRUE(page.world.container.ratingsProvider().state().empty());
  EXPECT_TRUE(page.world.container.shoppingListProvider().state().empty());
  EXPECT_TRUE(page.world.container.favoritesProvider().state().empty());
  // The same model recovers once it gets a known id, so not being found leaves no lasting state.
  page.model.setRecipeId("1");
  EXPECT_TRUE(page.model.found());
  EXPECT_EQ(page.model.name(), "Crispy Potatoes");
}

TEST(RecipePageModel, PropertiesNotifyOnlyOnARealChange) {
  Page page("1");
  // The spies are made after the page has set its recipe, so that first change is not counted.
  QSignalSpy id(&page.model, &RecipePageModel::recipeIdChanged);
  QSignalSpy servings(&page.model, &RecipePageModel::servingsChanged);
  QSignalSpy lines(&page.model, &RecipePageModel::ingredientsChanged);
  QSignalSpy temperature(&page.model, &RecipePageModel::temperatureTextChanged);
  QSignalSpy steps(&page.model, &RecipePageModel::stepsChanged);
  QSignalSpy stars(&page.model, &RecipePageModel::userStarsChanged);
  QSignalSpy options(&page.model, &RecipePageModel::servingsOptionsChanged);
  QSignalSpy pills(&page.model, &RecipePageModel::pillsChanged);
  QSignalSpy segment(&page.model, &RecipePageModel::selectedSegmentChanged);
  // Setting the current id again must stay silent; so must the second of the two equal servings
  // calls below.
  page.model.setRecipeId("1");
  page.model.setServings(2);
  page.model.setServings(2);
  page.model.pressStar(4);
  // From 4 to 2 servings the mark moves once, from segment 1 to segment 0.
  EXPECT_EQ(segment.count(), 1);
  EXPECT_EQ(id.count(), 0);
  EXPECT_EQ(servings.count(), 1);
  EXPECT_EQ(lines.count(), 1);
  EXPECT_EQ(temperature.count(), 0);  // servings leave the temperature as it was
  EXPECT_EQ(steps.count(), 0);
  EXPECT_EQ(stars.count(), 1);
  // The segments and the pills stay as they were: the controls the user works are not
  // made again under the keyboard focus.
  EXPECT_EQ(options.count(), 0);
  page.model.toggleUnits();
  // The temperature changes to 204°C here, yet the pills must not announce a change of their own.
  EXPECT_EQ(pills.count(), 0);
  EXPECT_EQ(temperature.count(), 1);
  // A line that the metric switch does not touch keeps the list unchanged for Toast's recipe.
  Page toast("3");
  QSignalSpy toastLines(&toast.model, &RecipePageModel::ingredientsChanged);
  toast.model.toggleUnits();
  EXPECT_EQ(toastLines.count(), 0);
}

}  // namespace
}  // namespace emberloom
