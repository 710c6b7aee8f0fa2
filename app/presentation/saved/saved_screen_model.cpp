/*
 * Turns the shared cells for favourites, collections, the shopping list and the chosen segment
 * into values a page can bind to. In the tab model, operations on stored data write to a cell; the
 * cell's subscription then rebuilds the affected lists from scratch, and their change signal goes
 * out only when the result differs. The expanded state and the pending undo live in the model
 * itself. A deletion or clearing hands back what it took, and that waits in a single undo slot
 * until it is used or replaced.
 */
#include "saved/saved_screen_model.h"

#include <QLocale>

#include <string>
#include <unordered_set>
#include <utility>

#include "application/container.h"
#include "application/providers.h"
#include "common/qt_text.h"
#include "shell/presentation.h"

namespace emberloom {

namespace {

// Stores and signals only a real change, and stores first, so that a slot reading the property
// sees the new value. The class to cast to is derived from the type of the signal pointer; model
// must really be an object of that class.
template <class T, class Signal>
void update(QObject* model, T& field, T value, Signal signal) {
  if (field == value) return;
  field = std::move(value);
  emit(static_cast<typename QtPrivate::FunctionPointer<Signal>::Object*>(model)->*signal)();
}

const QString kFavorites = QStringLiteral("favorites");
const QString kCollections = QStringLiteral("collections");
const QString kShopping = QStringLiteral("shopping");

}  // namespace

// --- Favourites -----------------------------------------------------------------------

FavoritesModel::FavoritesModel(QObject* parent) : CatalogScreenModel(parent) {
  // The selection depends on this cell as well as on the catalogue, so it needs its own watch.
  watchCell(container().favoritesProvider());
}

// Walks the catalogue, not the saved ids: this gives the catalogue's order and drops saved ids
// without a recipe there. The hash set keeps each membership test cheap.
std::vector<const Recipe*> FavoritesModel::select(const Catalog& catalog) {
  const IdSet& saved = container().favoritesProvider().state();
  const std::unordered_set<std::string> favorites(saved.begin(), saved.end());
  std::vector<const Recipe*> shown;
  for (const Recipe& recipe : catalog.recipes()) {
    if (favorites.contains(recipe.id)) shown.push_back(&recipe);
  }
  return shown;
}

void FavoritesModel::describe(const Catalog&, const std::vector<const Recipe*>& shown) {
  setTexts(QString(), shown.empty(), qs(ui().l10n().favoritesEmpty()));
}

// --- The tab --------------------------------------------------------------------------

SavedScreenModel::SavedScreenModel(QObject* parent) : QObject(parent), ui_(Presentation::current()) {
  Container& c = ui_.container();
  // The segment is not cached: segment() reads the cell each time, so passing the signal on is
  // enough.
  watches_.emplace_back(c.savedTabProvider(), [this] { emit segmentChanged(); });
  watches_.emplace_back(c.catalogProvider(), [this] { rebuildCollections(); });
  watches_.emplace_back(c.collectionsProvider(), [this] { rebuildCollections(); });
  watches_.emplace_back(c.shoppingListProvider(), [this] { rebuildShopping(); });
  // The counts, the remaining text and the header are localised when built, so a new language
  // needs both rebuilt although no stored data changed.
  connect(&ui_.messages(), &MessagesBridge::languageChanged, this, [this] {
    rebuildCollections();
    rebuildShopping();
  });
  rebuildCollections();
  rebuildShopping();
}

QString SavedScreenModel::segment() const {
  const QString value = qs(ui_.container().savedTabProvider().value());
  return value == kCollections || value == kShopping ? value : kFavorites;
}

void SavedScreenModel::setSegment(const QString& value) {
  // Stored as given; an unknown value is mapped to favourites only on reading. The change signal
  // comes from the watch on the cell, not from here.
  ui_.container().savedTabProvider().set(utf8(value));
}

void SavedScreenModel::rebuildCollections() {
  Container& c = ui_.container();
  const CatalogState& catalogState = c.catalogProvider().state();
  // Without a loaded catalogue the collections are still listed with their names and counts, but
  // with no recipe rows.
  const Catalog* catalog = catalogState.kind == CatalogState::Kind::value ? catalogState.catalog.get() : nullptr;
  const AppLocalizations& l = ui_.l10n();
  QVariantList list;
  QSet<QString> stillThere;
  for (const RecipeCollection& collection : c.collectionsProvider().state()) {
    const QString id = qs(collection.id);
    stillThere.insert(id);
    QVariantList recipes;
    for (const std::string& recipeId : collection.recipeIds) {
      const Recipe* recipe = catalog ? catalog->recipeById(recipeId) : nullptr;
      if (recipe == nullptr) continue;
      recipes.append(QVariantMap{{QStringLiteral("id"), qs(recipeId)}, {QStringLiteral("name"), qs(recipe->name)}});
    }
    list.append(QVariantMap{
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), qs(collection.name)},
        // Every id counts, also those of recipes the catalogue no longer has.
        {QStringLiteral("countText"), qs(l.recipeCount(static_cast<std::int64_t>(collection.recipeIds.size())))},
        {QStringLiteral("expanded"), expanded_.contains(id)},
        {QStringLiteral("recipes"), recipes},
    });
  }
  // Forgets the expanded state of collections that are gone. One that is deleted and then put back
  // by undo therefore returns collapsed.
  expanded_.intersect(stillThere);
  update(this, collections_, list, &SavedScreenModel::collectionsChanged);
}

