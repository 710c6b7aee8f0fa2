// The catalogue cell: loading, value, error, reloading on a language change, and dropping
// the result of a load that a newer one overtook.
#include <gtest/gtest.h>

#include <deque>

#include "../data/test_support.h"
#include "application/container.h"

using namespace emberloom;
using emberloom::testing::StoreFixture;

namespace {

// Holds every load until the test lets it finish, in any order.
class QueuedExecutor final : public Executor {
 public:
  // Nothing runs here, so a cell stays in its loading state until the test calls finish. Jobs are
  // numbered from 0 in the order the loads were asked for.
  void run(std::function<void()> work, std::function<void()> done) override {
    jobs.push_back({std::move(work), std::move(done)});
  }
  // Runs the work and then its completion on the calling thread. The job stays in the queue, so
  // the indexes of the others don't shift, whatever order they are finished in.
  void finish(std::size_t index) {
    jobs[index].first();
    jobs[index].second();
  }
  std::deque<std::pair<std::function<void()>, std::function<void()>>> jobs;
};

// The German file names recipe 1 alone, so the name of the first recipe tells which language was
// loaded.
std::shared_ptr<MemoryAssetReader> catalogue() {
  auto reader = std::make_shared<MemoryAssetReader>();
  reader->put(kRecipesAsset, R"({"categories": [{"id": "sides", "label": "Sides"}],
    "recipes": [{"id": 1, "name": "Fries", "category": "sides"}, {"id": 2, "name": "Corn", "category": "sides"}]})");
  reader->put("assets/data/recipes.de.json", R"({"recipes": [{"id": 1, "name": "Pommes"}]})");
  reader->put(kLegalAsset, "{}");
  return reader;
}

struct World : StoreFixture {
  // The executor must be declared before the container: members are built in declaration order,
  // and the container takes the executor in its constructor. The clock comes from the base, which
  // is built earlier still.
  explicit World(std::shared_ptr<AssetReader> assets) : executor(std::make_shared<QueuedExecutor>()), container(clock, executor) {
    container.overrideUserDataRepositoryProvider(repo);
    container.overrideCatalogRepositoryProvider(std::make_shared<const CatalogRepository>(std::move(assets)));
  }
  std::shared_ptr<QueuedExecutor> executor;
  Container container;
};

}  // namespace

TEST(CatalogCell, LoadsOnFirstUseInTheChosenOrDeviceLanguage) {
  World w(catalogue());
  w.container.setDeviceLocales({"de-AT", "en"});
  auto& cell = w.container.catalogProvider();
  EXPECT_TRUE(w.executor->jobs.empty());  // nothing is loaded before first use
  // This first read of the state is what queues job 0; fetching the cell above queued nothing.
  EXPECT_EQ(cell.state().kind, CatalogState::Kind::loading);
  // "de-AT" is cut down to its language part.
  EXPECT_EQ(cell.languageCode(), "de");
  w.executor->finish(0);
  ASSERT_EQ(cell.state().kind, CatalogState::Kind::value);
  EXPECT_EQ(cell.state().catalog->recipes()[0].name, "Pommes");

  int changes = 0;
  cell.watch([&] { ++changes; });
  // Changing the language queues job 1 by itself and puts the cell back to loading.
  w.container.localeProvider().set("en");
  EXPECT_EQ(cell.state().kind, CatalogState::Kind::loading);
  w.executor->finish(1);
  EXPECT_EQ(cell.state().catalog->recipes()[0].name, "Fries");
  EXPECT_EQ(changes, 2);  // loading, then the value
}

TEST(CatalogCell, AnOlderLoadThatFinishesLastIsNotUsed) {
  World w(catalogue());
  auto& cell = w.container.catalogProvider();
  // Queues job 0 in English, as neither a chosen language nor a device language is set.
  cell.state();
  w.container.localeProvider().set("de");
  ASSERT_EQ(w.executor->jobs.size(), 2u);
  // The newer German load finishes first, and its value has to survive the completion of job 0.
  w.executor->finish(1);
  w.executor->finish(0);  // the English load arrives late
  EXPECT_EQ(cell.state().catalog->recipes()[0].name, "Pommes");
}

TEST(CatalogCell, AFailedLoadHoldsItsError) {
  auto reader = std::make_shared<MemoryAssetReader>();
  // The reader holds no files, so the load fails. The error text has to name the missing file.
  World w(reader);
  auto& cell = w.container.catalogProvider();
  cell.state();
  w.executor->finish(0);
  ASSERT_EQ(cell.state().kind, CatalogState::Kind::error);
  EXPECT_NE(cell.state().error.find("recipes.json"), std::string::npos);
}

TEST(CatalogLanguage, ChosenLanguageElseTheDevicesFirst) {
  EXPECT_EQ(catalogLanguageCode(std::string("it"), {"de"}), "it");
  // The region is dropped, and the second device language isn't tried even though the first has no
  // recipes of its own.
  EXPECT_EQ(catalogLanguageCode(std::nullopt, {"ja-JP", "fr"}), "ja");  // recipes stay English
  EXPECT_EQ(catalogLanguageCode(std::nullopt, {}), "");
}
