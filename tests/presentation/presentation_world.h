// What the bridge tests start from: a store in a fresh folder, the container over the small
// test catalogue (loaded at once), and the presentation with fake desktop services.
#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <memory>

#include "application/container.h"
#include "data/asset_reader.h"
#include "data/catalog_repository.h"
#include "data/preference_store.h"
#include "data/user_data_repository.h"
#include "fake_desktop.h"
#include "shell/presentation.h"

namespace emberloom::testing {

struct PresentationWorld {
  QTemporaryDir folder;
  std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>(utcMicros(2025, 3, 14, 9, 30));
  std::shared_ptr<PreferenceStore> store;
  std::shared_ptr<UserDataRepository> repository;
  Container container{clock, std::make_shared<InlineExecutor>()};
  FakeDesktop desktop;
  std::unique_ptr<Presentation> ui;

  // Over the screens' test catalogue, or over a catalogue of the test's own; the store in a
  // folder of its own, or in `storeFile` (where another store may hold the folder).
  explicit PresentationWorld(std::shared_ptr<const AssetReader> assets = nullptr, std::filesystem::path storeFile = {})
      : store(std::make_shared<PreferenceStore>(
            storeFile.empty() ? std::filesystem::path(folder.path().toStdString()) / kStoreFileName : storeFile)),
        repository(std::make_shared<UserDataRepository>(store, clock)) {
    container.overrideUserDataRepositoryProvider(repository);
    if (!assets) assets = std::make_shared<FileAssetReader>(EMBERLOOM_QML_FIXTURES);
    container.overrideCatalogRepositoryProvider(std::make_shared<const CatalogRepository>(std::move(assets)));
    container.setDeviceLocales({"en-US"});
    container.localeProvider().set(std::string("en"));
    ui = std::make_unique<Presentation>(container, QStringLiteral(EMBERLOOM_SOURCE_DIR), desktop.services());
    container.catalogProvider().state();  // loads at once on the inline executor
  }
  ~PresentationWorld() {
    ui.reset();
    store->flush();
  }
};

}  // namespace emberloom::testing
