/*
 * Turns the state of the container's providers into plain values for QML. Subscriptions call the
 * refresh functions, which read the provider anew, store the result and signal it. Actions such as
 * toggling the theme write to the provider alone, and the fields here follow through the
 * subscription. The store is followed separately: its writer thread reports failed writes, and a
 * timer runs while another copy holds it. A change of the application's palette reaches the theme
 * through the event filter.
 */
#include "shell/app_controller.h"

#include <QEvent>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>
#include <QPointer>
#include <QTimer>

#include "application/container.h"
#include "common/qt_text.h"
#include "data/preference_store.h"
#include "data/user_data_repository.h"
#include "language/messages_bridge.h"
#include "shell/navigator.h"
#include "shell/presentation.h"

namespace emberloom {

namespace {
// How often a copy that could not write the store looks whether the other copy has quit.
constexpr int kTakeOverCheckMs = 1000;

// Lightness runs from 0 to 255, so the middle is the border: a window colour of 127 counts as
// dark, one of 128 as light.
bool paletteIsDark() {
  const QColor window = QGuiApplication::palette().color(QPalette::Window);
  return window.lightness() < 128;
}
}  // namespace

// The controller belongs to the C++ side; without this ownership mark the QML engine would delete
// it when the engine goes.
AppController* AppController::create(QQmlEngine*, QJSEngine*) {
  AppController* app = &Presentation::current().app();
  QJSEngine::setObjectOwnership(app, QJSEngine::CppOwnership);
  return app;
}

AppController::AppController(Container& container, MessagesBridge& messages, Navigator& nav, QObject* parent)
    : QObject(parent),
      container_(container),
      messages_(messages),
      nav_(nav),
      themeWatch_(container.themeModeProvider(), [this] { refreshTheme(); }),
      welcomeWatch_(container.welcomeSeenProvider(), [this] { refreshWelcome(); }),
      catalogWatch_(container.catalogProvider(), [this] { refreshCatalog(); }),
      shoppingWatch_(container.shoppingListProvider(), [this] { refreshBadge(); }) {
  // The variable, when set, replaces the palette's answer: 0 means light, any other number dark.
  // Text that is no number reads as 0, so light.
  platformDark_ = qEnvironmentVariableIsSet("EMBERLOOM_PLATFORM_DARK")
                      ? qEnvironmentVariableIntValue("EMBERLOOM_PLATFORM_DARK") != 0
                      : paletteIsDark();
  // The tooltip and the catalogue texts are built from the messages, so a new language makes them
  // stale although no provider changed.
  connect(&messages_, &MessagesBridge::languageChanged, this, [this] {
    emit themeToggleChanged();
    refreshCatalogTexts();
  });
  welcomeSeen_ = container_.welcomeSeenProvider().state();
  refreshTheme();
  refreshCatalog();
  refreshBadge();
  if (qApp) qApp->installEventFilter(this);

  store_ = &container_.userDataRepositoryProvider().store();
  // The writer thread tells when writing fails and when it works again; the window shows it.
  QPointer<AppController> self(this);
  // The outcome is queued to this object's thread, since the field and the signal belong to the
  // interface and not to the writer.
  store_->setWriteOutcomeListener([self](bool failed) {
    QMetaObject::invokeMethod(
        self.data(),
        [self, failed] {
          // A repeated outcome is dropped, so ten failed writes in a row signal once.
          if (!self || self->storeWriteFailed_ == failed) return;
          self->storeWriteFailed_ = failed;
          emit self->storeStatusChanged();
        },
        Qt::QueuedConnection);
  });
  if (store_->readOnly()) {
    // Another copy holds the store: it is taken over as soon as that copy quits.
    takeOverTimer_ = new QTimer(this);
    takeOverTimer_->setInterval(kTakeOverCheckMs);
    connect(takeOverTimer_, &QTimer::timeout, this, &AppController::tryTakeOverStore);
    takeOverTimer_->start();
  }
}

// The store keeps the listener, which refers to this object, so it is taken off before the object
// goes.
AppController::~AppController() {
  if (store_ != nullptr) store_->setWriteOutcomeListener(nullptr);
}

// A failed try leaves the timer running, so the next tick tries again. The providers are
// invalidated before the signals go out, so listeners do not read the values from before the
// takeover.
void AppController::tryTakeOverStore() {
  if (!store_->tryTakeOver()) return;
  takeOverTimer_->stop();
  // The store now holds what the other copy saved last: every screen shows that.
  container_.invalidateAfterRestore();
  emit storeStatusChanged();
  emit storeTakenOver();
}

// Only watches: the event still goes on to its receiver. With the variable set, palette changes
// are ignored and the forced appearance holds.
bool AppController::eventFilter(QObject* watched, QEvent* event) {
  if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange &&
      !qEnvironmentVariableIsSet("EMBERLOOM_PLATFORM_DARK")) {
    setPlatformDark(paletteIsDark());
  }
  return QObject::eventFilter(watched, event);
}

