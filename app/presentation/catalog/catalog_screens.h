// What the home and search screens show, computed from the catalogue and the query cells:
// the shown recipes, the header text, the category chips and the empty state.
#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "application/state.h"
#include "application/subscription.h"
#include "catalog/recipe_list_model.h"
#include "domain/filtering.h"

namespace emberloom {

class Presentation;

// Shared by both screens: watches the catalogue, the language and a query cell, and keeps
// the recipe list up to date.
class CatalogScreenModel : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(QString query READ query WRITE setQuery NOTIFY queryChanged)
  Q_PROPERTY(emberloom::RecipeListModel* recipes READ recipes CONSTANT)
  Q_PROPERTY(QString headerText READ headerText NOTIFY shownChanged)
  Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY shownChanged)
  Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY shownChanged)

 public:
  explicit CatalogScreenModel(QObject* parent = nullptr);

  // Made from QML, the list is built as the screen is made, so the screen's first frame
  // shows its cards.
  void classBegin() override {}
  void componentComplete() override;

  QString query() const;
  void setQuery(const QString& query);
  RecipeListModel* recipes() { return recipes_; }
  QString headerText() const { return headerText_; }
  bool showEmpty() const { return showEmpty_; }
  QString emptyMessage() const { return emptyMessage_; }

 signals:
  void queryChanged();
  void shownChanged();

 protected:
  virtual Cell<std::string>& queryCell() = 0;
  virtual std::string categorySelector() const { return "all"; }
  // The recipes shown, in order: by default the catalogue filtered by the category and query.
  virtual std::vector<const Recipe*> select(const Catalog& catalog);
  // Called with the shown list after each rebuild; sets header and empty state.
  virtual void describe(const Catalog& catalog, const std::vector<const Recipe*>& shown) = 0;
  void watchCell(Watchable& cell);
  void setTexts(QString header, bool showEmpty, QString emptyMessage);
  void rebuild();
  Presentation& ui() { return ui_; }
  Container& container();
  const std::vector<const Recipe*>& shown() const { return shown_; }

 private:
  Presentation& ui_;
  RecipeListModel* recipes_;
  std::vector<const Recipe*> shown_;
  // Remembers the last matches, so a query that grows as the user types narrows them.
  RecipeFilter filter_;
  QString headerText_;
  bool showEmpty_ = false;
  QString emptyMessage_;
  std::vector<Subscription> watches_;
  bool started_ = false;
};

class HomeScreenModel : public CatalogScreenModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString activeCategory READ activeCategory WRITE setActiveCategory NOTIFY activeCategoryChanged)
  Q_PROPERTY(QVariantList chips READ chips NOTIFY chipsChanged)
  // The index of the chosen chip in `chips`.
  Q_PROPERTY(int selectedChip READ selectedChip NOTIFY chipsChanged)

 public:
  explicit HomeScreenModel(QObject* parent = nullptr);
  QString activeCategory() const;
  void setActiveCategory(const QString& id);
  QVariantList chips() const { return chips_; }
  int selectedChip() const { return selectedChip_; }
  // The id of a random recipe among those shown, or "" when none is shown.
  Q_INVOKABLE QString surprise() const;

 signals:
  void activeCategoryChanged();
  void chipsChanged();

 protected:
  Cell<std::string>& queryCell() override;
  std::string categorySelector() const override;
  void describe(const Catalog& catalog, const std::vector<const Recipe*>& shown) override;

 private:
  QVariantList chips_;
  int selectedChip_ = 0;
};

class SearchScreenModel : public CatalogScreenModel {
  Q_OBJECT
  QML_ELEMENT

 public:
  explicit SearchScreenModel(QObject* parent = nullptr);

 protected:
  Cell<std::string>& queryCell() override;
  void describe(const Catalog& catalog, const std::vector<const Recipe*>& shown) override;
};

}  // namespace emberloom
