/*
 * Creates the application's cells on first use, gives them the installed repository, and runs the
 * loading of the catalogue. A notifier reaches the store through repo(), which asks the container
 * each time. The catalogue cell watches the language cell, so a new language starts a new load;
 * the work runs on the executor and its completion publishes the result. A generation number and a
 * shared alive flag decide whether that completion may still touch the cell.
 */
#include "application/container.h"

#include <cctype>

#include "core/os/memory.h"
#include "data/user_data_repository.h"

namespace emberloom {

// Defined here because state.h only declares Container. The instantiations below supply it to
// other sources, so a notifier with a new value type needs its own line there or it will not link.
template <class T>
UserDataRepository& Notifier<T>::repo() {
  return container_.userDataRepositoryProvider();
}

template class Notifier<IdSet>;
template class Notifier<OrderedMap<int>>;
template class Notifier<OrderedMap<std::string>>;
template class Notifier<UnitSystem>;
template class Notifier<ThemeMode>;
template class Notifier<std::optional<std::string>>;
template class Notifier<bool>;
template class Notifier<std::vector<RecipeCollection>>;
template class Notifier<std::vector<ShoppingItem>>;
template class Notifier<std::vector<MealPlanEntry>>;

// With "fr-CA" the cut is at 2 and "fr" remains; a tag without a separator stays whole. With no
// choice and no device tags the result is an empty string.
std::string catalogLanguageCode(const std::optional<std::string>& chosen, const std::vector<std::string>& device) {
  std::string tag = chosen ? *chosen : (device.empty() ? std::string() : device.front());
  // The language part of a tag such as "fr-CA" or "de_AT".
  const auto cut = tag.find_first_of("-_");
  if (cut != std::string::npos) tag.resize(cut);
  return tag;
}

// --- Catalogue ----------------------------------------------------------------------

CatalogNotifier::CatalogNotifier(Container& container) : container_(container) {
  // Watching does not read the language or start a load; that waits for state() or for a change of
  // language.
  container_.localeProvider().watch([this] { reload(); });
}

// Completions hold their own reference to the flag, so they can still read it after this object is
// gone.
CatalogNotifier::~CatalogNotifier() { *alive_ = false; }

const CatalogState& CatalogNotifier::state() {
  // With an executor that runs inline, the load is finished before this returns; otherwise the
  // caller gets the loading state and hears of the result as a watcher.
  if (!started_) reload();
  return state_;
}

void CatalogNotifier::reload() {
  started_ = true;
  // Each load takes the next number, and its completion compares that with the latest one.
  const std::uint64_t generation = ++generation_;
  languageCode_ = catalogLanguageCode(container_.localeProvider().state(), container_.deviceLocales());
  // Watchers are not told of loading twice. The first load (generation 1) tells them, a second one
  // started while the first still runs does not, and one started after a value or an error does.
  const bool wasLoading = state_.kind == CatalogState::Kind::loading && generation > 1;
  state_ = CatalogState{};
  if (!wasLoading) notifyWatchers();

  auto result = std::make_shared<CatalogState>();
  // The deleter does nothing because the container stays the owner; the repository has to remain
  // installed until the work has ended.
  auto repository = std::shared_ptr<const CatalogRepository>(&container_.catalogRepositoryProvider(),
                                                             [](const CatalogRepository*) {});
  const std::string code = languageCode_;
  auto alive = alive_;
  container_.executor().run(
      [result, repository, code] {
        // The work uses only what it captured and never the cell, since it may run on another
        // thread. An exception becomes the error state here, so the completion still runs and
        // replaces the loading state.
        try {
          result->catalog = std::make_shared<const Catalog>(repository->load(code));
          result->kind = CatalogState::Kind::value;
        } catch (const std::exception& e) {
          result->kind = CatalogState::Kind::error;
          result->error = e.what();
        }
        // The files' text and parsed documents are gone now; their pages go back.
        os::returnFreedMemory();
      },
      [this, result, generation, alive] {
        // A load that finishes after a newer one has started is not used.
        if (!*alive || generation != generation_) return;
        // The category map is replaced before watchers are told, so that they find the new
        // categories when they read again. After an error there is no catalogue and the earlier
        // map stays.
        if (result->catalog) {
          auto map = std::make_shared<RecipeCategory::Map>();
          for (const auto& c : result->catalog->categories()) (*map)[c.id] = c;
          RecipeCategory::replaceById(std::move(map));
        }
        state_ = std::move(*result);
        notifyWatchers();
      });
}

// --- Container ----------------------------------------------------------------------

Container::Container(std::shared_ptr<const Clock> clock, std::shared_ptr<Executor> executor)
    : clock_(std::move(clock)), executor_(executor ? std::move(executor) : std::make_shared<InlineExecutor>()) {}

Container::~Container() {
  // The catalogue watches the language cell; it goes first.
  catalog_.reset();
}

// Cells that have already built their value keep it; invalidateAfterRestore() makes them read the
// store again.
void Container::overrideUserDataRepositoryProvider(std::shared_ptr<UserDataRepository> repository) {
  repository_ = std::move(repository);
}

UserDataRepository& Container::userDataRepositoryProvider() {
  if (!repository_) throw StateError("override userDataRepositoryProvider in main()");
  return *repository_;
}

void Container::overrideCatalogRepositoryProvider(std::shared_ptr<const CatalogRepository> repository) {
  catalogRepository_ = std::move(repository);
}

const CatalogRepository& Container::catalogRepositoryProvider() {
  // Without an override, a loader reading from "." is made once and kept for later loads.
  if (!catalogRepository_) {
    catalogRepository_ = std::make_shared<const CatalogRepository>(std::make_shared<FileAssetReader>("."));
  }
  return *catalogRepository_;
}

// The slot is filled once and then reused, so references handed out stay good for the container's
// life and watchers stay attached to the same cell.
template <class N>
N& Container::lazy(std::unique_ptr<N>& slot) {
  if (!slot) slot = std::make_unique<N>(*this);
  return *slot;
}

FavoritesNotifier& Container::favoritesProvider() { return lazy(favorites_); }
RatingsNotifier& Container::ratingsProvider() { return lazy(ratings_); }
NotesNotifier& Container::notesProvider() { return lazy(notes_); }
ServingsOverrideNotifier& Container::servingsOverrideProvider() { return lazy(servings_); }
UnitSystemNotifier& Container::unitSystemProvider() { return lazy(units_); }
ThemeModeNotifier& Container::themeModeProvider() { return lazy(themeMode_); }
LocaleNotifier& Container::localeProvider() { return lazy(locale_); }
WelcomeSeenNotifier& Container::welcomeSeenProvider() { return lazy(welcomeSeen_); }
CollectionsNotifier& Container::collectionsProvider() { return lazy(collections_); }
ShoppingListNotifier& Container::shoppingListProvider() { return lazy(shopping_); }
MealPlanNotifier& Container::mealPlanProvider() { return lazy(mealPlan_); }
CatalogNotifier& Container::catalogProvider() { return lazy(catalog_); }

// Cells not created yet are skipped, as they will read the restored store on first use. The
// catalogue is not listed: if the restored language differs, the language cell tells it and it
// reloads.
void Container::invalidateAfterRestore() {
  if (favorites_) favorites_->invalidate();
  if (ratings_) ratings_->invalidate();
  if (notes_) notes_->invalidate();
  if (collections_) collections_->invalidate();
  if (shopping_) shopping_->invalidate();
  if (mealPlan_) mealPlan_->invalidate();
  if (units_) units_->invalidate();
  if (themeMode_) themeMode_->invalidate();
  if (locale_) locale_->invalidate();
  if (servings_) servings_->invalidate();
}

}  // namespace emberloom