// The pointer is borrowed from the provider's state and does not keep the catalogue alive, so ask
// again after catalogChanged instead of storing it.
const Catalog* AppController::catalog() const {
  const CatalogState& s = container_.catalogProvider().state();
  return s.kind == CatalogState::Kind::value ? s.catalog.get() : nullptr;
}

bool AppController::storeReadOnly() const { return container_.userDataRepositoryProvider().store().readOnly(); }

bool AppController::storeUnreadable() const {
  return container_.userDataRepositoryProvider().store().status() == StoreStatus::unreadable;
}

bool AppController::storeWithoutFolder() const {
  return container_.userDataRepositoryProvider().store().status() == StoreStatus::noDataFolder;
}

QString AppController::themeMode() const { return qs(themeModeName(mode_)); }

// Names the mode a press leads to, not the current one: while dark shows, it speaks of light mode.
QString AppController::themeToggleTooltip() const {
  return dark_ ? messages_.tooltipLightMode() : messages_.tooltipDarkMode();
}

QString AppController::themeToggleIcon() const {
  return dark_ ? QStringLiteral("light_mode") : QStringLiteral("dark_mode");
}

void AppController::toggleTheme() {
  // The toggle never chooses system: it picks the opposite of what shows now.
  container_.themeModeProvider().set(dark_ ? ThemeMode::light : ThemeMode::dark);
}

// Any text other than "light" or "dark", an empty one too, means system.
void AppController::setThemeMode(const QString& mode) {
  ThemeMode m = ThemeMode::system;
  if (mode == QLatin1String("light")) m = ThemeMode::light;
  if (mode == QLatin1String("dark")) m = ThemeMode::dark;
  container_.themeModeProvider().set(m);
}

void AppController::markWelcomeSeen() { container_.welcomeSeenProvider().markSeen(); }

// The inner tab is chosen first, so the saved tab is already set to its shopping list when it
// comes up.
void AppController::showShoppingList() {
  container_.savedTabProvider().set("shopping");
  nav_.selectTabByRoute(QStringLiteral("saved"));
}

// Under a fixed light or dark mode the new value is only remembered; it counts once the mode is
// system.
void AppController::setPlatformDark(bool dark) {
  if (dark == platformDark_) return;
  platformDark_ = dark;
  refreshTheme();
}

// Mode and darkness can change apart: going from system to dark on a dark platform signals
// themeChanged, but the tooltip stays the same, so themeToggleChanged is left out.
void AppController::refreshTheme() {
  const ThemeMode mode = container_.themeModeProvider().state();
  const bool dark = mode == ThemeMode::dark || (mode == ThemeMode::system && platformDark_);
  if (mode == mode_ && dark == dark_) return;
  const bool toggleChanged = dark != dark_;
  mode_ = mode;
  dark_ = dark;
  emit themeChanged();
  if (toggleChanged) emit themeToggleChanged();
}

void AppController::refreshWelcome() {
  const bool seen = container_.welcomeSeenProvider().state();
  if (seen == welcomeSeen_) return;
  welcomeSeen_ = seen;
  emit welcomeSeenChanged();
}

void AppController::refreshCatalog() {
  const CatalogState& s = container_.catalogProvider().state();
  catalogStatus_ = s.kind == CatalogState::Kind::loading ? Loading : s.kind == CatalogState::Kind::value ? Ready : Failed;
  emit catalogChanged();  // a new catalogue is a change even when the status stays the same
  refreshCatalogTexts();
}

// Both texts start empty and at most one is filled, so an old error vanishes once a catalogue
// loads.
void AppController::refreshCatalogTexts() {
  const AppLocalizations& l = messages_.l10n();
  const CatalogState& s = container_.catalogProvider().state();
  QString error;
  QString subtitle;
  if (s.kind == CatalogState::Kind::error) error = qs(l.couldNotLoadRecipes(s.error));
  if (s.kind == CatalogState::Kind::value) {
    // The number of categories is a constant of the program, not counted.
    subtitle = qs(l.subtitleRecipeCount(static_cast<std::int64_t>(s.catalog->recipes().size()), 8));
  }
  if (error == catalogError_ && subtitle == subtitle_) return;
  catalogError_ = error;
  subtitle_ = subtitle;
  emit catalogTextsChanged();
}

// Only unticked entries count, so removing a ticked one leaves the number as it is and signals
// nothing.
void AppController::refreshBadge() {
  const int count = container_.shoppingListProvider().uncheckedCount();
  if (count == badgeCount_) return;
  badgeCount_ = count;
  emit badgeCountChanged();
}

}  // namespace emberloom
