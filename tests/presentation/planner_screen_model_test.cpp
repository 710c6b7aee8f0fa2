// The Planner tab's models over a small catalogue of their own: weeks that always start on a
// Monday, dates in the interface language, meals sorted by slot, a missing recipe, servings
// kept between 1 and 24, the calories per day, the shopping list built from the week, and
// the recipe picker's name-only search.
#include <QJSEngine>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>

#include "planner/planner_screen_model.h"
#include "presentation_world.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) { *os << texts.join(" | ").toStdString(); }
QT_END_NAMESPACE

namespace emberloom {
namespace {

// Each recipe has a part in the tests: Toast has no calories, the base servings differ, and Wing
// Dip lists "chicken wings" as an ingredient, which a search of names must not find. The tests use
// 404 as the id of a recipe that does not exist.
constexpr const char* kRecipes = R"({
  "categories": [],
  "recipes": [
    {"id": 1, "name": "Chicken Wings", "category": "x", "timeLabel": "", "tempLabel": "", "baseServings": 2,
     "ingredients": ["1 ½ cups panko", "400°F oil", "Salt"], "steps": [], "calories": 300},
    {"id": 2, "name": "Wing Dip", "category": "x", "timeLabel": "", "tempLabel": "", "baseServings": 4,
     "ingredients": ["1 cup cheese", "chicken wings"], "steps": [], "calories": 150},
    {"id": 3, "name": "Toast", "category": "x", "timeLabel": "", "tempLabel": "", "baseServings": 2,
     "ingredients": ["2 slices bread"], "steps": []}
  ]})";

std::shared_ptr<const AssetReader> catalogue() {
  auto reader = std::make_shared<MemoryAssetReader>();
  reader->put(kRecipesAsset, kRecipes);
  reader->put(kLegalAsset, "{}");
  return reader;
}

// The world comes before the model, so it is built first and destroyed last.
struct Planner {
  // The clock stands on Friday 14 March 2025: the week of Monday 10 March.
  testing::PresentationWorld world{catalogue()};
  PlannerScreenModel model;

  // The index runs from 0 for Monday to 6 for Sunday of the week shown; at() does not allow one
  // outside the list.
  QVariantMap day(int index) const { return model.days().at(index).toMap(); }
  QVariantList entries(int index) const { return day(index).value("entries").toList(); }
  // Counts days from Monday 10 March whatever week the model shows, so day 7 is the Monday after.
  // It writes straight to the provider, past the model's limits on servings, which lets a test
  // store numbers the screen itself would not set.
  void plan(const char* recipeId, int day, MealSlot slot, int servings) {
    world.container.mealPlanProvider().add(recipeId, addDays({2025, 3, 10}, day), slot, servings);
    // Moves the clock on, so that no two meals are added at the same instant.
    world.clock->advance(1);
  }
};

// Reads one field from each row as text, numbers included. A field that is missing gives an empty
// string, so a misspelled name shows up as empty entries.
QStringList texts(const QVariantList& rows, const char* name) {
  QStringList out;
  for (const QVariant& row : rows) out << row.toMap().value(QString::fromUtf8(name)).toString();
  return out;
}

TEST(PlannerScreen, WeeksMoveByMondaysAndTodayReturns) {
  Planner p;
  EXPECT_EQ(p.model.weekStartKey(), QStringLiteral("2025-03-10"));
  EXPECT_EQ(p.model.weekTitle(), QStringLiteral("Week of March 10, 2025"));
  QSignalSpy weeks(&p.model, &PlannerScreenModel::weekChanged);

  // Across a month end, a year end and back: always a Monday, and back and forth meet again.
  const char* back[] = {"2025-03-03", "2025-02-24", "2025-02-17"};
  for (const char* key : back) {
    p.model.previousWeek();
    EXPECT_EQ(p.model.weekStartKey(), QString::fromUtf8(key));
  }
  // 43 weeks are 301 days: from 17 February, day 48 of the year, to day 349, which is 15 December.
  for (int i = 0; i < 43; ++i) p.model.nextWeek();
  EXPECT_EQ(p.model.weekStartKey(), QStringLiteral("2025-12-15"));
  p.model.nextWeek();
  p.model.nextWeek();
  EXPECT_EQ(p.model.weekStartKey(), QStringLiteral("2025-12-29"));
  // The week belongs to 2025 by its Monday but ends on a Sunday in 2026.
  EXPECT_EQ(p.day(6).value("key").toString(), QStringLiteral("2026-01-04"));
  p.model.nextWeek();
  EXPECT_EQ(p.model.weekStartKey(), QStringLiteral("2026-01-05"));
  p.model.previousWeek();
  EXPECT_EQ(p.model.weekStartKey(), QStringLiteral("2025-12-29"));

  p.model.thisWeek();
  EXPECT_EQ(p.model.weekStartKey(), QStringLiteral("2025-03-10"));
  // The steps above make 51 moves; the bound is loose and only shows that moving notifies.
  EXPECT_GT(weeks.count(), 40);
}

