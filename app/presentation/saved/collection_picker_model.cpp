/*
 * Keeps a local copy of the collections cell's list and serves it as rows, each with a tick for
 * the current recipe. Edits go round through the shared cell: toggle and add change the cell, the
 * subscription calls refresh, and refresh compares the new state with the copy to choose between a
 * model reset and in-place changes with appended rows. Rows and count are read from the copy, so
 * after construction it must change together with the matching model signals.
 */
#include "saved/collection_picker_model.h"

#include <algorithm>

#include "application/container.h"
#include "application/providers.h"
#include "common/qt_text.h"
#include "shell/presentation.h"

namespace emberloom {

namespace {

CollectionsNotifier& collections() { return Presentation::current().container().collectionsProvider(); }

bool holds(const RecipeCollection& collection, const std::string& recipeId) {
  return std::find(collection.recipeIds.begin(), collection.recipeIds.end(), recipeId) != collection.recipeIds.end();
}

}  // namespace

// The callback uses the other members, which are declared before watch_ and so are constructed
// before it and destroyed after it.
CollectionPickerModel::CollectionPickerModel(QObject* parent)
    : QAbstractListModel(parent), watch_(collections(), [this] { refresh(); }) {
  collections_ = collections().state();
}

// A valid parent is itself a row, and rows have no children.
int CollectionPickerModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant CollectionPickerModel::data(const QModelIndex& index, int role) const {
  // Keeps the cast and the subscript below within collections_.
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
  const RecipeCollection& collection = collections_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case CollectionIdRole: return qs(collection.id);
    case NameRole:
    case Qt::DisplayRole: return qs(collection.name);
    case TickedRole: return holds(collection, utf8(recipeId_));
    default: return {};
  }
}

QHash<int, QByteArray> CollectionPickerModel::roleNames() const {
  return {{CollectionIdRole, "collectionId"}, {NameRole, "name"}, {TickedRole, "ticked"}};
}

void CollectionPickerModel::setRecipeId(const QString& id) {
  if (id == recipeId_) return;
  recipeId_ = id;
  // Only the ticks depend on the recipe. With no rows the range would run from 0 to -1.
  if (!collections_.empty()) emit dataChanged(index(0), index(count() - 1), {TickedRole});
  emit recipeIdChanged();
}

void CollectionPickerModel::toggle(const QString& collectionId) {
  if (recipeId_.isEmpty()) return;
  collections().toggleRecipe(utf8(collectionId), utf8(recipeId_));
}

bool CollectionPickerModel::add(const QString& name) {
  const QString trimmed = name.trimmed();
  // Both are tested before create, so a refusal leaves no new collection behind.
  if (trimmed.isEmpty() || recipeId_.isEmpty()) return false;
  CollectionsNotifier& cell = collections();
  cell.create(utf8(trimmed));
  // The collection just made is the last one of the list.
  const auto& list = cell.state();
  if (list.empty()) return false;
  cell.toggleRecipe(list.back().id, utf8(recipeId_));
  return true;
}

void CollectionPickerModel::refresh() {
  std::vector<RecipeCollection> next = collections().state();
  const std::size_t old = collections_.size();
  // Shown ids a, b against a, b, c keep the prefix and add one row; against b, or b, a, they do
  // not. The size test comes first because std::equal reads as many elements of next as the copy
  // has.
  const bool samePrefix = next.size() >= old && std::equal(collections_.begin(), collections_.end(), next.begin(),
                                                           [](const auto& a, const auto& b) { return a.id == b.id; });
  if (!samePrefix) {
    // A collection went away or the list was restored: the rows start again.
    beginResetModel();
    collections_ = std::move(next);
    endResetModel();
    if (collections_.size() != old) emit countChanged();
    return;
  }
  const std::size_t added = next.size() - old;
  // Rows already shown change in place; new ones come at the end.
  collections_.assign(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(old));
  if (old > 0) emit dataChanged(index(0), index(static_cast<int>(old) - 1), {NameRole, TickedRole});
  if (added > 0) {
    // The range is inclusive: 2 rows shown and 3 in next give 2 to 2. The copy must still have its
    // old size here, as views expect rowCount to grow only between the begin and end calls.
    beginInsertRows({}, static_cast<int>(old), static_cast<int>(next.size()) - 1);
    collections_ = std::move(next);
    endInsertRows();
    emit countChanged();
  }
}

}  // namespace emberloom
