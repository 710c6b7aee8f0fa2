/*
 * Carries out the changes a user makes to marks, preferences, collections, the shopping list and
 * the meal plan. Each build() reads the stored value once, and operations then work from the
 * cell's value, not from the store. A change goes to setState() first, which tells watchers if the
 * value differs, and then to the repository as a whole value. Removals that can be undone return
 * the elements with their old positions, and putBack() merges these into whatever the list has
 * become by then.
 */
#include "application/providers.h"

#include <algorithm>
#include <cstdio>

#include "application/container.h"
#include "data/user_data_repository.h"

namespace emberloom {

namespace {

// For " Pie \n" first is 1 and last is 3, so three characters are kept. Text of nothing but white
// space gives an empty string.
std::string trimmed(const std::string& s) {
  const char* ws = " \t\n\r\f\v";
  const auto first = s.find_first_not_of(ws);
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(ws);
  return s.substr(first, last - first + 1);
}

}  // namespace

// --- Favourites, ratings, notes, servings -------------------------------------------

IdSet FavoritesNotifier::build() { return repo().getFavorites(); }

bool FavoritesNotifier::contains(const std::string& recipeId) {
  const auto& ids = state();
  return std::find(ids.begin(), ids.end(), recipeId) != ids.end();
}

// A new favourite goes to the end, so the order is that of marking; taking a recipe out and
// marking it again moves it last.
void FavoritesNotifier::toggle(const std::string& recipeId) {
  IdSet next = state();
  auto it = std::find(next.begin(), next.end(), recipeId);
  if (it != next.end()) {
    next.erase(it);
  } else {
    next.push_back(recipeId);
  }
  setState(std::move(next));
  // Written from state() because `next` has been moved from.
  repo().setFavorites(state());
}

OrderedMap<int> RatingsNotifier::build() { return repo().getRatings(); }

void RatingsNotifier::rate(const std::string& recipeId, int stars) {
  auto next = state();
  put(next, recipeId, stars);
  setState(std::move(next));
  repo().setRatings(state());
}

OrderedMap<std::string> NotesNotifier::build() { return repo().getNotes(); }

void NotesNotifier::save(const std::string& recipeId, const std::string& text) {
  auto next = state();
  const std::string note = trimmed(text);
  // Saving a blank note deletes the recipe's entry, so no empty notes are kept by this path.
  if (note.empty()) {
    erase(next, recipeId);
  } else {
    put(next, recipeId, note);
  }
  setState(std::move(next));
  repo().setNotes(state());
}

OrderedMap<int> ServingsOverrideNotifier::build() { return repo().getServingsOverride(); }

void ServingsOverrideNotifier::set(const std::string& recipeId, int servings) {
  auto next = state();
  put(next, recipeId, servings);
  setState(std::move(next));
  repo().setServingsOverride(state());
}

// --- Choices ------------------------------------------------------------------------

UnitSystem UnitSystemNotifier::build() { return repo().getUnitSystem(); }

void UnitSystemNotifier::set(UnitSystem units) {
  setState(units);
  repo().setUnitSystem(units);
}

ThemeMode ThemeModeNotifier::build() { return repo().getThemeMode(); }

void ThemeModeNotifier::set(ThemeMode mode) {
  setState(mode);
  repo().setThemeMode(mode);
}

std::optional<std::string> LocaleNotifier::build() { return repo().getLanguageCode(); }

void LocaleNotifier::set(const std::optional<std::string>& languageCode) {
  setState(languageCode);
  repo().setLanguageCode(languageCode);
}

bool WelcomeSeenNotifier::build() { return repo().getWelcomeSeen(); }

void WelcomeSeenNotifier::markSeen() {
  // Once the flag is set, further calls neither tell watchers nor write to the store.
  if (state()) return;
  setState(true);
  repo().setWelcomeSeen();
}

namespace {

// Moves the elements that match out of `list`, keeping the position each had.
template <class T, class Match>
Removed<T> takeOut(std::vector<T>& list, Match match) {
  // The positions are indexes in the list as it was before anything was taken out. Taking B and D
  // from [A, B, C, D] leaves [A, C] and returns (1, B) and (3, D).
  Removed<T> removed;
  std::vector<T> kept;
  kept.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (match(list[i])) removed.emplace_back(i, list[i]);
    else kept.push_back(list[i]);
  }
  list = std::move(kept);
  return removed;
}

// Inserts the removed elements at their old positions, lowest first, so that a list nothing
// else changed is exactly as it was; `present` leaves out an element that is there again.
template <class T, class Present>
std::vector<T> withPutBack(std::vector<T> list, const Removed<T>& removed, Present present) {
  // Ascending order matters: putting B back at 1 in [A, C] gives [A, B, C], and only then is 3 the
  // right place for D. Sorting `removed` otherwise would misplace elements.
  for (const auto& [position, element] : removed) {
    if (std::any_of(list.begin(), list.end(), [&](const T& e) { return present(e, element); })) continue;
    // A list that has become shorter takes the element at its end: position 3 in a list of one
    // becomes 1.
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(position, list.size())), element);
  }
  return list;
}