TEST(PlannerScreen, DatesAreWrittenInTheInterfaceLanguage) {
  Planner p;
  EXPECT_EQ(p.day(0).value("name").toString(), QStringLiteral("Monday"));
  EXPECT_EQ(p.day(6).value("name").toString(), QStringLiteral("Sunday"));
  // Only the language changes, the model is not touched: the next read of days() must already use
  // the new one.
  p.world.container.localeProvider().set(std::string("fr"));
  EXPECT_EQ(p.day(0).value("name").toString(), QStringLiteral("lundi"));
  // Looks for the date alone, since the words around it are a matter of translation.
  EXPECT_TRUE(p.model.weekTitle().contains(QStringLiteral("10 mars 2025"))) << p.model.weekTitle().toStdString();
  p.world.container.localeProvider().set(std::string("de"));
  EXPECT_EQ(p.day(2).value("name").toString(), QStringLiteral("Mittwoch"));
  EXPECT_TRUE(p.model.weekTitle().contains(QStringLiteral("10. März 2025"))) << p.model.weekTitle().toStdString();
}

TEST(PlannerScreen, MealsSortBySlotAndAMissingRecipeShowsADash) {
  Planner p;
  EXPECT_FALSE(p.model.hasEntries());
  for (int d = 0; d < 7; ++d) EXPECT_TRUE(p.entries(d).isEmpty());

  p.plan("1", 1, MealSlot::dinner, 2);
  p.plan("404", 1, MealSlot::snack, 3);
  p.plan("2", 1, MealSlot::breakfast, 4);
  p.plan("3", 1, MealSlot::dinner, 2);
  p.plan("1", 7, MealSlot::lunch, 2);  // next week
  EXPECT_TRUE(p.model.hasEntries());
  // Sorted by slot and not by the order of planning: breakfast, dinner, snack. The two dinners
  // keep the order in which they were added, and the missing recipe's snack comes last with a dash
  // for its name.
  EXPECT_EQ(texts(p.entries(1), "name"), (QStringList{"Wing Dip", "Chicken Wings", "Toast", "\u2014"}));
  EXPECT_EQ(texts(p.entries(1), "subtitle"),
            (QStringList{"Breakfast · Serves 4", "Dinner · Serves 2", "Dinner · Serves 2", "Snack · Serves 3"}));

  // The missing recipe's meal can be removed like any other.
  p.model.removeEntry(texts(p.entries(1), "id").last());
  EXPECT_EQ(p.entries(1).size(), 3);

  p.model.clearWeek();
  EXPECT_FALSE(p.model.hasEntries());
  // Looks at the whole stored plan, because the model shows only the current week and could not
  // tell whether the other meal survived.
  ASSERT_EQ(p.world.container.mealPlanProvider().state().size(), 1u) << "the next week's meal stays";
}

TEST(PlannerScreen, ServingsStayBetweenOneAndTwentyFour) {
  Planner p;
  p.plan("1", 0, MealSlot::lunch, 1);
  p.plan("2", 0, MealSlot::dinner, 24);
  const QStringList ids = texts(p.entries(0), "id");
  // The meals already stand at the limits, so one step further must leave them at 1 and 24 rather
  // than remove or refuse them.
  p.model.setServings(ids[0], 0);
  p.model.setServings(ids[1], 25);
  EXPECT_EQ(texts(p.entries(0), "servings"), (QStringList{"1", "24"}));
  p.model.setServings(ids[0], 2);
  EXPECT_EQ(texts(p.entries(0), "servings"), (QStringList{"2", "24"}));
}

TEST(PlannerScreen, ServingsButtonsOnAStoredNumberAtTheEndsOfIntStayInBounds) {
  // A restored backup may hold any whole number; the row's buttons send it plus or minus one
  // from QML, where it is a JavaScript number.
  Planner p;
  p.plan("1", 0, MealSlot::lunch, std::numeric_limits<int>::max());
  p.plan("2", 0, MealSlot::dinner, std::numeric_limits<int>::min());
  const QStringList ids = texts(p.entries(0), "id");
  QJSEngine js;
  // The model is a member of a local object and has no QObject parent. Without this the engine
  // would take ownership of it in newQObject and could delete it a second time.
  QJSEngine::setObjectOwnership(&p.model, QJSEngine::CppOwnership);
  js.globalObject().setProperty(QStringLiteral("planner"), js.newQObject(&p.model));
  const struct {
    int row;
    const char* call;
    const char* servings;
  } cases[] = {
      {0, "planner.setServings('%1', 2147483647 + 1)", "24"},
      {1, "planner.setServings('%1', -2147483648 - 1)", "1"},
      {0, "planner.setServings('%1', 1e300)", "24"},
  };
  // The number must reach the limits unwrapped. Forced into an int first, 2147483648 would turn
  // into -2147483648 and end at 1, not at 24; 1e300 fits no int at all.
  for (const auto& c : cases) {
    const QJSValue result = js.evaluate(QString::fromUtf8(c.call).arg(ids[c.row]));
    // A script error does not stop the test by itself; it comes back as a result and would
    // otherwise pass for a call that was made.
    ASSERT_FALSE(result.isError()) << result.toString().toStdString();
    EXPECT_EQ(texts(p.entries(0), "servings")[c.row], QString::fromUtf8(c.servings)) << c.call;
  }
}

