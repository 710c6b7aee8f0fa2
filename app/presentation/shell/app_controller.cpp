#include "shell/app_controller.h"

#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QJSEngine>
#include <QPalette>

#include "core/l10n_helpers.h"
#include "measure_request.h"
#include "shell/navigator.h"
#include "common/qt_text.h"

namespace emberloom {

namespace {
AppController* g_instance = nullptr;

bool paletteIsDark() {
  const QColor window = QGuiApplication::palette().color(QPalette::Window);
  return window.lightness() < 128;
}
}  // namespace

void AppController::install(AppController* instance) { g_instance = instance; }
AppController* AppController::instance() { return g_instance; }

AppController* AppController::create(QQmlEngine*, QJSEngine*) {
  QJSEngine::setObjectOwnership(g_instance, QJSEngine::CppOwnership);
  return g_instance;
}

AppController::AppController(Container& container, QString dataFolder, QObject* parent)
    : QObject(parent), container_(container), dataFolder_(std::move(dataFolder)), pictures_(dataFolder_) {
  warmTimer_.setSingleShot(true);
  connect(&warmTimer_, &QTimer::timeout, this, [this] {
    // The pictures are the same in every language, so a reloaded catalogue needs no new pass.
    const Catalog* catalog = this->catalog();
    if (catalog == nullptr || warmSize_ == warmedSize_) return;
    warmedSize_ = warmSize_;
    QStringList paths;
    for (const Recipe& r : catalog->recipes()) {
      if (!r.image.empty()) paths << qs(r.image);
    }
    pictures_.warm(std::move(paths), warmSize_);
  });
  platformDark_ = qEnvironmentVariableIsSet("EMBERLOOM_PLATFORM_DARK")
                      ? qEnvironmentVariableIntValue("EMBERLOOM_PLATFORM_DARK") != 0
                      : paletteIsDark();
  auto watch = [this](Watchable& cell, auto fn) { watches_.emplace_back(&cell, cell.watch(fn)); };
  watch(container_.themeModeProvider(), [this] { refreshTheme(); });
  watch(container_.localeProvider(), [this] { refreshLanguage(); });
  watch(container_.welcomeSeenProvider(), [this] {
    const bool seen = container_.welcomeSeenProvider().state();
    if (seen == welcomeSeen_) return;
    welcomeSeen_ = seen;
    emit welcomeSeenChanged();
  });
  watch(container_.catalogProvider(), [this] { refreshCatalog(); });
  watch(container_.shoppingListProvider(), [this] { refreshBadge(); });
  welcomeSeen_ = container_.welcomeSeenProvider().state();
  refreshLanguage();
  refreshTheme();
  refreshCatalog();
  refreshBadge();
  if (qApp) qApp->installEventFilter(this);
}

AppController::~AppController() {
  for (auto [cell, id] : watches_) cell->unwatch(id);
  if (g_instance == this) g_instance = nullptr;
}

bool AppController::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
      pictures_.holdWarm(std::chrono::milliseconds(500));
      break;
    default:
      break;
  }
  if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange &&
      !qEnvironmentVariableIsSet("EMBERLOOM_PLATFORM_DARK")) {
    setPlatformDark(paletteIsDark());
  }
  return QObject::eventFilter(watched, event);
}

const Catalog* AppController::catalog() const {
  const CatalogState& s = container_.catalogProvider().state();
  return s.kind == CatalogState::Kind::value ? s.catalog.get() : nullptr;
}

QUrl AppController::assetUrl(const QString& path) const {
  if (path.isEmpty()) return {};
  return QUrl::fromLocalFile(QDir(dataFolder_).filePath(path));
}

QString AppController::themeMode() const { return qs(themeModeName(mode_)); }

QString AppController::themeToggleTooltip() const {
  return qs(dark_ ? l10n_->tooltipLightMode() : l10n_->tooltipDarkMode());
}

QString AppController::themeToggleIcon() const {
  return dark_ ? QStringLiteral("light_mode") : QStringLiteral("dark_mode");
}

