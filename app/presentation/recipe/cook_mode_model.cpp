/*
 * Walks through a recipe's steps one at a time. Location, step, catalogue, language and theme
 * changes all end in refresh, which rebuilds a complete Shown value and swaps it in with a single
 * signal when something differs. The step list and index live outside that value, because the
 * button states are computed from them directly.
 */
#include "recipe/cook_mode_model.h"

#include <QVariantMap>

#include <algorithm>
#include <optional>

#include "common/qt_text.h"
#include "core/color/contrast.h"
#include "core/quantity.h"
#include "core/router.h"
#include "domain/models/catalog.h"
#include "shell/presentation.h"

namespace emberloom {

namespace {

constexpr Argb kWhite = 0xFFFFFFFF;
constexpr Argb kBlack = 0xFF000000;

// QRgb is laid out as 0xAARRGGBB, like the constants above, so a cast is enough.
Argb argbOf(const QColor& c) { return static_cast<Argb>(c.rgba()); }

}  // namespace

CookModeModel::CookModeModel(QObject* parent) : QObject(parent), ui_(Presentation::current()) {
  // Recipes and steps come from the catalogue, labels from the language, and the accent of a
  // recipe without a category from the theme, so each of them needs a refresh.
  connect(&ui_.app(), &AppController::catalogChanged, this, &CookModeModel::refresh);
  connect(&ui_.messages(), &MessagesBridge::languageChanged, this, &CookModeModel::refresh);
  connect(&ui_.theme(), &ThemeBridge::changed, this, &CookModeModel::refresh);
  // Cook mode is read from a distance: the screen stays on while it is open.
  ui_.desktopServices().keepAwake->hold(QStringLiteral("Cooking a recipe step by step"));
  refresh();
}

// Pairs with the hold taken in the constructor.
CookModeModel::~CookModeModel() { ui_.desktopServices().keepAwake->release(); }

void CookModeModel::setLocation(const QString& location) {
  if (location == location_) return;
  location_ = location;
  index_ = 0;
  emit locationChanged();
  refresh();
}

bool CookModeModel::next() {
  // Also true without steps, so the index then stays at 0.
  if (lastStep()) return false;
  setIndex(index_ + 1);
  return true;
}

bool CookModeModel::prev() {
  if (index_ == 0) return false;
  setIndex(index_ - 1);
  return true;
}

void CookModeModel::setIndex(int index) {
  index_ = index;
  refresh();
}

void CookModeModel::refresh() {
  const AppLocalizations& l = ui_.l10n();
  const Catalog* catalog = ui_.app().catalog();
  // While a catalogue loads (another language), the step shown stays until the new one is
  // there; the page shows the catalogue's spinner meanwhile.
  if (!catalog && shown_.found) return;
  // Without a catalogue this point is reached only when no recipe was being shown; recipe is then
  // null and the empty state is built.
  const RouteMatch match = matchLocation(utf8(location_));
  const Recipe* recipe = catalog && match.route == Route::Cook
                             ? catalog->recipeById(match.pathParam("id").value_or(""))
                             : nullptr;
  const std::optional<RecipeCategory> category =
      recipe ? catalog->category(recipe->category) : std::nullopt;

  // Must come before the clamp, which counts these steps: at index 7, a new list of 5 steps moves
  // the index to 4.
  steps_ = recipe ? recipe->steps : std::vector<std::string>{};
  // A new catalogue (another language) may have another number of steps.
  index_ = std::clamp(index_, 0, std::max(0, stepCount() - 1));

  Shown next;
  next.found = recipe != nullptr;
  next.index = index_;
  if (recipe) {
    next.emoji = category ? qs(category->emoji) : QString();
    next.title = qs(l.cookModeTitle()) + QStringLiteral(" · ") + qs(recipe->name);
  }
  if (!steps_.empty()) {
    const std::string& step = steps_[static_cast<std::size_t>(index_)];
    next.counter = qs(l.stepXofY(index_ + 1, stepCount()));
    // Counts the current step as reached: index 2 of 8 steps gives 3 / 8 = 0.375, and the last
    // step gives 1.
    next.progress = static_cast<double>(index_ + 1) / stepCount();
    next.stepNumber = QString::number(index_ + 1);
    next.stepText = qs(step);
    next.spokenStep = next.counter + QStringLiteral(". ") + next.stepText;
    for (const StepTimer& timer : extractTimers(step)) {
      next.timers.append(QVariantMap{{QStringLiteral("label"), qs(timer.label)},
                                     {QStringLiteral("minutes"), timer.minutes()},
                                     {QStringLiteral("text"), qs(l.timerTitle()) + QStringLiteral(": ") + qs(timer.label)}});
    }
  } else if (recipe) {
    next.stepText = qs(l.cookModeNoSteps());
  }
  next.forwardText = qs(lastStep() ? l.doneCooking() : l.next());

  const Argb accent = category ? category->color : argbOf(ui_.theme().primary());
  const Argb page = category ? category->colorDark : kBlack;
  next.accent = argbColor(accent);
  next.onAccent = argbColor(color::readableOn(accent, kWhite, kBlack));
  next.pageColor = argbColor(page);
  next.softText = argbColor(color::softenedOn(kWhite, 0.7, page));

  // Skipping equal values keeps bindings from running again after a refresh that changed nothing
  // visible.
  if (next == shown_) return;
  shown_ = std::move(next);
  emit shownChanged();
}

}  // namespace emberloom
