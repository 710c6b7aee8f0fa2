/*
 * Works out the recipe list, header, empty state and category chips of the home and search
 * screens. A change of a watched cell or of the language leads to rebuild, which picks the recipes
 * through select, hands them to the list model and then lets the subclass's describe set the
 * texts. The query lives in a container cell that each screen names, so typing reaches the list
 * through the cell's watch and not by a direct call. The base constructor cannot reach the
 * subclass's overrides, which is why the first build is put off until the object is complete.
 */
#include "catalog/catalog_screens.h"

#include <QTimer>

#include "application/container.h"
#include "common/qt_text.h"
#include "core/theme.h"
#include "core/l10n_helpers.h"
#include "domain/filtering.h"
#include "l10n/labels.h"
#include "shell/presentation.h"

namespace emberloom {

// --- Shared -------------------------------------------------------------------------

CatalogScreenModel::CatalogScreenModel(QObject* parent)
    : QObject(parent), ui_(Presentation::current()), recipes_(new RecipeListModel(ui_, this)) {
  watchCell(ui_.container().catalogProvider());
  connect(&ui_.messages(), &MessagesBridge::languageChanged, this, &CatalogScreenModel::rebuild);
  // The subclass is complete once the event loop runs; build then (or on first use).
  QTimer::singleShot(0, this, [this] {
    // Skipped when componentComplete or a changed cell has already built the list. A model made
    // from C++ gets no componentComplete and relies on this call.
    if (!started_) rebuild();
  });
}

void CatalogScreenModel::componentComplete() {
  if (!started_) rebuild();
}

Container& CatalogScreenModel::container() { return ui_.container(); }

void CatalogScreenModel::watchCell(Watchable& cell) { watches_.emplace_back(cell, [this] { rebuild(); }); }

QString CatalogScreenModel::query() const {
  // The cast is there because queryCell is not const while a property getter is; the cell is only
  // read.
  return qs(const_cast<CatalogScreenModel*>(this)->queryCell().value());
}

void CatalogScreenModel::setQuery(const QString& query) {
  const std::string text = utf8(query);
  // Text equal to what the cell holds neither sets it nor signals, so a field that writes back
  // what it was just given stops here.
  if (queryCell().value() == text) return;
  queryCell().set(text);
  emit queryChanged();
}

void CatalogScreenModel::setTexts(QString header, bool showEmpty, QString emptyMessage) {
  // The three properties share one signal: it goes out when at least one of them differs, and a
  // rebuild that leaves all three alike stays silent.
  if (header == headerText_ && showEmpty == showEmpty_ && emptyMessage == emptyMessage_) return;
  headerText_ = std::move(header);
  showEmpty_ = showEmpty;
  emptyMessage_ = std::move(emptyMessage);
  emit shownChanged();
}

std::vector<const Recipe*> CatalogScreenModel::select(const Catalog& catalog) {
  return filter_.filter(catalog.recipes(), catalog.searchIndex(), categorySelector(), queryCell().value());
}

void CatalogScreenModel::rebuild() {
  // Set before the catalogue is looked at, so a call that returns early below still counts as the
  // first build and the deferred one does not repeat it.
  started_ = true;
  const CatalogState& s = ui_.container().catalogProvider().state();
  if (s.kind != CatalogState::Kind::value) {
    // Both lists drop their recipes while there is no catalogue to back them. describe needs a
    // catalogue and is not run, so before the first one arrives showEmpty keeps its initial false
    // and no empty message appears.
    shown_.clear();
    recipes_->setRecipes(nullptr, {});
    return;
  }
  // shown_ holds bare pointers into the catalogue. They stay valid after this method returns
  // because the list model takes a share of the catalogue in the next step; surprise follows them
  // later.
  shown_ = select(*s.catalog);
  recipes_->setRecipes(s.catalog, shown_);
  describe(*s.catalog, shown_);
}

// --- Home ---------------------------------------------------------------------------

HomeScreenModel::HomeScreenModel(QObject* parent) : CatalogScreenModel(parent) {
  // The chosen "All" chip takes its colours from the theme.
  connect(&ui().app(), &AppController::themeChanged, this, [this] { rebuild(); });
  // These join the base's watch on the catalogue, so a new query or category rebuilds the list,
  // the header and the chips in one go.
  watchCell(container().homeQueryProvider());
  watchCell(container().activeCategoryProvider());
}

Cell<std::string>& HomeScreenModel::queryCell() { return container().homeQueryProvider(); }

std::string HomeScreenModel::categorySelector() const {
  return const_cast<HomeScreenModel*>(this)->container().activeCategoryProvider().value();
}

QString HomeScreenModel::activeCategory() const { return qs(categorySelector()); }

void HomeScreenModel::setActiveCategory(const QString& id) {
  const std::string value = utf8(id);
  if (categorySelector() == value) return;
  container().activeCategoryProvider().set(value);
  emit activeCategoryChanged();
}

QString HomeScreenModel::surprise() const {
  const auto& list = shown();
  // A negative index means there is nothing to pick from, and becomes the empty id.
  const int index = surpriseIndex(static_cast<int>(list.size()), const_cast<HomeScreenModel*>(this)->container().clock());
  return index < 0 ? QString() : qs(list[static_cast<std::size_t>(index)]->id);
}

void HomeScreenModel::describe(const Catalog& catalog, const std::vector<const Recipe*>& shown) {
  const AppLocalizations& l = ui().l10n();
  const std::string active = categorySelector();
  const std::string& query = container().homeQueryProvider().value();
  // The header counts what is shown whenever a category or any typed text (even spaces)
  // narrows the view.
  const bool narrowed = active != "all" || !query.empty();
  const QString header = narrowed ? qs(l.recipeCount(static_cast<std::int64_t>(shown.size()))) : qs(l.sectionAllRecipes());
  setTexts(header, shown.empty(), qs(l.emptyStateNoMatch()));

  // The chosen "All" chip is near-black with white text; on the dark theme's near-black
  // page that would not show, so there it takes the inverse surface and its text colour.
  const bool dark = ui().app().dark();
  const ThemeData theme = dark ? AppTheme::dark() : AppTheme::light();
  const QColor allColor = dark ? argbColor(theme.colorScheme.inverseSurface) : QColor(0xFF1A1A1A);
  const QColor allText = dark ? argbColor(theme.colorScheme.inverseOnSurface) : QColor(Qt::white);
  QVariantList chips;
  // Index 0 is the "All" chip. It remains the answer when the active category is "all" and also
  // when it matches no category of the catalogue.
  int selected = 0;
  chips.append(QVariantMap{{QStringLiteral("id"), QStringLiteral("all")},
                           {QStringLiteral("label"), qs(l.chipAll() + " · " + formatInteger(static_cast<std::int64_t>(catalog.recipes().size())))},
                           {QStringLiteral("emoji"), QString()},
                           {QStringLiteral("color"), allColor},
                           {QStringLiteral("textColor"), allText},
                           {QStringLiteral("selected"), active == "all"}});
  for (const RecipeCategory& c : catalog.categories()) {
    // Read before the append, so the size is the index this chip is about to take: with "All" at
    // 0, the third category gets 3.
    if (active == c.id) selected = static_cast<int>(chips.size());
    chips.append(QVariantMap{{QStringLiteral("id"), qs(c.id)},
                             {QStringLiteral("label"), qs(categoryLabel(l, c.id) + " · " + formatInteger(c.count))},
                             {QStringLiteral("emoji"), qs(c.emoji)},
                             {QStringLiteral("color"), argbColor(c.color)},
                             {QStringLiteral("textColor"), QColor(Qt::white)},
                             {QStringLiteral("selected"), active == c.id}});
  }
  selectedChip_ = selected;
  // selectedChip has no signal of its own: a new choice also flips the "selected" flags inside the
  // maps, so comparing the chips catches it. The counts on the labels come from the catalogue and
  // not from the matches, so typing a query leaves the chips equal and QML is not told to redo
  // them.
  if (chips != chips_) {
    chips_ = chips;
    emit chipsChanged();
  }
}

// --- Search -------------------------------------------------------------------------

SearchScreenModel::SearchScreenModel(QObject* parent) : CatalogScreenModel(parent) {
  watchCell(container().searchQueryProvider());
}

// Search has its own query cell and keeps the base's "all" category, so neither the text nor the
// category chosen on the home screen narrows it.
Cell<std::string>& SearchScreenModel::queryCell() { return container().searchQueryProvider(); }

void SearchScreenModel::describe(const Catalog&, const std::vector<const Recipe*>& shown) {
  const AppLocalizations& l = ui().l10n();
  // Text that normalises to nothing counts as no query here, whereas home tests the raw text. The
  // header then stays the general one and the empty message is held back even if the list is
  // empty.
  const bool realQuery = !normaliseQuery(container().searchQueryProvider().value()).empty();
  const QString header = realQuery ? qs(l.matchesCount(static_cast<std::int64_t>(shown.size()))) : qs(l.searchResults());
  setTexts(header, realQuery && shown.empty(), qs(l.emptyStateNoMatch()));
}

}  // namespace emberloom
