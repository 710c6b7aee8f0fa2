// The Qt Quick Test runner for the screens. It builds what the program's entry builds — a
// preference store in a fresh folder, the user-data repository, the state container with a
// catalogue and the two bridge singletons — and hands the QML tests a small harness that
// resets that state between tests and sets up the cases the screens must handle.
#include <QFile>
#include <QImage>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>
#include <QtQuickTest/quicktest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "application/container.h"
#include "core/json.h"
#include "core/renderer_choice.h"
#include "data/asset_reader.h"
#include "data/catalog_repository.h"
#include "data/preference_store.h"
#include "data/user_data_repository.h"
#include "fake_desktop.h"
#include "shell/presentation.h"
#include "common/qt_text.h"

Q_IMPORT_QML_PLUGIN(EmberloomPlugin)

using namespace emberloom;

namespace {

// Runs catalogue loads at once, or keeps them waiting while a test looks at the loading
// state and lets them finish when it says so.
class HoldableExecutor final : public Executor {
 public:
  void run(std::function<void()> work, std::function<void()> done) override {
    if (holding_) {
      waiting_.emplace_back(std::move(work), std::move(done));
      return;
    }
    work();
    done();
  }
  void hold(bool on) { holding_ = on; }
  void release() {
    holding_ = false;
    while (!waiting_.empty()) {
      auto [work, done] = std::move(waiting_.front());
      waiting_.pop_front();
      work();
      done();
    }
  }

 private:
  bool holding_ = false;
  std::deque<std::pair<std::function<void()>, std::function<void()>>> waiting_;
};

// Everything the program's entry makes, kept for the whole run: each test file gets a new
// QML engine, but the state behind the singletons lives on and the harness resets it.
struct World {
  QTemporaryDir folder;
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(utcMicros(2025, 3, 14, 9, 30));
  // Countdowns move only when a test says so.
  std::shared_ptr<ManualMonotonicClock> steadyClock = std::make_shared<ManualMonotonicClock>();
  std::shared_ptr<PreferenceStore> store;
  std::shared_ptr<UserDataRepository> repository;
  std::shared_ptr<HoldableExecutor> executor = std::make_shared<HoldableExecutor>();
  std::shared_ptr<const CatalogRepository> goodCatalog;
  std::shared_ptr<const CatalogRepository> brokenCatalog;
  // The program's own catalogue: all eight categories and every translation.
  std::shared_ptr<const CatalogRepository> programCatalog;
  std::unique_ptr<Container> container;
  testing::FakeDesktop desktop;
  std::unique_ptr<Presentation> ui;

  World() {
    store = std::make_shared<PreferenceStore>(std::filesystem::path(folder.path().toStdString()) / kStoreFileName);
    repository = std::make_shared<UserDataRepository>(store, clock);
    goodCatalog = std::make_shared<const CatalogRepository>(std::make_shared<FileAssetReader>(EMBERLOOM_QML_FIXTURES));
    // A recipe file that is not JSON: the load fails with a message that names the file.
    brokenCatalog = std::make_shared<const CatalogRepository>(std::make_shared<MemoryAssetReader>(
        std::map<std::string, std::string>{{kRecipesAsset, "{ not json"}}));
    programCatalog = std::make_shared<const CatalogRepository>(std::make_shared<FileAssetReader>(EMBERLOOM_SOURCE_DIR));
    container = std::make_unique<Container>(clock, executor);
    container->overrideUserDataRepositoryProvider(repository);
    container->overrideCatalogRepositoryProvider(goodCatalog);
    container->setDeviceLocales({"en-US"});
    // The first start of a test run is not a first start for the screens: the welcome
    // overlay is shown only where a test asks for it.
    repository->setWelcomeSeen();
    container->localeProvider().set(std::string("en"));
    // Icons, branding and recipe pictures come from the program's own asset folder.
    ui = std::make_unique<Presentation>(*container, QStringLiteral(EMBERLOOM_SOURCE_DIR), desktop.services());
    ui->setMonotonicClock(steadyClock);
  }

