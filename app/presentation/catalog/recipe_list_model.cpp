/*
 * Serves the grid's rows from a list of recipe pointers, looking up marks, category texts and
 * picture addresses at each data call instead of storing them. setRecipes swaps the list and tells
 * the view only about rows that differ; a change of language, favourites or ratings signals just
 * the role it touches. The grid reports its visible rows through showing, and both that and a new
 * list lead to warmAhead, which asks for the pictures next to the screen. catalog_ is replaced
 * together with the pointers, since it keeps them valid.
 */
#include "catalog/recipe_list_model.h"


#include <algorithm>

#include "application/container.h"
#include "common/qt_text.h"
#include "l10n/labels.h"
#include "shell/presentation.h"

namespace emberloom {

namespace {
// The trailing U+FE0F asks for the emoji form of the character instead of the plain text one.
const char* kPlate = "\U0001F37D\uFE0F";
}

RecipeListModel::RecipeListModel(Presentation& ui, QObject* parent)
    : QAbstractListModel(parent),
      ui_(ui),
      favorites_(ui.container().favoritesProvider(), [this] { marksChanged(FavoriteRole); }),
      ratings_(ui.container().ratingsProvider(), [this] { marksChanged(RatingRole); }) {
  // The pill's text is the one role that data takes from the messages, so the other roles need no
  // refresh. An empty list is skipped because it has no first or last row to name.
  connect(&ui_.messages(), &MessagesBridge::languageChanged, this, [this] {
    if (!recipes_.empty()) emit dataChanged(index(0), index(count() - 1), {PillTextRole});
  });
}

// The list is flat: a valid parent is a row, and rows have no children.
int RecipeListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QHash<int, QByteArray> RecipeListModel::roleNames() const {
  return {{RecipeIdRole, "recipeId"},     {NameRole, "name"},           {ImageRole, "image"},
          {PlaceholderEmojiRole, "placeholderEmoji"}, {PillTextRole, "pillText"}, {PillEmojiRole, "pillEmoji"}, {PillColorRole, "pillColor"},
          {TimeLabelRole, "timeLabel"},   {TempTextRole, "tempText"},   {FavoriteRole, "favorite"},
          {RatingRole, "rating"}};
}

const Recipe* RecipeListModel::recipeAt(int row) const {
  // A row outside the list, including the -1 of an invalid index, gives null; data turns that into
  // an empty value and idAt into an empty string.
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
      return ui_.pictures().pictureUrl(r->image);
    }
    case PlaceholderEmojiRole: {
      const auto cat = RecipeCategory::find(r->category);
      // An unknown category still gets a placeholder, the plate, while its pill goes without an
      // emoji.
      return qs(cat ? cat->emoji : kPlate);
    }
    case PillTextRole: {
      const auto cat = RecipeCategory::find(r->category);
      if (!cat) return qs(r->category);
      // One word that fits the pill and tells the categories apart: "Breakfast & Brunch"
      // shows as Breakfast.
      return qs(categoryShortLabel(ui_.l10n(), r->category));
    }
    case PillEmojiRole: {
      const auto cat = RecipeCategory::find(r->category);
      return cat ? qs(cat->emoji) : QString();
    }
    case PillColorRole: {
      const auto cat = RecipeCategory::find(r->category);
      QColor c = cat ? argbColor(cat->color) : QColor(Qt::black);
      // Scales the alpha the colour already has: 1.0 becomes 0.92 and 0.5 becomes 0.46.
      c.setAlphaF(c.alphaF() * 0.92);
      return c;
    }
    case TimeLabelRole: return qs(r->timeLabel);
    // A numeric temperature wins over the recipe's label: 350 shows as "350°F".
    case TempTextRole: return r->tempF ? QString::number(*r->tempF) + QStringLiteral("°F") : qs(r->tempLabel);
    case FavoriteRole: return ui_.container().favoritesProvider().contains(r->id);
    case RatingRole: {
      const int* stars = lookup(ui_.container().ratingsProvider().state(), r->id);
      return stars ? *stars : -1;  // -1: the user has not rated it
    }
    default: return {};
  }
}

