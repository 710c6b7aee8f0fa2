// What the Saved tab shows: the chosen segment, the favourite recipes in catalogue order,
// the collections with their counts and recipe rows, and the shopping list split into the
// items still to buy and those ticked off. The tab's buttons call the operations here; their
// messages come back through `toast`.
#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>
#include <vector>

#include "application/subscription.h"
#include "catalog/catalog_screens.h"

namespace emberloom {

class Presentation;

// The favourite recipes the catalogue has, in catalogue order (not in the order saved).
class FavoritesModel : public CatalogScreenModel {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit FavoritesModel(QObject* parent = nullptr);

 protected:
  Cell<std::string>& queryCell() override { return noQuery_; }
  std::vector<const Recipe*> select(const Catalog& catalog) override;
  void describe(const Catalog& catalog, const std::vector<const Recipe*>& shown) override;

 private:
  Cell<std::string> noQuery_{""};
};

class SavedScreenModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  // "favorites", "collections" or "shopping"; a stored value that is none of them shows as
  // "favorites".
  Q_PROPERTY(QString segment READ segment WRITE setSegment NOTIFY segmentChanged)
  // One entry per collection, in list order: {id, name, countText, expanded,
  // recipes: [{id, name}]} (rows only for the recipes the catalogue has).
  Q_PROPERTY(QVariantList collections READ collections NOTIFY collectionsChanged)
  // The items not ticked off, in list order: {id, text, recipeName}.
  Q_PROPERTY(QVariantList openItems READ openItems NOTIFY shoppingChanged)
  // The ticked-off items, in list order: {id, text}.
  Q_PROPERTY(QVariantList checkedItems READ checkedItems NOTIFY shoppingChanged)
  Q_PROPERTY(QString remainingText READ remainingText NOTIFY shoppingChanged)
  // The ticked section's header: the "Shopping" label in capitals in the interface language.
  Q_PROPERTY(QString checkedHeader READ checkedHeader NOTIFY shoppingChanged)

 public:
  explicit SavedScreenModel(QObject* parent = nullptr);

  QString segment() const;
  void setSegment(const QString& value);
  QVariantList collections() const { return collections_; }
  QVariantList openItems() const { return openItems_; }
  QVariantList checkedItems() const { return checkedItems_; }
  QString remainingText() const { return remainingText_; }
  QString checkedHeader() const { return checkedHeader_; }

  // Makes a collection of the trimmed name; false (and nothing made) when the name is blank.
  Q_INVOKABLE bool createCollection(const QString& name);
  // Deletes at once and offers to undo it (`undoOffered`).
  Q_INVOKABLE void deleteCollection(const QString& collectionId);
  Q_INVOKABLE void toggleExpanded(const QString& collectionId);
  // Takes the recipe out of the collection.
  Q_INVOKABLE void removeFromCollection(const QString& collectionId, const QString& recipeId);

  Q_INVOKABLE void toggleItem(const QString& itemId);
  Q_INVOKABLE void removeItem(const QString& itemId);
  // Both act at once and offer to undo it (`undoOffered`).
  Q_INVOKABLE void clearChecked();
  Q_INVOKABLE void clearList();
  // Puts back exactly what the last deletion or clearing removed (once).
  Q_INVOKABLE void undo();
  // The list as text: "✓"/"•", the text and "  [recipe]", one line per item in stored order.
  Q_INVOKABLE QString listText() const;
  // Puts the list text on the clipboard and says so.
  Q_INVOKABLE void copyList();
  // Hands the list text to the desktop's share dialog.
  Q_INVOKABLE void shareList();

 signals:
  void segmentChanged();
  void collectionsChanged();
  void shoppingChanged();
  void toast(const QString& text, bool replaceShown);
  // Something was removed: the page says `text` and offers "Undo" for a few seconds.
  void undoOffered(const QString& text);

 private:
  void offerUndo(const std::string& text, std::function<void()> undo);
  void rebuildCollections();
  void rebuildShopping();

  Presentation& ui_;
  std::function<void()> undo_;
  std::vector<Subscription> watches_;
  QSet<QString> expanded_;
  QVariantList collections_;
  QVariantList openItems_;
  QVariantList checkedItems_;
  QString remainingText_;
  QString checkedHeader_;
};

}  // namespace emberloom
