// Navigation by route paths: the shell's four tabs and the pages that open over the shell.
// The route table and matching are the core's; this keeps the current tab and the stack of
// pages above the shell, and tells the QML shell what to show.
#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "shell/page_stack_model.h"

class QQmlEngine;
class QJSEngine;

namespace emberloom {

class Navigator final : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Nav)
  QML_SINGLETON
  Q_PROPERTY(int currentTab READ currentTab NOTIFY currentTabChanged)
  // The current tab's route name: "home", "search", "planner" or "saved".
  Q_PROPERTY(QString currentTabRoute READ currentTabRoute NOTIFY currentTabChanged)
  Q_PROPERTY(QVariantList pages READ pages NOTIFY pagesChanged)
  Q_PROPERTY(int depth READ depth NOTIFY pagesChanged)
  // The same pages as a list model, for the window's stack of page views.
  Q_PROPERTY(emberloom::PageStackModel* stack READ stack CONSTANT)

 public:
  static Navigator* create(QQmlEngine*, QJSEngine*);

  // No default constructor: QML must get the instance start-up made, through create().
  explicit Navigator(QObject* parent);

  int currentTab() const { return currentTab_; }
  QString currentTabRoute() const;
  QVariantList pages() const { return pages_; }
  int depth() const { return static_cast<int>(pages_.size()); }
  PageStackModel* stack() { return &stack_; }

  // What a location shows: {route, place ("tab", "above", "error"), tab, id, key, location}.
  Q_INVOKABLE QVariantMap match(const QString& location) const;
  // Goes to a location: a tab location switches to that tab (closing the pages above the
  // shell); any other location opens a page over the shell (an unknown one opens the error
  // page).
  Q_INVOKABLE void push(const QString& location);
  Q_INVOKABLE void go(const QString& location);
  // Closes the top page above the shell; false when there was none.
  Q_INVOKABLE bool pop();
  // Selecting the current tab again returns it to its start.
  Q_INVOKABLE void selectTab(int index);
  // Shows the tab with this route name ("home", "search", "planner", "saved").
  Q_INVOKABLE void selectTabByRoute(const QString& route);
  void switchTab(int index, bool reset);
  // Opens a recipe's page over the shell.
  Q_INVOKABLE void openRecipe(const QString& recipeId);
  // Asks the current tab to put the keyboard focus in its search field (home and search),
  // once the events now waiting have been handled (a tab just shown has its field by then).
  Q_INVOKABLE void focusSearch();

 signals:
  void currentTabChanged();
  void pagesChanged();
  // The tab returns to its start (scroll to top, fresh state of its location).
  void tabReset(const QString& tabRoute);
  // The tab with this route name puts the focus in its search field.
  void searchFocusRequested(const QString& tabRoute);

 private:
  int currentTab_ = 0;
  QVariantList pages_;
  PageStackModel stack_;
};

}  // namespace emberloom
