// What the Planner tab shows for the week on screen: the title, the seven days with their
// weekday names, calories and meals (sorted breakfast, lunch, dinner, snack), the calories
// chart and whether the week has any meal. The week moves only through previous, next and
// Today; the days follow the meal plan, the catalogue and the language.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "application/providers.h"
#include "application/subscription.h"
#include "core/clock.h"

namespace emberloom {

class Presentation;

class PlannerScreenModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // "Week of March 10, 2025" in the interface language.
  Q_PROPERTY(QString weekTitle READ weekTitle NOTIFY weekChanged)
  // The Monday shown, as a date key ("2025-03-10").
  Q_PROPERTY(QString weekStartKey READ weekStartKey NOTIFY weekChanged)
  // Monday first: {key, name, shortName, calories, caloriesText,
  // entries: [{id, recipeId, name, subtitle, servings}]}. `name` is "—" for a recipe the
  // catalogue lacks; `caloriesText` is empty on a day whose meals have no calories.
  Q_PROPERTY(QVariantList days READ days NOTIFY daysChanged)
  Q_PROPERTY(bool hasEntries READ hasEntries NOTIFY daysChanged)
  // The highest day's calories this week (0 when nothing with calories is planned).
  Q_PROPERTY(int maxCalories READ maxCalories NOTIFY daysChanged)
  // The four meal slots in order: {value, label}.
  Q_PROPERTY(QVariantList mealSlots READ mealSlots NOTIFY daysChanged)

 public:
  explicit PlannerScreenModel(QObject* parent = nullptr);

  QString weekTitle() const { return weekTitle_; }
  QString weekStartKey() const;
  QVariantList days() const { return days_; }
  bool hasEntries() const { return hasEntries_; }
  int maxCalories() const { return maxCalories_; }
  QVariantList mealSlots() const { return mealSlots_; }

  Q_INVOKABLE void previousWeek();
  Q_INVOKABLE void nextWeek();
  // Back to the week that holds today.
  Q_INVOKABLE void thisWeek();

  // Plans the recipe on day `dayIndex` (0 = Monday) of the week shown, in the slot ("breakfast",
  // "lunch", "dinner", "snack"), at the recipe's base servings.
  Q_INVOKABLE void addToDay(int dayIndex, const QString& recipeId, const QString& slot);
  // The row's buttons send the number shown plus or minus one, which for a stored number at
  // an end of int lies outside it: the number comes as a JavaScript number, never wrapped.
  Q_INVOKABLE void setServings(const QString& entryId, double servings);
  Q_INVOKABLE void removeEntry(const QString& entryId);
  // Clears the week shown at once and offers to undo it (`undoOffered`).
  Q_INVOKABLE void clearWeek();
  // Puts back exactly the meals the last "Clear week" removed (once).
  Q_INVOKABLE void undo();
  // Puts the week's ingredient lines on the shopping list, scaled to the planned servings
  // (and in °C in metric), and says so.
  Q_INVOKABLE void buildShoppingList();

 signals:
  void weekChanged();
  void daysChanged();
  void toast(const QString& text, bool replaceShown);
  // Meals were removed: the tab says `text` and offers "Undo" for a few seconds.
  void undoOffered(const QString& text);

 private:
  void setWeek(const LocalDateTime& weekStart);
  void rebuild();

  Presentation& ui_;
  Removed<MealPlanEntry> lastCleared_;
  std::vector<Subscription> watches_;
  LocalDateTime weekStart_;
  QString weekTitle_;
  QVariantList days_;
  bool hasEntries_ = false;
  int maxCalories_ = 0;
  QVariantList mealSlots_;
};

// The catalogue's recipes whose name, in lower case, holds the query in lower case (the
// query as typed, not trimmed), in catalogue order: {id, name, image}.
class RecipePickerModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
  Q_PROPERTY(QVariantList recipes READ recipes NOTIFY recipesChanged)

 public:
  explicit RecipePickerModel(QObject* parent = nullptr);
  QString query() const { return query_; }
  void setQuery(const QString& query);
  QVariantList recipes() const { return recipes_; }

 signals:
  void queryChanged();
  void recipesChanged();

 private:
  void rebuild();

  Presentation& ui_;
  std::vector<Subscription> watches_;
  QString query_;
  QVariantList recipes_;
};

}  // namespace emberloom