  ~World() {
    ui.reset();
    container.reset();
    store->flush();
  }
};

}  // namespace

// What the QML tests may ask of the program's state.
class TestHarness final : public QObject {
  Q_OBJECT

 public:
  explicit TestHarness(World& world, QObject* parent = nullptr) : QObject(parent), w_(world) {
    // Backups are written where the tests can look at them.
    w_.ui->setTemporaryFolder(files_.path());
  }

  // A fresh start: English, light theme, welcome seen, the good catalogue loaded, no marks,
  // notes or chosen servings, US units, no shopping items, empty queries, all categories, the home tab and no page above it.
  Q_INVOKABLE void reset() {
    Container& c = *w_.container;
    w_.executor->release();
    c.localeProvider().set(std::string("en"));
    c.themeModeProvider().set(ThemeMode::light);
    setWelcomeSeen(true);
    if (&c.catalogRepositoryProvider() != w_.goodCatalog.get() ||
        c.catalogProvider().state().kind != CatalogState::Kind::value) {
      c.overrideCatalogRepositoryProvider(w_.goodCatalog);
      c.catalogProvider().reload();
    }
    w_.repository->setFavorites({});
    c.favoritesProvider().invalidate();
    w_.repository->setRatings({});
    c.ratingsProvider().invalidate();
    w_.repository->setCollections({});
    c.collectionsProvider().invalidate();
    w_.desktop.fileDialogs->answer.clear();
    w_.desktop.urlOpener->opened.clear();
    w_.desktop.urlOpener->succeed = true;
    w_.repository->setNotes({});
    c.notesProvider().invalidate();
    w_.repository->setServingsOverride({});
    c.servingsOverrideProvider().invalidate();
    c.unitSystemProvider().set(UnitSystem::us);
    c.shoppingListProvider().clear();
    c.homeQueryProvider().set("");
    c.activeCategoryProvider().set("all");
    c.searchQueryProvider().set("");
    c.savedTabProvider().set("favorites");
    w_.repository->setMealPlan({});
    c.mealPlanProvider().invalidate();
    while (w_.ui->nav().pop()) {
    }
    w_.ui->nav().switchTab(0, false);
  }

  // A query typed on the home screen before the window opens (a new start with it).
  Q_INVOKABLE void setHomeQuery(const QString& text) { w_.container->homeQueryProvider().set(utf8(text)); }

  Q_INVOKABLE void setLanguage(const QString& code) { w_.container->localeProvider().set(utf8(code)); }

  // Adds `count` shopping items and ticks off the first `checked` of them.
  Q_INVOKABLE void addShoppingItems(int count, int checked) {
    ShoppingListNotifier& list = w_.container->shoppingListProvider();
    for (int i = 0; i < count; ++i) list.addItem("Item " + std::to_string(i + 1), std::string("Test"));
    const auto items = list.state();
    for (int i = 0; i < checked && i < static_cast<int>(items.size()); ++i) list.toggle(items[static_cast<std::size_t>(i)].id);
  }

  // Switches to a catalogue whose recipe file is broken (or back) and loads it again.
  Q_INVOKABLE void useBrokenCatalog(bool broken) {
    w_.container->overrideCatalogRepositoryProvider(broken ? w_.brokenCatalog : w_.goodCatalog);
    w_.container->catalogProvider().reload();
  }

  // Switches to the program's own catalogue and loads it; reset() returns to the test one.
  Q_INVOKABLE void useProgramCatalog() {
    w_.container->overrideCatalogRepositoryProvider(w_.programCatalog);
    w_.container->catalogProvider().reload();
  }

  // While held, catalogue loads wait until released.
  Q_INVOKABLE void holdCatalogLoads() { w_.executor->hold(true); }
  Q_INVOKABLE void releaseCatalogLoads() { w_.executor->release(); }
  Q_INVOKABLE void reloadCatalog() { w_.container->catalogProvider().reload(); }

