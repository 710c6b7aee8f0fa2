// The notifiers of the user's data: preferences and per-recipe marks, collections, the
// shopping list and the meal plan. Each operation copies the current value, changes the
// copy, makes it the cell's value and writes it through the store without waiting.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "application/state.h"
#include "core/clock.h"
#include "domain/models/user_data.h"

namespace emberloom {

class FavoritesNotifier final : public Notifier<IdSet> {
 public:
  using Notifier::Notifier;
  void toggle(const std::string& recipeId);
  bool contains(const std::string& recipeId);

 protected:
  IdSet build() override;
};

class RatingsNotifier final : public Notifier<OrderedMap<int>> {
 public:
  using Notifier::Notifier;
  void rate(const std::string& recipeId, int stars);

 protected:
  OrderedMap<int> build() override;
};

class NotesNotifier final : public Notifier<OrderedMap<std::string>> {
 public:
  using Notifier::Notifier;
  void save(const std::string& recipeId, const std::string& text);

 protected:
  OrderedMap<std::string> build() override;
};

class ServingsOverrideNotifier final : public Notifier<OrderedMap<int>> {
 public:
  using Notifier::Notifier;
  void set(const std::string& recipeId, int servings);

 protected:
  OrderedMap<int> build() override;
};

class UnitSystemNotifier final : public Notifier<UnitSystem> {
 public:
  using Notifier::Notifier;
  void set(UnitSystem units);

 protected:
  UnitSystem build() override;
};

class ThemeModeNotifier final : public Notifier<ThemeMode> {
 public:
  using Notifier::Notifier;
  void set(ThemeMode mode);

 protected:
  ThemeMode build() override;
};

// The chosen language code ("de"), or none to follow the device.
class LocaleNotifier final : public Notifier<std::optional<std::string>> {
 public:
  using Notifier::Notifier;
  void set(const std::optional<std::string>& languageCode);

 protected:
  std::optional<std::string> build() override;
};

class WelcomeSeenNotifier final : public Notifier<bool> {
 public:
  using Notifier::Notifier;
  void markSeen();

 protected:
  bool build() override;
};

// What an operation took out of a list: each element with the position it had, in order,
// so that "Undo" can put exactly those elements back where they were.
template <class T>
using Removed = std::vector<std::pair<std::size_t, T>>;

class CollectionsNotifier final : public Notifier<std::vector<RecipeCollection>> {
 public:
  using Notifier::Notifier;
  void create(const std::string& name);
  Removed<RecipeCollection> remove(const std::string& collectionId);  // "delete" in the program's words
  // Puts removed collections back at their places; one whose id is there again stays out.
  void putBack(const Removed<RecipeCollection>& removed);
  void toggleRecipe(const std::string& collectionId, const std::string& recipeId);

 protected:
  std::vector<RecipeCollection> build() override;

 private:
  void persist();
};

class ShoppingListNotifier final : public Notifier<std::vector<ShoppingItem>> {
 public:
  using Notifier::Notifier;
  bool addItem(const std::string& text, const std::optional<std::string>& recipeName);
  int addAll(const std::vector<std::string>& texts, const std::optional<std::string>& recipeName);
  void toggle(const std::string& itemId);
  void remove(const std::string& itemId);
  Removed<ShoppingItem> clear();
  Removed<ShoppingItem> clearChecked();
  // Puts removed items back at their places; one whose id or line is there again stays out.
  void putBack(const Removed<ShoppingItem>& removed);
  // Items not yet ticked off; the app bar's badge shows this number.
  int uncheckedCount();

 protected:
  std::vector<ShoppingItem> build() override;

 private:
  std::string makeId(std::size_t index);
  void persist();
};

class MealPlanNotifier final : public Notifier<std::vector<MealPlanEntry>> {
 public:
  using Notifier::Notifier;
  void add(const std::string& recipeId, const LocalDateTime& day, MealSlot slot, int servings);
  void remove(const std::string& entryId);
  void setServings(const std::string& entryId, int servings);
  Removed<MealPlanEntry> clearWeek(const LocalDateTime& weekStart);
  // Puts removed meals back at their places; one whose id is there again stays out.
  void putBack(const Removed<MealPlanEntry>& removed);

 protected:
  std::vector<MealPlanEntry> build() override;

 private:
  void persist();
};

// "YYYY-MM-DD" of a local date, the year zero-padded to four digits.
std::string dateKey(const LocalDateTime& day);
// Local midnight of the Monday of the week that holds the moment.
LocalDateTime weekStartFor(const LocalDateTime& moment);
// The day `days` calendar days after the given one, at local midnight.
LocalDateTime addDays(const LocalDateTime& day, int days);

// The shopping list as plain text, one line per item in stored order.
std::string shoppingListText(const std::vector<ShoppingItem>& items);

}  // namespace emberloom