TEST(PlannerScreen, AddingPlansTheRecipeAtItsBaseServingsOnTheDayShown) {
  Planner p;
  p.model.nextWeek();
  p.model.addToDay(2, QStringLiteral("2"), QStringLiteral("lunch"));
  p.model.addToDay(2, QStringLiteral("404"), QStringLiteral("lunch"));  // not in the catalogue
  p.model.addToDay(7, QStringLiteral("1"), QStringLiteral("lunch"));    // no such day
  const auto& plan = p.world.container.mealPlanProvider().state();
  ASSERT_EQ(plan.size(), 1u);
  // The week shown starts on 17 March, and index 2 is its Wednesday. The 4 servings below are Wing
  // Dip's baseServings, as addToDay takes no number.
  EXPECT_EQ(plan[0].date, "2025-03-19");
  EXPECT_EQ(plan[0].slot, MealSlot::lunch);
  EXPECT_EQ(plan[0].servings, 4);
}

TEST(PlannerScreen, CaloriesPerDayAndTheWeeksHighest) {
  Planner p;
  // An empty week gives 0, so code that divides by the highest value has to handle that.
  EXPECT_EQ(p.model.maxCalories(), 0);
  p.plan("1", 0, MealSlot::lunch, 3);   // 900
  p.plan("2", 0, MealSlot::snack, 1);   // 150
  p.plan("2", 4, MealSlot::dinner, 2);  // 300
  p.plan("3", 5, MealSlot::dinner, 2);  // no figure
  // The figure is per serving: 3 × 300 plus 1 × 150 makes 1050 on Monday, and 2 × 150 makes 300 on
  // Friday. Toast has no figure and adds 0, and its day has an empty text instead of "0 cal".
  EXPECT_EQ(texts(p.model.days(), "calories"), (QStringList{"1050", "0", "0", "0", "300", "0", "0"}));
  EXPECT_EQ(p.day(0).value("caloriesText").toString(), QStringLiteral("1050 cal"));
  EXPECT_EQ(p.day(5).value("caloriesText").toString(), QString());
  EXPECT_EQ(p.model.maxCalories(), 1050);
}

TEST(PlannerScreen, BuildShoppingListScalesThenConvertsInMetric) {
  Planner p;
  p.world.container.unitSystemProvider().set(UnitSystem::metric);
  p.plan("1", 0, MealSlot::dinner, 4);
  p.plan("404", 1, MealSlot::dinner, 2);
  p.plan("2", 2, MealSlot::lunch, 4);
  QSignalSpy toasts(&p.model, &PlannerScreenModel::toast);
  p.model.buildShoppingList();
  QStringList lines;
  for (const ShoppingItem& item : p.world.container.shoppingListProvider().state()) {
    lines << QString::fromStdString(item.text + " | " + item.recipeName.value_or(""));
  }
  // Wings at 4 servings on a base of 2 doubles each leading number: 1 ½ becomes 3, and 400°F
  // becomes 800°F, which converts to (800 − 32) × 5 / 9 ≈ 427°C. Converting first would give a
  // different number. Wing Dip stands at its base of 4 and stays as written, and the missing
  // recipe adds no line.
  EXPECT_EQ(lines, (QStringList{"3 cups panko | Chicken Wings", "427°C oil | Chicken Wings", "Salt | Chicken Wings",
                                "1 cup cheese | Wing Dip", "chicken wings | Wing Dip"}));
  ASSERT_EQ(toasts.count(), 1);
  EXPECT_EQ(toasts.at(0).at(0).toString(), QStringLiteral("Added this week's ingredients to your shopping list"));

  // Again: nothing new, the same message.
  p.model.buildShoppingList();
  EXPECT_EQ(p.world.container.shoppingListProvider().state().size(), 5u);
  // The message comes once per build, even when the list did not change.
  EXPECT_EQ(toasts.count(), 2);
}

TEST(RecipePicker, SearchesNamesOnlyWithTheQueryAsTyped) {
  testing::PresentationWorld world{catalogue()};
  RecipePickerModel picker;
  EXPECT_EQ(texts(picker.recipes(), "id"), (QStringList{"1", "2", "3"}));
  const struct {
    const char* query;
    QStringList ids;
  } cases[] = {
      {"WING", {"1", "2"}},
      {" wings", {"1"}},       // not trimmed: the space must be in the name
      {"panko", {}},           // an ingredient, not a name
      {"toast", {"3"}},
      {"", {"1", "2", "3"}},
  };
  // One picker goes through all the cases, so the empty query at the end must bring back the
  // recipes the earlier ones hid. " wings" finds only Chicken Wings, although Wing Dip has the
  // same letters among its ingredients.
  for (const auto& c : cases) {
    picker.setQuery(QString::fromUtf8(c.query));
    EXPECT_EQ(texts(picker.recipes(), "id"), c.ids) << c.query;
  }
}

}  // namespace
}  // namespace emberloom
