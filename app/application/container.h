// The application-wide state container. It holds the store's repository (installed once at
// start-up), creates each cell on first use, and can invalidate cells so they are rebuilt
// from the store.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "application/providers.h"
#include "application/state.h"
#include "core/clock.h"
#include "data/catalog_repository.h"

namespace emberloom {

class UserDataRepository;

// Reading the repository before start-up installed it.
class StateError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Runs work away from the user-interface thread and hands its completion back to it.
class Executor {
 public:
  virtual ~Executor() = default;
  virtual void run(std::function<void()> work, std::function<void()> done) = 0;
};

// Runs both at once on the calling thread (tests, tools).
class InlineExecutor final : public Executor {
 public:
  void run(std::function<void()> work, std::function<void()> done) override {
    work();
    done();
  }
};

// The catalogue cell: loading, a value, or an error.
struct CatalogState {
  enum class Kind { loading, value, error };
  Kind kind = Kind::loading;
  std::shared_ptr<const Catalog> catalog;
  std::string error;
};

class CatalogNotifier final : public Watchable {
 public:
  explicit CatalogNotifier(Container& container);
  ~CatalogNotifier();
  // Starts the first load on first use.
  const CatalogState& state();
  // Loads again now (used when the chosen language changes).
  void reload();
  // The language the current catalogue was (or is being) loaded in.
  const std::string& languageCode() const { return languageCode_; }

 private:
  Container& container_;
  CatalogState state_;
  bool started_ = false;
  std::uint64_t generation_ = 0;
  std::string languageCode_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class Container {
 public:
  Container(std::shared_ptr<const Clock> clock, std::shared_ptr<Executor> executor = nullptr);
  ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  // Installs the opened repository; start-up does this before anything is shown.
  void overrideUserDataRepositoryProvider(std::shared_ptr<UserDataRepository> repository);
  // The opened repository. Throws StateError when it was never installed.
  UserDataRepository& userDataRepositoryProvider();

  // The loader of the catalogue; replaceable before first use (tests, tools).
  void overrideCatalogRepositoryProvider(std::shared_ptr<const CatalogRepository> repository);
  const CatalogRepository& catalogRepositoryProvider();

  // The device's preferred languages as tags ("fr-CA", "de"), most preferred first.
  void setDeviceLocales(std::vector<std::string> tags) { deviceLocales_ = std::move(tags); }
  const std::vector<std::string>& deviceLocales() const { return deviceLocales_; }

  const Clock& clock() const { return *clock_; }
  Executor& executor() { return *executor_; }

  FavoritesNotifier& favoritesProvider();
  RatingsNotifier& ratingsProvider();
  NotesNotifier& notesProvider();
  ServingsOverrideNotifier& servingsOverrideProvider();
  UnitSystemNotifier& unitSystemProvider();
  ThemeModeNotifier& themeModeProvider();
  LocaleNotifier& localeProvider();
  WelcomeSeenNotifier& welcomeSeenProvider();
  CollectionsNotifier& collectionsProvider();
  ShoppingListNotifier& shoppingListProvider();
  MealPlanNotifier& mealPlanProvider();
  CatalogNotifier& catalogProvider();

  Cell<std::string>& homeQueryProvider() { return homeQuery_; }
  Cell<std::string>& activeCategoryProvider() { return activeCategory_; }
  Cell<std::string>& searchQueryProvider() { return searchQuery_; }
  Cell<std::string>& savedTabProvider() { return savedTab_; }

  // After a restore: every restored cell but the welcome flag builds again from the store.
  void invalidateAfterRestore();

 private:
  template <class N>
  N& lazy(std::unique_ptr<N>& slot);

  std::shared_ptr<const Clock> clock_;
  std::shared_ptr<Executor> executor_;
  std::shared_ptr<UserDataRepository> repository_;
  std::shared_ptr<const CatalogRepository> catalogRepository_;
  std::vector<std::string> deviceLocales_;

  std::unique_ptr<FavoritesNotifier> favorites_;
  std::unique_ptr<RatingsNotifier> ratings_;
  std::unique_ptr<NotesNotifier> notes_;
  std::unique_ptr<ServingsOverrideNotifier> servings_;
  std::unique_ptr<UnitSystemNotifier> units_;
  std::unique_ptr<ThemeModeNotifier> themeMode_;
  std::unique_ptr<LocaleNotifier> locale_;
  std::unique_ptr<WelcomeSeenNotifier> welcomeSeen_;
  std::unique_ptr<CollectionsNotifier> collections_;
  std::unique_ptr<ShoppingListNotifier> shopping_;
  std::unique_ptr<MealPlanNotifier> mealPlan_;
  std::unique_ptr<CatalogNotifier> catalog_;

  Cell<std::string> homeQuery_{""};
  Cell<std::string> activeCategory_{"all"};
  Cell<std::string> searchQuery_{""};
  Cell<std::string> savedTab_{"favorites"};
};

// The language the catalogue is loaded in: the chosen one, else the device's first.
std::string catalogLanguageCode(const std::optional<std::string>& chosen, const std::vector<std::string>& device);

}  // namespace emberloom