void AppController::toggleTheme() {
  // The toggle never chooses system: it picks the opposite of what shows now.
  container_.themeModeProvider().set(dark_ ? ThemeMode::light : ThemeMode::dark);
}

void AppController::setThemeMode(const QString& mode) {
  ThemeMode m = ThemeMode::system;
  if (mode == QLatin1String("light")) m = ThemeMode::light;
  if (mode == QLatin1String("dark")) m = ThemeMode::dark;
  container_.themeModeProvider().set(m);
}

void AppController::setLanguage(const QString& code) {
  container_.localeProvider().set(code.isEmpty() ? std::nullopt : std::optional<std::string>(utf8(code)));
}

void AppController::markWelcomeSeen() { container_.welcomeSeenProvider().markSeen(); }

void AppController::showShoppingList() {
  container_.savedTabProvider().set("shopping");
  if (Navigator* nav = Navigator::instance()) nav->switchTab(3, false);
}

QUrl AppController::pictureUrl(const std::string& path) {
  const QString asset = qs(path);
  if (asset.isEmpty() || !pictures_.exists(asset)) return {};
  return QUrl(QStringLiteral("image://picture/") + asset);
}

QUrl AppController::emojiSource(const QString& emoji) const {
  if (emoji.isEmpty()) return {};
  return QUrl(QStringLiteral("image://emoji/") + EmojiProvider::idFor(emoji));
}

bool AppController::hasPicture(const QUrl& source, QSize size) {
  static const QString prefix = QStringLiteral("image://picture/");
  const QString text = source.toString();
  return text.startsWith(prefix) && pictures_.contains(text.mid(prefix.size()), size);
}

void AppController::warmPictures(QSize size) {
  if (size.isEmpty()) return;
  warmSize_ = size;
  // The first size starts at once; later ones wait until resizing has settled.
  warmTimer_.start(warmedSize_.isValid() ? 300 : 0);
}

void AppController::cardBuilt() const { CardCounter::built(); }
void AppController::cardFreed() const { CardCounter::freed(); }

void AppController::setPlatformDark(bool dark) {
  if (dark == platformDark_) return;
  platformDark_ = dark;
  refreshTheme();
}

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

void AppController::refreshLanguage() {
  const std::string code = resolveInterfaceLanguage(container_.localeProvider().state(), container_.deviceLocales());
  if (l10n_ && l10n_->localeName() == code) return;
  l10n_ = lookupAppLocalizations(code);
  QVariantMap map;
  for (std::string_view key : AppLocalizations::messageKeys()) map.insert(qs(key), qs(l10n_->message(key)));
  messages_ = map;
  emit languageChanged();
  emit themeToggleChanged();
  refreshCatalogTexts();
}

void AppController::refreshCatalog() {
  const CatalogState& s = container_.catalogProvider().state();
  const int status = s.kind == CatalogState::Kind::loading ? Loading : s.kind == CatalogState::Kind::value ? Ready : Failed;
  catalogStatus_ = status;
  emit catalogChanged();  // a new catalogue is a change even when the status stays the same
  refreshCatalogTexts();
}

void AppController::refreshCatalogTexts() {
  if (!l10n_) return;
  const CatalogState& s = container_.catalogProvider().state();
  QString error;
  QString subtitle;
  if (s.kind == CatalogState::Kind::error) error = qs(l10n_->couldNotLoadRecipes(s.error));
  if (s.kind == CatalogState::Kind::value) {
    // The number of categories is a constant of the program, not counted.
    subtitle = qs(l10n_->subtitleRecipeCount(static_cast<std::int64_t>(s.catalog->recipes().size()), 8));
  }
  if (error == catalogError_ && subtitle == subtitle_) return;
  catalogError_ = error;
  subtitle_ = subtitle;
  emit catalogTextsChanged();
}

void AppController::refreshBadge() {
  const int count = container_.shoppingListProvider().uncheckedCount();
  if (count == badgeCount_) return;
  badgeCount_ = count;
  emit badgeCountChanged();
}

}  // namespace emberloom
