// What the collection picker lists for one recipe: every collection in list order, with
// whether the recipe is in it. Follows the collections cell, so every change shows at once
// (the picker's own included); a new collection adds a row at the end, a tick changes its
// row in place.
#pragma once

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "application/subscription.h"
#include "domain/models/user_data.h"

namespace emberloom {

class CollectionPickerModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString recipeId READ recipeId WRITE setRecipeId NOTIFY recipeIdChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  enum Role { CollectionIdRole = Qt::UserRole + 1, NameRole, TickedRole };
  Q_ENUM(Role)

  explicit CollectionPickerModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  QString recipeId() const { return recipeId_; }
  void setRecipeId(const QString& id);
  int count() const { return static_cast<int>(collections_.size()); }

  // Puts the recipe into the collection, or takes it out.
  Q_INVOKABLE void toggle(const QString& collectionId);
  // Creates a collection of this name (trimmed) holding the recipe; a blank name does
  // nothing and gives false. Names may repeat.
  Q_INVOKABLE bool add(const QString& name);

 signals:
  void recipeIdChanged();
  void countChanged();

 private:
  void refresh();

  QString recipeId_;
  std::vector<RecipeCollection> collections_;
  Subscription watch_;
};

}  // namespace emberloom