template <class T>
bool sameId(const T& a, const T& b) {
  return a.id == b.id;
}

}  // namespace

// --- Collections --------------------------------------------------------------------

std::vector<RecipeCollection> CollectionsNotifier::build() { return repo().getCollections(); }

// Writes the cell's current list, so it has to follow setState(); called earlier it would store
// the old list.
void CollectionsNotifier::persist() { repo().setCollections(state()); }

void CollectionsNotifier::create(const std::string& name) {
  auto next = state();
  // Microseconds become milliseconds for the id: 1700000000123456 gives "col-1700000000123".
  const std::int64_t millis = container().clock().nowMicros() / 1000;
  next.push_back(RecipeCollection{"col-" + std::to_string(millis), trimmed(name), {}});
  setState(std::move(next));
  persist();
}

// An unknown id returns an empty result, which putBack() ignores; the list is then equal to the
// old one and watchers are not told.
Removed<RecipeCollection> CollectionsNotifier::remove(const std::string& collectionId) {
  auto next = state();
  auto removed = takeOut(next, [&](const auto& c) { return c.id == collectionId; });
  setState(std::move(next));
  persist();
  return removed;
}

void CollectionsNotifier::putBack(const Removed<RecipeCollection>& removed) {
  if (removed.empty()) return;
  setState(withPutBack(state(), removed, sameId<RecipeCollection>));
  persist();
}

void CollectionsNotifier::toggleRecipe(const std::string& collectionId, const std::string& recipeId) {
  std::vector<RecipeCollection> next;
  next.reserve(state().size());
  for (const auto& c : state()) {
    if (c.id != collectionId) {
      next.push_back(c);
      continue;
    }
    // The ids are changed in a copy and a new collection is made from it, as the cell's values are
    // not edited in place. The collection keeps its place in the list.
    auto ids = c.recipeIds;
    auto it = std::find(ids.begin(), ids.end(), recipeId);
    if (it != ids.end()) {
      ids.erase(it);
    } else {
      ids.push_back(recipeId);
    }
    next.push_back(c.copyWith(std::move(ids)));
  }
  setState(std::move(next));
  persist();
}

// --- Shopping list ------------------------------------------------------------------

std::vector<ShoppingItem> ShoppingListNotifier::build() { return repo().getShoppingList(); }

void ShoppingListNotifier::persist() { repo().setShoppingList(state()); }

// The index tells apart lines made within the same microsecond. addAll() passes the growing size,
// so a batch added to a list of three gets the endings "-3", "-4" and so on.
std::string ShoppingListNotifier::makeId(std::size_t index) {
  return std::to_string(container().clock().nowMicros()) + "-" + std::to_string(index);
}

namespace {
// The recipe name counts: "salt" without a recipe and "salt" for a recipe are two lines. Whether a
// line is ticked off does not count.
bool sameLine(const ShoppingItem& item, const std::string& text, const std::optional<std::string>& recipeName) {
  return item.text == text && item.recipeName == recipeName;
}
}  // namespace

// Returns false and changes nothing if the line is already listed, even when it is ticked off.
bool ShoppingListNotifier::addItem(const std::string& text, const std::optional<std::string>& recipeName) {
  const auto& current = state();
  if (std::any_of(current.begin(), current.end(),
                  [&](const ShoppingItem& i) { return sameLine(i, text, recipeName); })) {
    return false;
  }
  auto next = current;
  next.push_back(ShoppingItem{makeId(current.size()), text, false, std::nullopt, recipeName});
  setState(std::move(next));
  persist();
  return true;
}

int ShoppingListNotifier::addAll(const std::vector<std::string>& texts, const std::optional<std::string>& recipeName) {
  auto next = state();
  int count = 0;
  for (const auto& text : texts) {
    // Compares with `next`, which includes what this call has added. On an empty list, "2 eggs",
    // "salt", "2 eggs" adds two lines and returns 2.
    if (std::any_of(next.begin(), next.end(), [&](const ShoppingItem& i) { return sameLine(i, text, recipeName); })) {
      continue;
    }
    next.push_back(ShoppingItem{makeId(next.size()), text, false, std::nullopt, recipeName});
    ++count;
  }
  // The batch is published and written once, so watchers never see it half added; if every line
  // was already there, nothing is written.
  if (count > 0) {
    setState(std::move(next));
    persist();
  }
  return count;
}

void ShoppingListNotifier::toggle(const std::string& itemId) {
  auto next = state();
  for (auto& item : next) {
    if (item.id == itemId) item.checked = !item.checked;
  }
  setState(std::move(next));
  persist();
}

void ShoppingListNotifier::remove(const std::string& itemId) {
  auto next = state();
  next.erase(std::remove_if(next.begin(), next.end(), [&](const auto& i) { return i.id == itemId; }), next.end());
  setState(std::move(next));
  persist();
}

