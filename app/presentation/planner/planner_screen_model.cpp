/*
 * Turns the meal plan, the catalogue and the current language into lists that the planner's views
 * can show, and passes the user's edits back to the providers. Edits do not touch the shown lists
 * directly: they change the plan, and the subscription to it runs rebuild, which works out the
 * whole week again and signals only real differences. The week shown is held in weekStart_, which
 * the day indexes, the clearing and the shopping list all refer to. The recipe picker follows the
 * same pattern with a search text in place of a week.
 */
#include "planner/planner_screen_model.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "application/container.h"
#include "application/providers.h"
#include "application/week_plan.h"
#include "common/qt_text.h"
#include "core/l10n_helpers.h"
#include "core/unicode_text.h"
#include "l10n/labels.h"
#include "shell/presentation.h"

namespace emberloom {

namespace {

// Null until the catalogue has loaded. The pointer is borrowed from the provider's state, so use
// it within the call and do not store it.
const Catalog* loadedCatalog(Container& c) {
  const CatalogState& s = c.catalogProvider().state();
  return s.kind == CatalogState::Kind::value ? s.catalog.get() : nullptr;
}

// The rank is the position in kMealSlots, so reordering that array reorders the meals within a
// day. A slot not listed there ranks with the first.
int slotRank(MealSlot slot) {
  for (std::size_t i = 0; i < std::size(kMealSlots); ++i) {
    if (kMealSlots[i] == slot) return static_cast<int>(i);
  }
  return 0;
}

}  // namespace

// --- The week -------------------------------------------------------------------------

PlannerScreenModel::PlannerScreenModel(QObject* parent) : QObject(parent), ui_(Presentation::current()) {
  Container& c = ui_.container();
  weekStart_ = weekStartFor(c.clock().nowLocal());
  watches_.emplace_back(c.mealPlanProvider(), [this] { rebuild(); });
  watches_.emplace_back(c.catalogProvider(), [this] { rebuild(); });
  connect(&ui_.messages(), &MessagesBridge::languageChanged, this, &PlannerScreenModel::rebuild);
  rebuild();
}

QString PlannerScreenModel::weekStartKey() const { return qs(dateKey(weekStart_)); }

// Goes through here for every change of week, so asking for the week already shown does no work.
void PlannerScreenModel::setWeek(const LocalDateTime& weekStart) {
  if (weekStart == weekStart_) return;
  weekStart_ = weekStart;
  rebuild();
}

void PlannerScreenModel::previousWeek() { setWeek(addDays(weekStart_, -7)); }
void PlannerScreenModel::nextWeek() { setWeek(addDays(weekStart_, 7)); }
void PlannerScreenModel::thisWeek() { setWeek(weekStartFor(ui_.container().clock().nowLocal())); }

// Recomputes everything from the providers' current state, so it can be called at any time and in
// any order. Without a catalogue the entries still appear, with a dash for the name and no
// calories.
void PlannerScreenModel::rebuild() {
  Container& c = ui_.container();
  const AppLocalizations& l = ui_.l10n();
  const std::string language = l.localeName();
  const Catalog* catalog = loadedCatalog(c);
  const std::vector<MealPlanEntry>& plan = c.mealPlanProvider().state();
  const auto keys = weekDateKeys(weekStart_);
  const std::array<int, 7> calories = catalog ? weekCalories(*catalog, plan, weekStart_) : std::array<int, 7>{};

  const QString title = qs(l.weekOf(formatDate(weekStart_.year, weekStart_.month, weekStart_.day, "yMMMMd", language)));

  QVariantList days;
  bool any = false;
  int highest = 0;
  for (std::size_t d = 0; d < 7; ++d) {
    const LocalDateTime day = addDays(weekStart_, static_cast<int>(d));
    // Points into the plan, which must not change while this runs. Sorting the pointers leaves the
    // plan's own order alone.
    std::vector<const MealPlanEntry*> entries;
    for (const MealPlanEntry& entry : plan) {
      if (entry.date == keys[d]) entries.push_back(&entry);
    }
    // Breakfast, lunch, dinner, snack; meals of one slot in the order they were added.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const MealPlanEntry* a, const MealPlanEntry* b) { return slotRank(a->slot) < slotRank(b->slot); });
    QVariantList rows;
    for (const MealPlanEntry* entry : entries) {
      // A recipe the catalogue does not know still gets a row, whose id lets removeEntry take it
      // out.
      const Recipe* recipe = catalog ? catalog->recipeById(entry->recipeId) : nullptr;
      rows.append(QVariantMap{
          {QStringLiteral("id"), qs(entry->id)},
          {QStringLiteral("recipeId"), qs(entry->recipeId)},
          {QStringLiteral("name"), recipe ? qs(recipe->name) : QStringLiteral("\u2014")},
          {QStringLiteral("subtitle"), qs(mealSlotLabel(l, mealSlotName(entry->slot)) + " \u00B7 " + l.servesN(entry->servings))},
          {QStringLiteral("servings"), entry->servings},
      });
    }
    any = any || !entries.empty();
    const int dayCalories = calories[d];
    // Starts from 0, so days of 0, 1800 and 2100 give 2100 and a week without calories gives 0.
    highest = std::max(highest, dayCalories);
    days.append(QVariantMap{
        {QStringLiteral("key"), qs(keys[d])},
        {QStringLiteral("name"), qs(formatDate(day.year, day.month, day.day, "EEEE", language))},
        {QStringLiteral("shortName"), qs(formatDate(day.year, day.month, day.day, "EEE", language))},
        {QStringLiteral("calories"), dayCalories},
        {QStringLiteral("caloriesText"), dayCalories > 0 ? qs(l.caloriesShort(dayCalories)) : QString()},
        {QStringLiteral("entries"), rows},
    });
  }

  QVariantList mealSlots;
  for (MealSlot slot : kMealSlots) {
    const std::string name = mealSlotName(slot);
    mealSlots.append(QVariantMap{{QStringLiteral("value"), qs(name)}, {QStringLiteral("label"), qs(mealSlotLabel(l, name))}});
  }

  // The title depends on the language as well as the week, so a change of language can also raise
  // weekChanged.
  if (title != weekTitle_) {
    weekTitle_ = title;
    emit weekChanged();
  }
  // A plan change in another week leaves these equal and emits nothing. All four are stored before
  // the signal, so a handler reads values that belong together.
  if (days != days_ || any != hasEntries_ || highest != maxCalories_ || mealSlots != mealSlots_) {
    days_ = days;
    hasEntries_ = any;
    maxCalories_ = highest;
    mealSlots_ = mealSlots;
    emit daysChanged();
  }
}

// Day 0 is the first day of the week shown: with a week starting on 5 May, index 2 adds to 7 May.
// An index outside 0 to 6, an unknown recipe or slot, or a catalogue not yet loaded leaves the
// plan as it is.
void PlannerScreenModel::addToDay(int dayIndex, const QString& recipeId, const QString& slot) {
  if (dayIndex < 0 || dayIndex > 6) return;
  Container& c = ui_.container();
  const Catalog* catalog = loadedCatalog(c);
  const Recipe* recipe = catalog ? catalog->recipeById(utf8(recipeId)) : nullptr;
  if (recipe == nullptr) return;
  const std::string slotName = utf8(slot);
  const auto chosen = std::find_if(std::begin(kMealSlots), std::end(kMealSlots),
                                   [&](MealSlot s) { return mealSlotName(s) == slotName; });
  if (chosen == std::end(kMealSlots)) return;
  c.mealPlanProvider().add(recipe->id, addDays(weekStart_, dayIndex), *chosen, recipe->baseServings);
}

void PlannerScreenModel::setServings(const QString& entryId, double servings) {
  // Must come before the clamp, which lets NaN through; converting NaN to int is undefined.
  // Otherwise 2.9 becomes 2, and 1e12 is held at 2147483647.
  if (std::isnan(servings)) return;
  // Held within int before it becomes one; the plan then keeps it between 1 and 24.
  const double whole = std::clamp(std::trunc(servings), static_cast<double>(std::numeric_limits<int>::min()),
                                  static_cast<double>(std::numeric_limits<int>::max()));
  ui_.container().mealPlanProvider().setServings(utf8(entryId), static_cast<int>(whole));
}

void PlannerScreenModel::removeEntry(const QString& entryId) { ui_.container().mealPlanProvider().remove(utf8(entryId)); }

void PlannerScreenModel::clearWeek() {
  auto removed = ui_.container().mealPlanProvider().clearWeek(weekStart_);
  // Clearing an empty week returns here, so the entries of the previous clearing can still be put
  // back.
  if (removed.empty()) return;
  // Stored before the signal, so a handler may call undo at once.
  lastCleared_ = std::move(removed);
  emit undoOffered(qs(ui_.l10n().weekCleared()));
}

void PlannerScreenModel::undo() {
  // The exchange empties lastCleared_ as it hands the entries over, so a second undo has none to
  // add twice.
  ui_.container().mealPlanProvider().putBack(std::exchange(lastCleared_, {}));
}

void PlannerScreenModel::buildShoppingList() {
  Container& c = ui_.container();
  const UnitSystem units = c.unitSystemProvider().state();
  // A copy, unlike the reference in rebuild, so the list is built from the plan as it stood at
  // this moment.
  const std::vector<MealPlanEntry> plan = c.mealPlanProvider().state();
  if (const Catalog* catalog = loadedCatalog(c)) addWeekToShoppingList(c.shoppingListProvider(), *catalog, plan, weekStart_, units);
  emit toast(qs(ui_.l10n().addedWeekToList()), true);
}

// --- The recipe picker ----------------------------------------------------------------

RecipePickerModel::RecipePickerModel(QObject* parent) : QObject(parent), ui_(Presentation::current()) {
  watches_.emplace_back(ui_.container().catalogProvider(), [this] { rebuild(); });
  rebuild();
}

void RecipePickerModel::setQuery(const QString& query) {
  if (query == query_) return;
  query_ = query;
  // Sent before the rebuild, so a handler of this signal still sees the recipes of the previous
  // search.
  emit queryChanged();
  rebuild();
}

void RecipePickerModel::rebuild() {
  QVariantList list;
  if (const Catalog* catalog = loadedCatalog(ui_.container())) {
    const std::string needle = unicode::lowerCase(utf8(query_));
    for (const Recipe& recipe : catalog->recipes()) {
      // Matches anywhere in the name regardless of case: "SOUP" finds "Tomato soup". An empty
      // search keeps every recipe, in catalogue order.
      if (!needle.empty() && unicode::lowerCase(recipe.name).find(needle) == std::string::npos) continue;
      list.append(QVariantMap{{QStringLiteral("id"), qs(recipe.id)},
                              {QStringLiteral("name"), qs(recipe.name)},
                              {QStringLiteral("image"), ui_.pictures().pictureUrl(recipe.image)}});
    }
  }
  // Typing another letter that leaves the same matches emits nothing, so the view is not refreshed
  // for it.
  if (list == recipes_) return;
  recipes_ = list;
  emit recipesChanged();
}

}  // namespace emberloom
