/*
 * Turns a recipe id and a servings number into shared text, a print job or a PDF file. Each action
 * looks the recipe up in the current catalogue, settles the servings, and builds the ingredient
 * lines through shownIngredients, so text and document carry the same amounts. Printing and saving
 * both take their bytes from documentFor, where an empty result means there is nothing to output.
 */
#include "recipe/recipe_actions.h"

#include <QJSEngine>
#include <QPointer>

#include "application/container.h"
#include "application/providers.h"
#include "common/qt_text.h"
#include "core/config.h"
#include "core/quantity.h"
#include "domain/models/catalog.h"
#include "domain/recipe_text.h"
#include "recipe/recipe_pdf.h"
#include "shell/presentation.h"

namespace emberloom {

namespace {

// The recipe of the current catalogue with that id, or nullptr while loading or when none.
const Recipe* findRecipe(const QString& id, std::shared_ptr<const Catalog>& keep) {
  const CatalogState& state = Presentation::current().container().catalogProvider().state();
  if (state.kind != CatalogState::Kind::value || !state.catalog) return nullptr;
  // The returned pointer points into the catalogue, so the caller must hold keep for as long as it
  // uses the recipe, even if the provider moves on to another catalogue.
  keep = state.catalog;
  return keep->recipeById(utf8(id));
}

int servingsOr(const Recipe& recipe, int servings) { return servings > 0 ? servings : recipe.baseServings; }

bool readsMetric() {
  return Presentation::current().container().unitSystemProvider().state() == UnitSystem::metric;
}

}  // namespace

RecipeActions* RecipeActions::create(QQmlEngine*, QJSEngine* engine) {
  // One per engine, owned by it.
  return new RecipeActions(engine);
}

RecipeActions::RecipeActions(QObject* parent) : QObject(parent) {}

std::vector<std::string> RecipeActions::shownIngredients(const Recipe& recipe, int servings, bool metric) {
  // Six servings of a recipe for 4 give a factor of 1.5. A recipe without a positive base cannot
  // be scaled, so its amounts stay as written.
  const double factor = recipe.baseServings > 0 ? static_cast<double>(servings) / recipe.baseServings : 1.0;
  std::vector<std::string> lines;
  lines.reserve(recipe.ingredients.size());
  for (const std::string& line : recipe.ingredients) {
    std::string scaled = scaleText(line, factor);
    // The conversion runs on the scaled line, not on the original one.
    lines.push_back(metric ? toCelsius(scaled) : std::move(scaled));
  }
  return lines;
}

QByteArray RecipeActions::documentFor(const QString& id, int servings) {
  std::shared_ptr<const Catalog> keep;
  const Recipe* recipe = findRecipe(id, keep);
  if (recipe == nullptr) return {};
  const int shown = servingsOr(*recipe, servings);
  return recipePdf(*recipe, shownIngredients(*recipe, shown, readsMetric()), shown,
                   AppConfig::copyrightLine(Presentation::current().container().clock()));
}

void RecipeActions::share(const QString& id, int servings) {
  std::shared_ptr<const Catalog> keep;
  const Recipe* recipe = findRecipe(id, keep);
  if (recipe == nullptr) return;
  const int shown = servingsOr(*recipe, servings);
  // Taken from the held catalogue, so recipe and category belong to the same load.
  const auto category = keep->category(recipe->category);
  const std::string text =
      recipePlainText(*recipe, category ? category->emoji : std::string(), shownIngredients(*recipe, shown, readsMetric()),
                      shown, AppConfig::copyrightLine(Presentation::current().container().clock()));
  Presentation::current().desktopServices().share->shareText(qs(recipe->name), qs(text));
}

bool RecipeActions::print(const QString& id, int servings) {
  const QByteArray pdf = documentFor(id, servings);
  // An empty document never reaches the print service; it takes the same failure path as a print
  // that did not start.
  if (!pdf.isEmpty() && Presentation::current().desktopServices().print->printPdf(pdf, QStringLiteral("Document"))) {
    return true;
  }
  emit failed(qs(Presentation::current().l10n().printError()));
  return false;
}

void RecipeActions::saveAsPdf(const QString& id, int servings) {
  const QByteArray pdf = documentFor(id, servings);
  std::shared_ptr<const Catalog> keep;
  // documentFor gives up its own hold on the catalogue when it returns, so the recipe is looked up
  // again for the file name.
  const Recipe* recipe = findRecipe(id, keep);
  if (pdf.isEmpty() || recipe == nullptr) {
    // The message is for display, while the second signal tells listeners that it was the PDF that
    // failed.
    emit failed(qs(Presentation::current().l10n().fileSaveError()));
    emit pdfSaveFailed();
    return;
  }
  Presentation& ui = Presentation::current();
  // The window's snack bar names the file written, or says it could not be.
  ui.desktop().saveFile(qs(ui.l10n().saveAsPdf()), withoutEmoji(qs(recipe->name)) + QStringLiteral(".pdf"),
                        QStringLiteral("PDF (*.pdf)"), pdf);
}

void RecipeActions::pickCollections(const QString& id) { emit collectionPickerRequested(id); }

}  // namespace emberloom