void RecipeListModel::setRecipes(std::shared_ptr<const Catalog> catalog, std::vector<const Recipe*> recipes) {
  // Recipes are compared by address, so a freshly loaded catalogue counts as a change even if its
  // contents are equal.
  if (catalog == catalog_ && recipes == recipes_) return;
  // The rows are never reset: rows past the new end are removed (or new ones added at the
  // end), and rows whose recipe changed are told to show their new recipe. The cards on
  // screen stay and only change what they show, so typing never rebuilds the visible grid.
  const int before = count();
  const int after = static_cast<int>(recipes.size());
  // Kept for the comparison after the swap. The old catalogue may be gone by then, so these
  // pointers are only compared and must not be followed.
  const std::vector<const Recipe*> previous = recipes_;
  if (after < before) {
    // The view expects the count to change between the begin and end calls, so the swap sits
    // between them. Going from 10 rows to 7 removes rows 7 to 9; going from 7 to 10 inserts the
    // same rows.
    beginRemoveRows({}, after, before - 1);
    catalog_ = std::move(catalog);
    recipes_ = std::move(recipes);
    endRemoveRows();
  } else if (after > before) {
    beginInsertRows({}, before, after - 1);
    catalog_ = std::move(catalog);
    recipes_ = std::move(recipes);
    endInsertRows();
  } else {
    catalog_ = std::move(catalog);
    recipes_ = std::move(recipes);
  }
  const int common = std::min(before, after);
  for (int row = 0; row < common;) {
    if (previous[static_cast<std::size_t>(row)] == recipes_[static_cast<std::size_t>(row)]) {
      ++row;
      continue;
    }
    // Joins neighbouring changed rows into one signal: if rows 2, 3 and 5 differ, the view hears
    // of 2 to 3 and then of 5 alone.
    int last = row;
    while (last + 1 < common && previous[static_cast<std::size_t>(last + 1)] != recipes_[static_cast<std::size_t>(last + 1)]) ++last;
    emit dataChanged(index(row), index(last));
    row = last + 1;
  }
  if (before != after) emit countChanged();
  // The visible row numbers may be the same as before while their neighbours are other recipes,
  // and showing ignores an unchanged range, so the request is made here.
  warmAhead();
}

void RecipeListModel::showing(int first, int last) {
  if (first == firstShown_ && last == lastShown_) return;
  firstShown_ = first;
  lastShown_ = last;
  warmAhead();
}

void RecipeListModel::warmAhead() {
  // Until the grid first reports its rows, both bounds are -1 and nothing is requested.
  if (firstShown_ < 0 || lastShown_ < firstShown_ || recipes_.empty()) return;
  const int n = count();
  // The range may date from a longer list: rows 20 to 29 with only 12 recipes left become 11 to
  // 11, a page of one.
  const int first = std::min(firstShown_, n - 1);
  const int last = std::min(lastShown_, n - 1);
  const int page = last - first + 1;
  QStringList paths;
  const auto add = [&](int row) {
    const std::string& image = recipes_[static_cast<std::size_t>(row)]->image;
    if (!image.empty()) paths << qs(image);
  };
  // Nearest rows come first in each direction: with 100 recipes and rows 20 to 29 shown, this adds
  // 30 to 39 and then 19 down to 10.
  for (int row = last + 1; row < std::min(n, last + 1 + page); ++row) add(row);
  for (int row = first - 1; row >= std::max(0, first - page); --row) add(row);
  ui_.pictures().warmAhead(std::move(paths), page);
}

void RecipeListModel::toggleFavorite(const QString& recipeId) {
  // No row is signalled here; the favourites subscription does that through marksChanged.
  ui_.container().favoritesProvider().toggle(utf8(recipeId));
}

void RecipeListModel::marksChanged(int role) {
  // The subscriptions do not tell which recipe changed, so the whole list is named, but for this
  // one role only.
  if (!recipes_.empty()) emit dataChanged(index(0), index(count() - 1), {role});
}

}  // namespace emberloom