void SavedScreenModel::rebuildShopping() {
  const AppLocalizations& l = ui_.l10n();
  QVariantList open;
  QVariantList checked;
  for (const ShoppingItem& item : ui_.container().shoppingListProvider().state()) {
    if (item.checked) {
      checked.append(QVariantMap{{QStringLiteral("id"), qs(item.id)}, {QStringLiteral("text"), qs(item.text)}});
    } else {
      open.append(QVariantMap{{QStringLiteral("id"), qs(item.id)},
                              {QStringLiteral("text"), qs(item.text)},
                              {QStringLiteral("recipeName"), qs(item.recipeName.value_or(""))}});
    }
  }
  // Counts the open entries only: 5 items with 2 ticked off give 3.
  const QString remaining = qs(l.itemsRemaining(static_cast<std::int64_t>(open.size())));
  const QString header = QLocale(ui_.messages().language()).toUpper(qs(l.tabShopping()));
  // The four values share one signal, so they are compared together and all stored before it is
  // emitted; a slot never reads a mix of old and new.
  if (open == openItems_ && checked == checkedItems_ && remaining == remainingText_ && header == checkedHeader_) return;
  openItems_ = open;
  checkedItems_ = checked;
  remainingText_ = remaining;
  checkedHeader_ = header;
  emit shoppingChanged();
}

bool SavedScreenModel::createCollection(const QString& name) {
  const QString trimmed = name.trimmed();
  if (trimmed.isEmpty()) return false;
  ui_.container().collectionsProvider().create(utf8(trimmed));
  return true;
}

void SavedScreenModel::deleteCollection(const QString& collectionId) {
  auto removed = ui_.container().collectionsProvider().remove(utf8(collectionId));
  // When nothing was removed, no undo is offered and an earlier one stays available.
  if (removed.empty()) return;
  // The removed data moves into the closure, which keeps it alive in undo_ until it is put back or
  // replaced.
  offerUndo(ui_.l10n().collectionDeleted(),
            [this, removed = std::move(removed)] { ui_.container().collectionsProvider().putBack(removed); });
}

// There is one slot: deleting a collection and then clearing the list leaves only the list to
// undo. It is filled before the signal, so a handler may call undo at once.
void SavedScreenModel::offerUndo(const std::string& text, std::function<void()> undo) {
  undo_ = std::move(undo);
  emit undoOffered(qs(text));
}

void SavedScreenModel::undo() {
  // The slot is emptied before the call, so a second undo does nothing, even one made while the
  // first is still putting data back.
  if (auto undo = std::exchange(undo_, nullptr)) undo();
}

void SavedScreenModel::toggleExpanded(const QString& collectionId) {
  // QSet::remove gives false when the id was not in the set, so this flips the state. No cell
  // changes here, which is why the rebuild is called directly.
  if (!expanded_.remove(collectionId)) expanded_.insert(collectionId);
  rebuildCollections();
}

void SavedScreenModel::removeFromCollection(const QString& collectionId, const QString& recipeId) {
  // The recipe must be in the collection when this is called: the cell flips membership, so for a
  // recipe outside it the same call would add it.
  ui_.container().collectionsProvider().toggleRecipe(utf8(collectionId), utf8(recipeId));
}

void SavedScreenModel::toggleItem(const QString& itemId) { ui_.container().shoppingListProvider().toggle(utf8(itemId)); }
void SavedScreenModel::removeItem(const QString& itemId) { ui_.container().shoppingListProvider().remove(utf8(itemId)); }
void SavedScreenModel::clearChecked() {
  auto removed = ui_.container().shoppingListProvider().clearChecked();
  if (removed.empty()) return;
  offerUndo(ui_.l10n().checkedCleared(),
            [this, removed = std::move(removed)] { ui_.container().shoppingListProvider().putBack(removed); });
}

void SavedScreenModel::clearList() {
  auto removed = ui_.container().shoppingListProvider().clear();
  if (removed.empty()) return;
  offerUndo(ui_.l10n().listCleared(),
            [this, removed = std::move(removed)] { ui_.container().shoppingListProvider().putBack(removed); });
}

QString SavedScreenModel::listText() const {
  // Reads the cell rather than the two cached lists, because splitting open from ticked items
  // loses their stored order.
  return qs(shoppingListText(ui_.container().shoppingListProvider().state()));
}

void SavedScreenModel::copyList() {
  if (Clipboard* clipboard = ui_.desktopServices().clipboard.get()) clipboard->setText(listText());
  emit toast(qs(ui_.l10n().listCopied()), true);
}

void SavedScreenModel::shareList() {
  // The share service may be absent; the call then does nothing.
  if (ShareService* sheet = ui_.desktopServices().share.get()) sheet->shareText(qs(ui_.l10n().tabShopping()), listText());
}

}  // namespace emberloom
