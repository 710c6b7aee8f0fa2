/*
 * Supplies recipe cards to a view as a flat list of pointers, held together with the shared
 * catalogue they came with. setRecipes() replaces the rows, by single removals and insertions
 * where the order allows it and by a full reset otherwise. Favourites and ratings are not stored
 * in the rows: data() reads them from their providers, and the watches set up in the constructor
 * tell the view when to ask again.
 */
#include "recipe_list_model.h"

#include <QFileInfo>

#include <algorithm>
#include <unordered_set>

#include "app_controller.h"
#include "core/l10n_helpers.h"
#include "qt_text.h"

namespace emberloom {

namespace {
// Stands in for the category's emoji when the recipe's category is not found.
const char* kPlate = "\U0001F37D\uFE0F";
}

RecipeListModel::RecipeListModel(AppController& app, QObject* parent) : QAbstractListModel(parent), app_(app) {
  Container& c = app_.container();
  // The number stored with each watch id tells the destructor which provider the id belongs to: 0
  // for favourites, 1 for ratings.
  watches_.emplace_back(0, c.favoritesProvider().watch([this] { marksChanged(FavoriteRole); }));
  watches_.emplace_back(1, c.ratingsProvider().watch([this] { marksChanged(RatingRole); }));
  connect(&app_, &AppController::languageChanged, this, [this] {
    // The pill text is the one role built from the localized strings, so only it is announced. An
    // empty list has no first or last index to name.
    if (!recipes_.empty()) emit dataChanged(index(0), index(count() - 1), {PillTextRole});
  });
}

RecipeListModel::~RecipeListModel() {
  Container& c = app_.container();
  // The callbacks capture this model, so they must be taken off before it is gone. The container
  // therefore has to outlive the model.
  for (auto [which, id] : watches_) {
    if (which == 0) c.favoritesProvider().unwatch(id);
    else c.ratingsProvider().unwatch(id);
  }
}

// Rows have no children, so a valid parent gets 0, as Qt expects of a list model.
int RecipeListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QHash<int, QByteArray> RecipeListModel::roleNames() const {
  return {{RecipeIdRole, "recipeId"},     {NameRole, "name"},           {ImageRole, "image"},
          {PlaceholderEmojiRole, "placeholderEmoji"}, {PillTextRole, "pillText"}, {PillColorRole, "pillColor"},
          {TimeLabelRole, "timeLabel"},   {TempTextRole, "tempText"},   {FavoriteRole, "favorite"},
          {RatingRole, "rating"}};
}

const Recipe* RecipeListModel::recipeAt(int row) const {
  // An invalid index arrives here as row -1 and gives null, which data() turns into an empty
  // value.
  return row >= 0 && row < count() ? recipes_[static_cast<std::size_t>(row)] : nullptr;
}

QString RecipeListModel::idAt(int row) const {
  const Recipe* r = recipeAt(row);
  return r ? qs(r->id) : QString();
}

QVariant RecipeListModel::data(const QModelIndex& index, int role) const {
  const Recipe* r = recipeAt(index.row());
  if (r == nullptr) return {};
  switch (role) {
    case RecipeIdRole: return qs(r->id);
    case NameRole: return qs(r->name);
    case ImageRole: {
      // A picture that is not there gives no source: the card shows its placeholder at once,
      // and the image loader has nothing to complain about.
      const QUrl url = app_.assetUrl(qs(r->image));
      // Only file URLs pass; any other scheme gives an empty source as well. The disk is checked
      // on each read of this role.
      return url.isLocalFile() && QFileInfo::exists(url.toLocalFile()) ? url : QUrl();
    }
    case PlaceholderEmojiRole: {
      const auto cat = RecipeCategory::find(r->category);
      return qs(cat ? cat->emoji : kPlate);
    }
    case PillTextRole: {
      const auto cat = RecipeCategory::find(r->category);
      // An unknown category shows its raw text, without emoji or translation.
      if (!cat) return qs(r->category);
      // The first word of the category's label: "Breakfast & Brunch" shows as Breakfast.
      std::string label = categoryLabel(app_.l10n(), r->category);
      // A label of one word has no blank and stays whole.
      if (auto space = label.find(' '); space != std::string::npos) label.resize(space);
      return qs(cat->emoji + " " + label);
    }
    case PillColorRole: {
      const auto cat = RecipeCategory::find(r->category);
      QColor c = cat ? argbColor(cat->color) : QColor(Qt::black);
      // Scales the colour's own alpha instead of replacing it: 1.0 becomes 0.92 and 0.5 becomes
      // 0.46.
      c.setAlphaF(c.alphaF() * 0.92);
      return c;
    }
    case TimeLabelRole: return qs(r->timeLabel);
    // The test is for presence, not value, so a temperature of 0 still shows as "0°F"; the label
    // is used only when there is no number.
    case TempTextRole: return r->tempF ? QString::number(*r->tempF) + QStringLiteral("°F") : qs(r->tempLabel);
    case FavoriteRole: return app_.container().favoritesProvider().contains(r->id);
    case RatingRole: {
      const int* stars = lookup(app_.container().ratingsProvider().state(), r->id);
      return stars ? *stars : -1;  // -1: the user has not rated it
    }
    default: return {};
  }
}

void RecipeListModel::setRecipes(std::shared_ptr<const Catalog> catalog, std::vector<const Recipe*> recipes) {
  if (catalog == catalog_ && recipes == recipes_) return;
  const int before = count();
  // With another catalogue the edits are not even tried, since its recipes are different objects
  // and the rows are matched by pointer. After successful edits recipes_ already equals the new
  // list.
  if (catalog != catalog_ || !applyAsEdits(recipes)) {
    beginResetModel();
    catalog_ = std::move(catalog);
    recipes_ = std::move(recipes);
    endResetModel();
  }
  // Swapping rows for equally many others changes the list but not the count, so nothing is
  // emitted then.
  if (before != count()) emit countChanged();
}

// Turns the current rows into the new ones by removing and inserting rows, so the cards that
// stay are kept (typing a letter narrows the list without rebuilding every card). Gives up,
// changing nothing, when the rows that stay would have to change their order.
bool RecipeListModel::applyAsEdits(const std::vector<const Recipe*>& next) {
  const std::unordered_set<const Recipe*> wanted(next.begin(), next.end());
  std::vector<const Recipe*> staying;
  for (const Recipe* r : recipes_) {
    if (wanted.count(r) != 0) staying.push_back(r);
  }
  const std::unordered_set<const Recipe*> stays(staying.begin(), staying.end());
  std::vector<const Recipe*> orderInNext;
  for (const Recipe* r : next) {
    if (stays.count(r) != 0) orderInNext.push_back(r);
  }
  // A staying recipe listed a different number of times also fails this comparison and leads to
  // the reset.
  if (orderInNext != staying) return false;

  // Going from the end keeps the lower indexes valid while rows vanish. From A B C D to A D E, the
  // neighbours B and C leave in one step as rows 1 to 2, and A D remains.
  for (int i = count() - 1; i >= 0;) {
    if (wanted.count(recipes_[static_cast<std::size_t>(i)]) != 0) {
      --i;
      continue;
    }
    int first = i;
    while (first > 0 && wanted.count(recipes_[static_cast<std::size_t>(first - 1)]) == 0) --first;
    beginRemoveRows({}, first, i);
    recipes_.erase(recipes_.begin() + first, recipes_.begin() + i + 1);
    endRemoveRows();
    i = first - 1;
  }
  // The staying rows are already in their final order, so a mismatch at i means next[i] is new and
  // the run below holds at least one row. In the example E goes in as row 2.
  for (std::size_t i = 0; i < next.size();) {
    if (i < recipes_.size() && recipes_[i] == next[i]) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < next.size() && stays.count(next[end]) == 0) ++end;
    beginInsertRows({}, static_cast<int>(i), static_cast<int>(end) - 1);
    recipes_.insert(recipes_.begin() + static_cast<std::ptrdiff_t>(i), next.begin() + static_cast<std::ptrdiff_t>(i),
                    next.begin() + static_cast<std::ptrdiff_t>(end));
    endInsertRows();
    i = end;
  }
  return true;
}

void RecipeListModel::toggleFavorite(const QString& recipeId) {
  // No row is touched here; the view learns of the change through the favourites watch.
  app_.container().favoritesProvider().toggle(utf8(recipeId));
}

void RecipeListModel::marksChanged(int role) {
  // The callbacks carry no recipe id, so the role is announced for all rows.
  if (!recipes_.empty()) emit dataChanged(index(0), index(count() - 1), {role});
}

}  // namespace emberloom