  // The stored welcome flag; the cell is read again from the store.
  Q_INVOKABLE void setWelcomeSeen(bool seen) {
    w_.store->set(std::string(kKeyPrefix) + "welcomeSeen", seen ? "true" : "false");
    w_.container->welcomeSeenProvider().invalidate();
  }

  // A stored value as it is on disk: what a new start of the program would read.
  Q_INVOKABLE QString storedOnDisk(const QString& name) {
    w_.store->flush();
    PreferenceStore reopened(w_.store->file());
    return qs(reopened.get(std::string(kKeyPrefix) + utf8(name)).value_or("<missing>"));
  }

  Q_INVOKABLE void setRating(const QString& recipeId, int stars) {
    w_.container->ratingsProvider().rate(utf8(recipeId), stars);
  }

  // The shopping list's lines, "text | recipe name", in order.
  Q_INVOKABLE QStringList shoppingLines() const {
    QStringList lines;
    for (const ShoppingItem& item : w_.container->shoppingListProvider().state())
      lines << qs(item.text) + QStringLiteral(" | ") + qs(item.recipeName.value_or(""));
    return lines;
  }
  Q_INVOKABLE int rating(const QString& recipeId) {
    const int* stars = lookup(w_.container->ratingsProvider().state(), utf8(recipeId));
    return stars ? *stars : -1;
  }
  Q_INVOKABLE QString storedNote(const QString& recipeId) {
    const std::string* note = lookup(w_.container->notesProvider().state(), utf8(recipeId));
    return note ? qs(*note) : QString();
  }
  Q_INVOKABLE QStringList sharedTexts() const {
    QStringList texts;
    for (const auto& [subject, text] : w_.desktop.share->shared) texts << text;
    return texts;
  }
  Q_INVOKABLE QStringList sharedSubjects() const {
    QStringList subjects;
    for (const auto& [subject, text] : w_.desktop.share->shared) subjects << subject;
    return subjects;
  }

  Q_INVOKABLE bool isFavorite(const QString& recipeId) {
    return w_.container->favoritesProvider().contains(utf8(recipeId));
  }

