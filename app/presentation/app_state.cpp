/*
 * Turns the state of the catalogue cell into a loading flag and one line of text for QML, worked
 * out at construction and again each time the cell's watch fires; install has to run before the
 * engine calls create.
 */
#include "app_state.h"

#include <QJSEngine>
#include <QQmlEngine>

namespace emberloom {

namespace {
AppState* g_instance = nullptr;
}

void AppState::install(AppState* instance) { g_instance = instance; }

AppState* AppState::create(QQmlEngine*, QJSEngine*) {
  // Without this the QML engine would take the returned singleton as its own and delete it.
  QJSEngine::setObjectOwnership(g_instance, QJSEngine::CppOwnership);
  return g_instance;
}

AppState::AppState(Container& container, QObject* parent) : QObject(parent), container_(container) {
  watchId_ = container_.catalogProvider().watch([this] { refresh(); });
  refresh();
}

AppState::~AppState() { container_.catalogProvider().unwatch(watchId_); }

void AppState::refresh() {
  const CatalogState& s = container_.catalogProvider().state();
  const bool loading = s.kind == CatalogState::Kind::loading;
  QString text;
  if (s.kind == CatalogState::Kind::value) {
    const auto n = static_cast<int>(s.catalog->recipes().size());
    // Only exactly 1 takes the singular, so an empty catalogue reads "0 recipes".
    text = n == 1 ? QStringLiteral("1 recipe") : QStringLiteral("%1 recipes").arg(n);
  } else if (s.kind == CatalogState::Kind::error) {
    text = QStringLiteral("Couldn't load recipes: %1").arg(QString::fromStdString(s.error));
  }
  if (loading == loading_ && text == catalogText_) return;
  loading_ = loading;
  catalogText_ = text;
  emit catalogChanged();
}

}  // namespace emberloom
