// The window says once why it saves nothing: the store is held by another copy, cannot be
// read, or has no folder. The app root tells which, from the store the program runs on.
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "data/preference_store.h"
#include "data/user_data_repository.h"
#include "presentation_world.h"
#include "shell/app_controller.h"

namespace emberloom {
namespace {

TEST(StoreNotice, TheAppRootTellsWhyNothingIsSaved) {
  testing::PresentationWorld world;
  AppController& app = world.ui->app();
  EXPECT_FALSE(app.storeReadOnly());
  EXPECT_FALSE(app.storeUnreadable());
  EXPECT_FALSE(app.storeWithoutFolder());

  QTemporaryDir other;
  const std::filesystem::path folder = other.path().toStdString();
  const auto runOn = [&](std::shared_ptr<PreferenceStore> store) {
    world.container.overrideUserDataRepositoryProvider(std::make_shared<UserDataRepository>(store, world.clock));
  };

  // A folder where the store file should be: it exists and cannot be read as a file.
  ASSERT_TRUE(QDir(other.path()).mkpath(QStringLiteral("unreadable/preferences.json")));
  runOn(std::make_shared<PreferenceStore>(folder / "unreadable" / "preferences.json"));
  EXPECT_TRUE(app.storeUnreadable());
  EXPECT_FALSE(app.storeWithoutFolder());

  runOn(std::make_shared<PreferenceStore>(std::filesystem::path("relative/preferences.json")));
  EXPECT_TRUE(app.storeWithoutFolder());
  EXPECT_FALSE(app.storeUnreadable());

  // The same folder as the world's own store, which holds it: this one only reads.
  runOn(std::make_shared<PreferenceStore>(world.store->file()));
  EXPECT_TRUE(app.storeReadOnly());
  runOn(world.store);  // the world closes its own store last
}

}  // namespace
}  // namespace emberloom
