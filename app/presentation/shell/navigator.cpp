/*
 * Keeps the current tab and the pages opened above the tabs. A location is matched first and its
 * place decides: push and go hand over to each other, so a tab location ends in go and any other,
 * an unknown one too, becomes a page on top. The lists pages_ and stack_ hold the same pages and
 * must change together.
 */
#include "shell/navigator.h"

#include <QJSEngine>

#include "core/router.h"
#include "common/qt_text.h"
#include "shell/presentation.h"

namespace emberloom {

namespace {
// The shell's tabs in order, by route name.
constexpr Route kTabs[] = {Route::Home, Route::Search, Route::Planner, Route::Saved};
}  // namespace

Navigator* Navigator::create(QQmlEngine*, QJSEngine*) {
  Navigator* nav = &Presentation::current().nav();
  QJSEngine::setObjectOwnership(nav, QJSEngine::CppOwnership);
  return nav;
}

Navigator::Navigator(QObject* parent) : QObject(parent) {}

// A parameter the location lacks comes out as an empty string, so the map has the same keys for
// every route.
QVariantMap Navigator::match(const QString& location) const {
  const RouteMatch m = matchLocation(utf8(location));
  QVariantMap out;
  out.insert(QStringLiteral("location"), location);
  out.insert(QStringLiteral("route"), qs(routeName(m.route)));
  out.insert(QStringLiteral("place"), m.isTab() ? QStringLiteral("tab") : m.isAboveShell() ? QStringLiteral("above") : QStringLiteral("error"));
  out.insert(QStringLiteral("tab"), m.tabIndex);
  out.insert(QStringLiteral("id"), qs(m.pathParam("id").value_or("")));
  out.insert(QStringLiteral("key"), qs(m.pathParam("key").value_or("")));
  return out;
}

void Navigator::push(const QString& location) {
  const QVariantMap m = match(location);
  if (m.value(QStringLiteral("place")).toString() == QLatin1String("tab")) {
    go(location);
    return;
  }
  pages_.append(m);
  stack_.push(m);
  emit pagesChanged();
}

void Navigator::go(const QString& location) {
  const QVariantMap m = match(location);
  if (m.value(QStringLiteral("place")).toString() != QLatin1String("tab")) {
    push(location);
    return;
  }
  if (!pages_.isEmpty()) {
    pages_.clear();
    stack_.clear();
    emit pagesChanged();
  }
  // Arriving by location does not reset the tab, even when it is already the current one.
  switchTab(m.value(QStringLiteral("tab")).toInt(), false);
}

bool Navigator::pop() {
  if (pages_.isEmpty()) return false;
  pages_.removeLast();
  stack_.pop();
  emit pagesChanged();
  return true;
}

// Choosing the tab that is already current asks it to reset; choosing another only switches.
void Navigator::selectTab(int index) { switchTab(index, index == currentTab_); }

QString Navigator::currentTabRoute() const { return qs(routeName(kTabs[currentTab_])); }

// A route that names no tab changes nothing.
void Navigator::selectTabByRoute(const QString& route) {
  for (int i = 0; i < 4; ++i) {
    if (qs(routeName(kTabs[i])) == route) switchTab(i, false);
  }
}

void Navigator::openRecipe(const QString& recipeId) { push(QStringLiteral("/recipe/") + recipeId); }

// Queued, so the route is read after the running code returns: a tab switch made right after this
// call still counts.
void Navigator::focusSearch() {
  QMetaObject::invokeMethod(this, [this] { emit searchFocusRequested(currentTabRoute()); }, Qt::QueuedConnection);
}

void Navigator::switchTab(int index, bool reset) {
  if (index < 0 || index > 3) return;
  if (index != currentTab_) {
    currentTab_ = index;
    emit currentTabChanged();
  }
  if (reset) emit tabReset(currentTabRoute());
}

}  // namespace emberloom