  // How an emoji is drawn into its square: the share of pixels with ink, whether any is
  // coloured (not grey), and the top-left corner's alpha.
  Q_INVOKABLE QVariantMap emojiInk(const QString& emoji, int pixels) {
    const QImage image = PictureCache::drawEmoji(emoji, pixels);
    int inked = 0;
    bool coloured = false;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor c = image.pixelColor(x, y);
        if (c.alpha() > 0) ++inked;
        if (c.alpha() > 128 && c.hsvSaturation() > 80) coloured = true;
      }
    }
    return {{QStringLiteral("inked"), double(inked) / (image.width() * image.height())},
            {QStringLiteral("coloured"), coloured},
            {QStringLiteral("cornerAlpha"), image.pixelColor(0, 0).alpha()}};
  }

  // Decodes these pictures ahead at a size, waits, and tells which of them are kept.
  // Sets the picture cache's room in bytes, so a test does not depend on what the screens
  // before it asked of the cache.
  Q_INVOKABLE void setPictureCapacity(qint64 bytes) { w_.ui->pictures().cache().setCapacity(bytes); }

  Q_INVOKABLE QVariantList warmPictures(const QStringList& paths, int width, int height) {
    PictureCache& cache = w_.ui->pictures().cache();
    cache.warm(paths, QSize(width, height));
    cache.waitForWarm();
    QVariantList kept;
    for (const QString& path : paths) kept << cache.contains(path, QSize(width, height));
    return kept;
  }

  // Holds decoding ahead, asks for pictures, and tells whether any was decoded during the
  // hold and whether all were once it had passed.
  Q_INVOKABLE QVariantMap warmWhileHeld(const QStringList& paths, int holdMs) {
    PictureCache& cache = w_.ui->pictures().cache();
    const QSize size(77, 55);
    cache.holdWarm(std::chrono::milliseconds(holdMs));
    cache.warm(paths, size);
    QThread::msleep(static_cast<unsigned long>(holdMs / 2));
    bool anyDuringHold = false;
    for (const QString& path : paths) anyDuringHold = anyDuringHold || cache.contains(path, size);
    cache.waitForWarm();
    bool allAfter = true;
    for (const QString& path : paths) allAfter = allAfter && cache.contains(path, size);
    return {{QStringLiteral("anyDuringHold"), anyDuringHold}, {QStringLiteral("allAfter"), allAfter}};
  }

  // What the screens asked of the desktop.
  Q_INVOKABLE QString clipboardText() const { return w_.desktop.clipboard->text(); }
  Q_INVOKABLE QStringList openedUrls() const {
    QStringList urls;
    for (const QUrl& url : w_.desktop.urlOpener->opened) urls << url.toString();
    return urls;
  }

  // The collections as the cell holds them: [{id, name, recipeIds}].
  Q_INVOKABLE QVariantList collections() {
    QVariantList list;
    for (const RecipeCollection& c : w_.container->collectionsProvider().state()) {
      QStringList ids;
      for (const std::string& id : c.recipeIds) ids << qs(id);
      list << QVariantMap{{QStringLiteral("id"), qs(c.id)}, {QStringLiteral("name"), qs(c.name)}, {QStringLiteral("recipeIds"), ids}};
    }
    return list;
  }
  Q_INVOKABLE void createCollection(const QString& name) { w_.container->collectionsProvider().create(utf8(name)); }
  Q_INVOKABLE void toggleInCollection(const QString& collectionId, const QString& recipeId) {
    w_.container->collectionsProvider().toggleRecipe(utf8(collectionId), utf8(recipeId));
  }
  Q_INVOKABLE void setFavorites(const QStringList& ids) {
    IdSet set;
    for (const QString& id : ids) set.push_back(utf8(id));
    w_.repository->setFavorites(set);
    w_.container->favoritesProvider().invalidate();
  }
  Q_INVOKABLE void setSavedTab(const QString& value) { w_.container->savedTabProvider().set(utf8(value)); }
  Q_INVOKABLE void setMetric(bool metric) {
    w_.container->unitSystemProvider().set(metric ? UnitSystem::metric : UnitSystem::us);
  }
  Q_INVOKABLE void addShoppingItem(const QString& text, const QString& recipeName) {
    std::optional<std::string> name;
    if (!recipeName.isEmpty()) name = utf8(recipeName);
    w_.container->shoppingListProvider().addItem(utf8(text), name);
  }
  // The shopping list: [{id, text, checked, recipeName}].
  Q_INVOKABLE QVariantList shoppingItems() {
    QVariantList list;
    for (const ShoppingItem& item : w_.container->shoppingListProvider().state()) {
      list << QVariantMap{{QStringLiteral("id"), qs(item.id)},
                          {QStringLiteral("text"), qs(item.text)},
                          {QStringLiteral("checked"), item.checked},
                          {QStringLiteral("recipeName"), qs(item.recipeName.value_or(""))}};
    }
    return list;
  }
  // Plans a meal on a day counted from this week's Monday (negative: an earlier week).
  Q_INVOKABLE void addMeal(const QString& recipeId, int day, const QString& slot, int servings) {
    MealSlot chosen = MealSlot::dinner;
    for (MealSlot s : kMealSlots) {
      if (qs(mealSlotName(s)) == slot) chosen = s;
    }
    const LocalDateTime monday = weekStartFor(w_.clock->nowLocal());
    w_.container->mealPlanProvider().add(utf8(recipeId), addDays(monday, day), chosen, servings);
    w_.clock->advance(1);
  }
  // The meal plan: [{id, recipeId, date, slot, servings}].
  Q_INVOKABLE QVariantList mealPlan() {
    QVariantList list;
    for (const MealPlanEntry& e : w_.container->mealPlanProvider().state()) {
      list << QVariantMap{{QStringLiteral("id"), qs(e.id)},
                          {QStringLiteral("recipeId"), qs(e.recipeId)},
                          {QStringLiteral("date"), qs(e.date)},
                          {QStringLiteral("slot"), qs(mealSlotName(e.slot))},
                          {QStringLiteral("servings"), e.servings}};
    }
    return list;
  }
  // This week's Monday as a date key.
  Q_INVOKABLE QString thisMonday() const { return qs(dateKey(weekStartFor(w_.clock->nowLocal()))); }
  // A path in the test's own temporary folder, and a file's text (UTF-8), for saved files.
  Q_INVOKABLE QString temporaryFile(const QString& name) { return files_.filePath(name); }
  Q_INVOKABLE QString readFile(const QString& path) const {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<unreadable>");
  }
  // What the next file dialog answers (empty: the user cancels).
  Q_INVOKABLE void answerFileDialogs(const QString& path) { w_.desktop.fileDialogs->answer = path; }
  // False: the desktop has no program for the links the program opens (no mail program).
  Q_INVOKABLE void setUrlOpenerWorks(bool works) { w_.desktop.urlOpener->succeed = works; }

  Q_INVOKABLE void advanceClock(double micros) { w_.clock->advance(static_cast<std::int64_t>(micros)); }
  // Moves the clock that countdowns follow.
  Q_INVOKABLE void advanceSteadyClock(double seconds) {
    w_.steadyClock->advance(static_cast<std::int64_t>(seconds * 1'000'000));
  }
  Q_INVOKABLE bool keepAwakeHeld() const { return w_.desktop.keepAwake->held(); }
  Q_INVOKABLE int alertsPlayed() const { return w_.desktop.alertSound->played; }
  Q_INVOKABLE int attentionRequests() const { return w_.desktop.windowAttention->requested; }

  // Settings, backup and restore.
  Q_INVOKABLE void followDevice() { w_.container->localeProvider().set(std::nullopt); }
  Q_INVOKABLE void toggleFavorite(const QString& recipeId) { w_.container->favoritesProvider().toggle(utf8(recipeId)); }
  Q_INVOKABLE void saveNote(const QString& recipeId, const QString& text) {
    w_.container->notesProvider().save(utf8(recipeId), utf8(text));
  }
  // Every stored record as a backup carries it, as one JSON text.
  Q_INVOKABLE QString storedData() const { return qs(w_.repository->exportAll()["data"].dump()); }
  // The files handed to the share sheet, in order.
  Q_INVOKABLE QStringList sharedFilePaths() const {
    QStringList paths;
    for (const auto& [path, bytes] : w_.desktop.share->sharedFiles) paths << path;
    return paths;
  }
  // Writes a file in the test's folder, as UTF-8 or as Latin-1 bytes; returns its path.
  Q_INVOKABLE QString writeFile(const QString& name, const QString& text, bool latin1) {
    const QString path = files_.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(latin1 ? text.toLatin1() : text.toUtf8());
    return path;
  }

 private:
  World& w_;
  QTemporaryDir files_;
};

class Setup final : public QObject {
  Q_OBJECT

 public slots:
  void applicationAvailable() {
    QQuickStyle::setStyle(QStringLiteral("Material"));
    // The screens are tested with the renderer the program picks on this machine.
    if (useSoftwareRenderer(systemRendererFacts())) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    world_ = std::make_unique<World>();
    harness_ = std::make_unique<TestHarness>(*world_);
  }

  void qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    world_->ui->prepare(*engine);
    engine->rootContext()->setContextProperty(QStringLiteral("TestHarness"), harness_.get());
  }

  void cleanupTestCase() {
    harness_.reset();
    world_.reset();
  }

 private:
  std::unique_ptr<World> world_;
  std::unique_ptr<TestHarness> harness_;
};

QUICK_TEST_MAIN_WITH_SETUP(emberloom_screens, Setup)

#include "qml_test_main.moc"
