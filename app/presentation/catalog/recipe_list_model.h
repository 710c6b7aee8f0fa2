// A list of recipes as the recipe grid shows them: one row per card, with the card's texts,
// colours, picture and the user's marks. Favourite and rating changes update the rows in
// place; a new list changes the rows in place and adds or removes rows at the end.
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

#include "application/subscription.h"
#include "domain/models/catalog.h"

namespace emberloom {

class Presentation;

class RecipeListModel final : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Recipe lists come from the screens")
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role {
    RecipeIdRole = Qt::UserRole + 1,
    NameRole,
    ImageRole,
    PlaceholderEmojiRole,
    PillTextRole,
    PillEmojiRole,
    PillColorRole,
    TimeLabelRole,
    TempTextRole,
    FavoriteRole,
    RatingRole,
  };
  Q_ENUM(Role)

  explicit RecipeListModel(Presentation& ui, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;
  int count() const { return static_cast<int>(recipes_.size()); }

  // Shows these recipes of the catalogue (which the model keeps alive while it shows them).
  void setRecipes(std::shared_ptr<const Catalog> catalog, std::vector<const Recipe*> recipes);
  const Recipe* recipeAt(int row) const;
  Q_INVOKABLE QString idAt(int row) const;
  Q_INVOKABLE void toggleFavorite(const QString& recipeId);
  // The grid shows the rows from `first` to `last`: the pictures of the screen below them,
  // then of the one above, are decoded ahead.
  Q_INVOKABLE void showing(int first, int last);

 signals:
  void countChanged();

 private:
  void marksChanged(int role);
  void warmAhead();

  Presentation& ui_;
  std::shared_ptr<const Catalog> catalog_;
  std::vector<const Recipe*> recipes_;
  int firstShown_ = -1;
  int lastShown_ = -1;
  Subscription favorites_;
  Subscription ratings_;
};

}  // namespace emberloom