Removed<ShoppingItem> ShoppingListNotifier::clear() {
  auto next = state();
  // Matching everything still goes through takeOut(), so that the caller gets the positions
  // putBack() needs.
  auto removed = takeOut(next, [](const auto&) { return true; });
  setState(std::move(next));
  persist();
  return removed;
}

Removed<ShoppingItem> ShoppingListNotifier::clearChecked() {
  auto next = state();
  auto removed = takeOut(next, [](const auto& i) { return i.checked; });
  setState(std::move(next));
  persist();
  return removed;
}

void ShoppingListNotifier::putBack(const Removed<ShoppingItem>& removed) {
  if (removed.empty()) return;
  // A line added again meanwhile is not listed twice.
  setState(withPutBack(state(), removed, [](const ShoppingItem& a, const ShoppingItem& b) {
    // Comparing ids alone would miss a line typed in again, because makeId() gave it a new id.
    return a.id == b.id || sameLine(a, b.text, b.recipeName);
  }));
  persist();
}

int ShoppingListNotifier::uncheckedCount() {
  const auto& items = state();
  return static_cast<int>(std::count_if(items.begin(), items.end(), [](const auto& i) { return !i.checked; }));
}

// Line breaks go between items only, so there is none at the end and an empty list gives empty
// text. Ticked items start with a check mark, others with a bullet; a recipe name follows in
// brackets after two spaces.
std::string shoppingListText(const std::vector<ShoppingItem>& items) {
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) out += '\n';
    out += items[i].checked ? "\u2713" : "\u2022";
    out += ' ';
    out += items[i].text;
    if (items[i].recipeName) out += "  [" + *items[i].recipeName + "]";
  }
  return out;
}

// --- Meal plan ----------------------------------------------------------------------

std::string dateKey(const LocalDateTime& day) {
  // The time of day is dropped, so all moments of one day share a key. Meal plan entries store
  // this form and clearWeek() compares it as text.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", day.year, day.month, day.day);
  return buf;
}

LocalDateTime addDays(const LocalDateTime& day, int days) {
  LocalDateTime out;
  // Going through a day number carries over month ends and leap days: 2024-02-28 plus 2 is
  // 2024-03-01. A negative count goes back.
  civilFromDays(daysFromCivil(day.year, day.month, day.day) + days, out.year, out.month, out.day);
  return out;
}

LocalDateTime weekStartFor(const LocalDateTime& moment) {
  // The ISO weekday runs from 1 for Monday to 7 for Sunday. Friday 2025-03-14 is 5, so it goes
  // back 4 days to 2025-03-10; a Monday stays where it is.
  return addDays(moment, -(isoWeekday(moment.year, moment.month, moment.day) - 1));
}

std::vector<MealPlanEntry> MealPlanNotifier::build() { return repo().getMealPlan(); }

void MealPlanNotifier::persist() { repo().setMealPlan(state()); }

// Entries are not compared with those already planned, so the same recipe can stand twice in one
// slot.
void MealPlanNotifier::add(const std::string& recipeId, const LocalDateTime& day, MealSlot slot, int servings) {
  auto next = state();
  next.push_back(MealPlanEntry{"mp-" + std::to_string(container().clock().nowMicros()), recipeId, dateKey(day),
                               slot, servings});
  setState(std::move(next));
  persist();
}

void MealPlanNotifier::remove(const std::string& entryId) {
  auto next = state();
  next.erase(std::remove_if(next.begin(), next.end(), [&](const auto& e) { return e.id == entryId; }), next.end());
  setState(std::move(next));
  persist();
}

void MealPlanNotifier::setServings(const std::string& entryId, int servings) {
  // Keeps the servings from 1 to 24: 0 becomes 1 and 30 becomes 24.
  const int bounded = std::clamp(servings, 1, 24);
  auto next = state();
  for (auto& e : next) {
    if (e.id == entryId) e.servings = bounded;
  }
  setState(std::move(next));
  persist();
}

Removed<MealPlanEntry> MealPlanNotifier::clearWeek(const LocalDateTime& weekStart) {
  std::vector<std::string> keys;
  // Takes seven days from the given one and does not look for the Monday itself; callers pass the
  // result of weekStartFor() for a calendar week. From 2025-03-10 the last key is 2025-03-16.
  for (int i = 0; i < 7; ++i) keys.push_back(dateKey(addDays(weekStart, i)));
  auto next = state();
  auto removed =
      takeOut(next, [&](const auto& e) { return std::find(keys.begin(), keys.end(), e.date) != keys.end(); });
  setState(std::move(next));
  persist();
  return removed;
}

// Compares ids only, so a meal planned again meanwhile for the same recipe and day does not keep
// the removed one out.
void MealPlanNotifier::putBack(const Removed<MealPlanEntry>& removed) {
  if (removed.empty()) return;
  setState(withPutBack(state(), removed, sameId<MealPlanEntry>));
  persist();
}

}  // namespace emberloom
