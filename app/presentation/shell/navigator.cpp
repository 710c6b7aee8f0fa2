#include "shell/navigator.h"

#include <QJSEngine>

#include "core/router.h"
#include "common/qt_text.h"

namespace emberloom {

namespace {
Navigator* g_navigator = nullptr;
}

void Navigator::install(Navigator* instance) { g_navigator = instance; }
Navigator* Navigator::instance() { return g_navigator; }

Navigator* Navigator::create(QQmlEngine*, QJSEngine*) {
  QJSEngine::setObjectOwnership(g_navigator, QJSEngine::CppOwnership);
  return g_navigator;
}

Navigator::Navigator(QObject* parent) : QObject(parent) {}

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
    emit pagesChanged();
  }
  switchTab(m.value(QStringLiteral("tab")).toInt(), false);
}

bool Navigator::pop() {
  if (pages_.isEmpty()) return false;
  pages_.removeLast();
  emit pagesChanged();
  return true;
}

void Navigator::selectTab(int index) { switchTab(index, index == currentTab_); }

void Navigator::switchTab(int index, bool reset) {
  if (index < 0 || index > 3) return;
  if (index != currentTab_) {
    currentTab_ = index;
    emit currentTabChanged();
  }
  if (reset) emit tabReset(index);
}

}  // namespace emberloom
