/*
 * Prepares everything the recipe page displays and carries out its buttons. Catalogue, favourites,
 * ratings, notes, units, servings, language and theme are watched, and a change in one of them
 * runs rebuild, which derives all values anew and signals only those that differ. User actions
 * such as setServings or toggleFavorite write to the providers rather than to the page's fields,
 * so the new state comes back through the same watches. The note being typed is the exception: it
 * is kept in the model itself until it is saved.
 */
#include "recipe/recipe_page_model.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cmath>

#include "application/container.h"
#include "common/qt_text.h"
#include "core/color/hct.h"
#include "core/config.h"
#include "core/l10n_helpers.h"
#include "core/quantity.h"
#include "core/router.h"
#include "core/unicode_text.h"
#include "domain/models/catalog.h"
#include "domain/recipe_text.h"
#include "l10n/labels.h"
#include "shell/presentation.h"

namespace emberloom {

namespace {

// The servings offered as segments. Other numbers are still valid servings; they just leave no
// segment selected.
constexpr std::array<int, 3> kServingsChoices{2, 4, 6};

// A number with exactly one decimal, "4.6", the same in every locale.
std::string oneDecimal(double value) {
  // For example, 4.56 becomes "4.6". A value too long for the buffer makes to_chars report an
  // error, and the text falls back to "0.0".
  std::array<char, 64> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("0.0");
}

// Relative luminance, from 0 for black to 1 for white. The sRGB channels are made linear first,
// because the weights apply to light and not to stored values.
double luminance(const QColor& c) {
  const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
  // The lighter colour goes on top, so the order of the arguments does not matter. White against
  // black gives 1.05 / 0.05 = 21, and equal colours give 1.
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour with its hue and chroma kept and its tone moved away from the backgrounds
// until it reads at 4.5:1 on each of them.
QColor readableOn(const QColor& color, const QColor& first, const QColor& second, bool darkBackground) {
  const color::Hct hct = color::hctFromArgb(static_cast<Argb>(color.rgba()));
  QColor out = color;
  // Tones rise on a dark background and fall on a light one, a step of 1 at a time. The colour's
  // own tone is tried first, so one that already reads well keeps it. If no tone reaches 4.5 on
  // both backgrounds, the last one tried is returned.
  for (double tone = hct.tone; tone >= 0 && tone <= 100; tone += darkBackground ? 1 : -1) {
    out = QColor::fromRgba(color::argbFromHct(hct.hue, hct.chroma, tone));
    if (contrast(out, first) >= 4.5 && contrast(out, second) >= 4.5) break;
  }
  return out;
}

bool blank(const std::string& text) { return unicode::trimWhiteSpace(text).empty(); }

QStringList texts(const std::vector<std::string>& items) {
  QStringList out;
  out.reserve(static_cast<qsizetype>(items.size()));
  for (const auto& item : items) out << qs(item);
  return out;
}

// The shape of the items depends on the kind: value and label maps for "nutrition", label and text
// maps for "storage", plain strings for "chips" and "bullets".
QVariantMap card(const char* kind, const std::string& title, QVariantList items, const std::string& trailing = {}) {
  return {{QStringLiteral("kind"), QString::fromLatin1(kind)},
          {QStringLiteral("title"), qs(title)},
          {QStringLiteral("trailing"), qs(trailing)},
          {QStringLiteral("items"), items}};
}

// Same conversion as texts, but into the list type that card takes.
QVariantList list(const std::vector<std::string>& items) {
  QVariantList out;
  for (const auto& item : items) out << qs(item);
  return out;
}

}  // namespace

RecipePageModel::RecipePageModel(QObject* parent) : QObject(parent), ui_(Presentation::current()) {
  Container& c = ui_.container();
  // Every provider runs the same full rebuild. That stays cheap for the page, because update drops
  // values that did not change.
  const auto again = [this] { rebuild(); };
  watches_.emplace_back(c.catalogProvider(), again);
  watches_.emplace_back(c.favoritesProvider(), again);
  watches_.emplace_back(c.ratingsProvider(), again);
  watches_.emplace_back(c.notesProvider(), again);
  watches_.emplace_back(c.unitSystemProvider(), again);
  watches_.emplace_back(c.servingsOverrideProvider(), again);
  connect(&ui_.messages(), &MessagesBridge::languageChanged, this, &RecipePageModel::rebuild);
  // Without a category the accent is the theme's primary colour.
  connect(&ui_.theme(), &ThemeBridge::changed, this, &RecipePageModel::rebuild);
}

RecipePageModel::~RecipePageModel() = default;

void RecipePageModel::setRecipeId(const QString& id) {
  if (id == recipeId_) return;
  recipeId_ = id;
  // Words typed for another recipe are not this one's note.
  draftTyped_ = false;
  // Cleared before recipeIdChanged goes out, so its handlers no longer find the old text in the
  // draft.
  noteDraft_.clear();
  emit recipeIdChanged();
  rebuild();
}

// The pointer belongs to the catalogue held by the provider's state. Use it within the current
// call and look it up again later instead of storing it, since a reload can replace the catalogue.
const Recipe* RecipePageModel::recipe() const {
  const CatalogState& state = ui_.container().catalogProvider().state();
  if (state.kind != CatalogState::Kind::value || !state.catalog) return nullptr;
  return state.catalog->recipeById(utf8(recipeId_));
}

// The ingredient lines as the page shows them: scaled when the servings differ from the
// recipe's own, then with Celsius temperatures in metric. The shopping list, the shared
// text and the printout take the same lines.
std::vector<std::string> RecipePageModel::shownLines() const {
  const Recipe* r = recipe();
  if (r == nullptr) return {};
  Container& c = ui_.container();
  // Uses the servings_ field, so rebuild has to update that before it asks for lines. With
  // servings_ at 6 and a recipe for 4 the factor is 1.5.
  const double factor = static_cast<double>(servings_) / static_cast<double>(r->baseServings);
  const bool metric = c.unitSystemProvider().state() == UnitSystem::metric;
  std::vector<std::string> lines;
  lines.reserve(r->ingredients.size());
  for (const auto& line : r->ingredients) {
    // At the recipe's own servings the quotient is exactly 1.0, and the line keeps the wording it
    // was written with.
    std::string shown = factor != 1.0 ? scaleText(line, factor) : line;
    if (metric) shown = toCelsius(shown);
    lines.push_back(std::move(shown));
  }
  return lines;
}

namespace {

// Replaces a value and emits its signal only when it really changed.
template <class T, class Signal>
void update(RecipePageModel* model, T& field, T value, Signal signal) {
  if (field == value) return;
  // The field is set before the signal, so a handler reading the property gets the new value.
  field = std::move(value);
  emit(model->*signal)();
}

}  // namespace

// Works in two halves: first everything is computed into locals, then the fields are updated one
// after another. Each update signals at once, so a handler of an early signal can still read old
// values in fields further down.
void RecipePageModel::rebuild() {
  const Recipe* r = recipe();
  Container& c = ui_.container();
  const AppLocalizations& l = ui_.l10n();
  const QLocale locale(ui_.messages().language());

  const std::string id = utf8(recipeId_);
  // Stands in when there is no recipe, so the code below can read members without testing the
  // pointer. Values that would still show something for an empty recipe test r themselves.
  const Recipe empty;
  const Recipe& recipe = r ? *r : empty;
  const auto category = r ? RecipeCategory::find(recipe.category) : std::nullopt;
  const QColor primary = ui_.theme().primary();

  // A null result means that the user has chosen nothing for this recipe, and its own number of
  // servings applies.
  const int* chosen = lookup(c.servingsOverrideProvider().state(), id);
  const int servings = chosen ? *chosen : recipe.baseServings;
  const bool metric = c.unitSystemProvider().state() == UnitSystem::metric;
  const int* rated = lookup(c.ratingsProvider().state(), id);
  const int stars = rated ? *rated : 0;
  const std::string* noted = lookup(c.notesProvider().state(), id);
  const bool favorite = r != nullptr && c.favoritesProvider().contains(id);

  // The lines follow the servings, so those are set first.
  update(this, servings_, r ? servings : 0, &RecipePageModel::servingsChanged);

  QString temperature;
  // Celsius is used only in metric and only if the recipe has it. A metric reader of a recipe with
  // just 350 in tempF therefore sees "350°F", and the label serves when neither number applies.
  if (metric && recipe.tempC) temperature = QString::number(*recipe.tempC) + QStringLiteral("°C");
  else if (recipe.tempF) temperature = QString::number(*recipe.tempF) + QStringLiteral("°F");
  else temperature = qs(recipe.tempLabel);

  QString categoryLine = qs(recipe.cookingMethod);
  if (category) {
    // Upper-casing goes through the locale of the interface language, because capital letters
    // differ between languages.
    categoryLine = qs(category->emoji) + QLatin1Char(' ') + locale.toUpper(qs(categoryLabel(l, category->id))) +
                   QStringLiteral("  \u00B7  ") + categoryLine;
  }

  QVariantList pills;
  const auto pill = [&pills](const char* icon, const QString& text) {
    pills << QVariantMap{{QStringLiteral("icon"), QString::fromLatin1(icon)}, {QStringLiteral("text"), text}};
  };
  if (r) {
    pill("schedule", qs(recipe.timeLabel));
    pill("local_fire_department", qs(recipe.cookingMethod));
    pill("speed", qs(difficultyLabel(l, recipe.difficulty)));
    if (recipe.calories >= 1) pill("restaurant", qs(l.caloriesShort(recipe.calories)));
  }

  QVariantList options;
  // Stays -1 unless the servings match a choice: 4 servings select index 1, while 3 servings
  // select none.
  int selected = -1;
  for (std::size_t i = 0; i < kServingsChoices.size(); ++i) {
    const int value = kServingsChoices[i];
    if (r && value == servings) selected = static_cast<int>(i);
    options << QVariantMap{{QStringLiteral("value"), value},
                           {QStringLiteral("label"), QStringLiteral("\U0001F465 ") + QString::number(value)},
                           {QStringLiteral("spoken"), qs(l.servesN(value))}};
  }

  QVariantList steps;
  for (std::size_t i = 0; i < recipe.steps.size(); ++i) {
    QVariantList timers;
    // The spoken text adds the step's position, since two steps can have timers with the same
    // label and a listener could not tell them apart. Positions count from 1, so i = 2 of 8 steps
    // is spoken as step 3 of 8.
    for (const StepTimer& t : extractTimers(recipe.steps[i])) {
      timers << QVariantMap{{QStringLiteral("label"), qs(t.label)},
                            {QStringLiteral("minutes"), t.minutes()},
                            {QStringLiteral("spoken"), qs(l.timerTitle()) + QStringLiteral(": ") + qs(t.label) +
                                                           QStringLiteral(" (") +
                                                           qs(l.stepXofY(static_cast<std::int64_t>(i + 1),
                                                                         static_cast<std::int64_t>(recipe.steps.size()))) +
                                                           QLatin1Char(')')}};
    }
    steps << QVariantMap{{QStringLiteral("number"), static_cast<int>(i + 1)},
                         {QStringLiteral("text"), qs(recipe.steps[i])},
                         {QStringLiteral("timers"), timers}};
  }

  // The order of the blocks below is the order of the cards, and a section the recipe has no
  // content for adds no card.
  QVariantList cards;
  if (recipe.calories > 0) {
    const auto macro = [](const std::string& value, const std::string& label) {
      return QVariantMap{{QStringLiteral("value"), qs(value)}, {QStringLiteral("label"), qs(label)}};
    };
    // These amounts are per serving, as the trailing text says, so they are not scaled with the
    // chosen servings.
    cards << card("nutrition", l.nutrition(),
                  {macro(formatInteger(recipe.calories), l.nutritionCalories()),
                   macro(formatInteger(recipe.proteinG) + "g", l.nutritionProtein()),
                   macro(formatInteger(recipe.carbsG) + "g", l.nutritionCarbs()),
                   macro(formatInteger(recipe.fatG) + "g", l.nutritionFat())},
                  l.perServing());
  }
  if (!recipe.storage.empty() || !recipe.freezing.empty() || !recipe.reheating.empty()) {
    QVariantList paragraphs;
    const auto paragraph = [&paragraphs](const std::string& label, const std::string& text) {
      // Text of nothing but white space is left out, so no label stands without a paragraph.
      if (!blank(text)) paragraphs << QVariantMap{{QStringLiteral("label"), qs(label)}, {QStringLiteral("text"), qs(text)}};
    };
    paragraph(l.storageLabel(), recipe.storage);
    paragraph(l.freezingLabel(), recipe.freezing);
    paragraph(l.reheatingLabel(), recipe.reheating);
    cards << card("storage", l.storageAndReheating(), paragraphs);
  }
  if (!recipe.sauceRecommendations.empty()) cards << card("chips", l.sauceRecommendations(), list(recipe.sauceRecommendations));
  if (!recipe.chefTips.empty()) cards << card("bullets", l.chefTips(), list(recipe.chefTips));
  if (!recipe.variations.empty()) cards << card("bullets", l.variationsTitle(), list(recipe.variations));
  if (!recipe.commonMistakes.empty()) cards << card("bullets", l.commonMistakes(), list(recipe.commonMistakes));

  QVariantList starList;
  // Star numbers run from 1 to 5, the same range pressStar accepts; 0 is kept for "not rated".
  for (int k = 1; k <= 5; ++k) {
    starList << QVariantMap{{QStringLiteral("number"), k},
                            {QStringLiteral("name"), qs(l.rateThisRecipe()) + QLatin1Char(' ') + QString::number(k)}};
  }

  update(this, found_, r != nullptr, &RecipePageModel::foundChanged);
  update(this, name_, qs(recipe.name), &RecipePageModel::nameChanged);
  update(this, image_, r ? ui_.pictures().pictureUrl(recipe.image) : QUrl(), &RecipePageModel::imageChanged);
  // The header takes the category's dark colour and the accent its normal one. Without a category
  // both fall back to the theme's primary colour.
  update(this, headerColor_, category ? argbColor(category->colorDark) : primary, &RecipePageModel::headerColorChanged);
  const QColor accent = category ? argbColor(category->color) : primary;
  update(this, accentColor_, accent, &RecipePageModel::accentColorChanged);
  // Accent-coloured text has to read on the page as well as on the raised surface, so both are
  // passed. They change with the theme, which is one more reason to rebuild on a theme change.
  update(this, accentText_,
         readableOn(accent, ui_.theme().page(), ui_.theme().colors()->surfaceContainerLow(), ui_.theme().dark()),
         &RecipePageModel::accentTextChanged);
  update(this, categoryLine_, r ? categoryLine : QString(), &RecipePageModel::categoryLineChanged);
  update(this, description_, qs(recipe.description), &RecipePageModel::descriptionChanged);
  update(this, pills_, pills, &RecipePageModel::pillsChanged);
  update(this, temperatureText_, r ? temperature : QString(), &RecipePageModel::temperatureTextChanged);
  update(this, metric_, metric, &RecipePageModel::metricChanged);
  update(this, servingsOptions_, options, &RecipePageModel::servingsOptionsChanged);
  update(this, selectedSegment_, selected, &RecipePageModel::selectedSegmentChanged);
  update(this, ingredientsTitle_, r ? qs(l.ingredientsServesN(servings)) : QString(), &RecipePageModel::ingredientsTitleChanged);
  update(this, ingredients_, texts(shownLines()), &RecipePageModel::ingredientsChanged);
  update(this, steps_, steps, &RecipePageModel::stepsChanged);
  update(this, extraCards_, cards, &RecipePageModel::extraCardsChanged);
  // Without any ratings the text stays empty instead of showing an average of nothing.
  update(this, communityText_,
         recipe.ratingCount > 0 ? qs(l.communityRating(oneDecimal(recipe.rating), recipe.ratingCount)) : QString(),
         &RecipePageModel::communityTextChanged);
  update(this, userStars_, stars, &RecipePageModel::userStarsChanged);
  update(this, stars_, starList, &RecipePageModel::starsChanged);
  // Replacing the saved note can also change what noteDraft() returns. The draft is read before
  // and after the update, and its signal is sent only if the visible text really moved.
  const QString shownDraft = noteDraft();
  update(this, note_, noted ? qs(*noted) : QString(), &RecipePageModel::noteChanged);
  if (noteDraft() != shownDraft) emit noteDraftChanged();
  update(this, favorite_, favorite, &RecipePageModel::favoriteChanged);
  update(this, favoriteTip_, qs(favorite ? l.removeFromFavorites() : l.saveToFavorites()), &RecipePageModel::favoriteTipChanged);
  update(this, favoriteLabel_, qs(favorite ? l.savedShort() : l.save()), &RecipePageModel::favoriteLabelChanged);
  // The path carries the servings, so it changes with them as well as with the recipe.
  update(this, cookLocation_, r ? qs(cookPath(id, servings)) : QString(), &RecipePageModel::cookLocationChanged);
}

QString RecipePageModel::recipeName() const {
  const Recipe* r = recipe();
  return r ? qs(r->name) : QString();
}

void RecipePageModel::setServings(int servings) {
  // Any number from 1 up is accepted, not just the offered choices. The servings_ field is left
  // alone here; it follows when the provider's change triggers rebuild.
  if (recipe() == nullptr || servings < 1) return;
  ui_.container().servingsOverrideProvider().set(utf8(recipeId_), servings);
}

void RecipePageModel::toggleUnits() {
  UnitSystemNotifier& units = ui_.container().unitSystemProvider();
  // Applies to the whole app's unit setting, not to this recipe, so it needs no recipe to be
  // loaded.
  units.set(units.state() == UnitSystem::metric ? UnitSystem::us : UnitSystem::metric);
}

void RecipePageModel::toggleFavorite() {
  if (recipe() == nullptr) return;
  ui_.container().favoritesProvider().toggle(utf8(recipeId_));
}

void RecipePageModel::pressStar(int stars) {
  if (recipe() == nullptr || stars < 1 || stars > 5) return;
  // Pressing the star that is already the rating sends 0. With 4 stars set, pressing 4 sends 0 and
  // pressing 2 sends 2.
  ui_.container().ratingsProvider().rate(utf8(recipeId_), stars == userStars_ ? 0 : stars);
}

void RecipePageModel::setNoteDraft(const QString& text) {
  // The flag separates a draft emptied by the user from no draft at all, so an empty text can
  // still be the first thing recorded.
  if (draftTyped_ && text == noteDraft_) return;
  const QString shown = noteDraft();
  draftTyped_ = true;
  noteDraft_ = text;
  // Typing that ends up at the text already shown marks the draft as typed but sends no signal.
  if (text != shown) emit noteDraftChanged();
}

void RecipePageModel::saveNote(const QString& text) {
  if (recipe() == nullptr) return;
  // Stores the text passed in, not noteDraft_, and leaves the draft as it is.
  ui_.container().notesProvider().save(utf8(recipeId_), utf8(text));
  emit toast(qs(ui_.l10n().actionSave()), false);
}

void RecipePageModel::addIngredient(int index) {
  const Recipe* r = recipe();
  const std::vector<std::string> lines = shownLines();
  // The index is checked against the very list it is used on, so a number left over from a longer
  // recipe is ignored.
  if (r == nullptr || index < 0 || index >= static_cast<int>(lines.size())) return;
  // The line is added as shown, with scaled amounts and converted temperatures, along with the
  // recipe's name. The result only decides which message appears.
  const bool added = ui_.container().shoppingListProvider().addItem(lines[static_cast<std::size_t>(index)], r->name);
  const AppLocalizations& l = ui_.l10n();
  emit toast(qs(added ? l.addedToList() : l.alreadyInList()), true);
}

void RecipePageModel::addAllIngredients() {
  const Recipe* r = recipe();
  if (r == nullptr) return;
  // The message gives the count returned by the list, not the number of lines offered.
  const int added = ui_.container().shoppingListProvider().addAll(shownLines(), r->name);
  emit toast(qs(ui_.l10n().addedNItems(added)), true);
}

QString RecipePageModel::plainText() const {
  const Recipe* r = recipe();
  if (r == nullptr) return {};
  const auto category = RecipeCategory::find(r->category);
  // shownLines scales by servings_ too, so the stated servings and the amounts agree.
  return qs(recipePlainText(*r, category ? category->emoji : std::string(), shownLines(), servings_,
                            AppConfig::copyrightLine(ui_.container().clock())));
}

void RecipePageModel::share() {
  if (recipe() == nullptr) return;
  // Without a share service the press does nothing.
  if (ShareService* sheet = ui_.desktopServices().share.get()) sheet->shareText(recipeName(), plainText());
}

void RecipePageModel::printFinished(bool ok) {
  // A successful print needs no message; only a failure is announced.
  if (!ok) emit toast(qs(ui_.l10n().printError()), true);
}

}  // namespace emberloom
