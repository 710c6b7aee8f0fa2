#include "shell/startup.h"

#include <QApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>

#include <cstdio>
#include <memory>

#include "application/container.h"
#include "core/renderer_choice.h"
#include "data/catalog_repository.h"
#include "data/preference_store.h"
#include "data/user_data_repository.h"
#include "platform/device_languages.h"
#include "platform/qt_executor.h"
#include "shell/presentation.h"

namespace emberloom {

// Declared in the order of making; they go in reverse.
struct ProgramScene::Parts {
  std::shared_ptr<SystemClock> clock;
  std::shared_ptr<PreferenceStore> store;
  std::shared_ptr<UserDataRepository> repository;
  std::unique_ptr<Container> container;
  std::unique_ptr<Presentation> ui;
  std::unique_ptr<QQmlApplicationEngine> engine;
  QQuickWindow* window = nullptr;
};

ProgramScene::ProgramScene(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

ProgramScene::~ProgramScene() {
  parts_->store->flush();
}

QQuickWindow* ProgramScene::window() const {
  return parts_->window;
}

void chooseRenderer() {
  // Without a graphics device, Qt Quick's software renderer beats OpenGL on a software
  // rasteriser at start-up, while typing and in memory.
  if (useSoftwareRenderer(systemRendererFacts())) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

std::unique_ptr<ProgramScene> startEmberloomScene(const char* dataDir, const std::filesystem::path& storeFile,
                                                  bool shown, StartupHooks* hooks) {
  StartupHooks none;
  StartupHooks& hook = hooks != nullptr ? *hooks : none;
  QGuiApplication::setApplicationName(QStringLiteral("Emberloom"));
  QGuiApplication::setOrganizationName(QStringLiteral("Emberloom"));
  const QString data = QString::fromUtf8(dataDir);
  QGuiApplication::setWindowIcon(QIcon(data + QStringLiteral("/assets/branding/app_icon_master_512.png")));
  QQuickStyle::setStyle(QStringLiteral("Material"));

  auto parts = std::make_unique<ProgramScene::Parts>();
  // 1. The store, with every value in memory, before anything is shown.
  parts->clock = std::make_shared<SystemClock>();
  parts->store = std::make_shared<PreferenceStore>(storeFile);
  parts->repository = std::make_shared<UserDataRepository>(parts->store, parts->clock);

  // 2. The container with the repository installed.
  parts->container = std::make_unique<Container>(parts->clock, std::make_shared<QtExecutor>());
  Container& container = *parts->container;
  container.overrideUserDataRepositoryProvider(parts->repository);
  container.overrideCatalogRepositoryProvider(
      std::make_shared<const CatalogRepository>(std::make_shared<FileAssetReader>(dataDir)));
  container.setDeviceLocales(os::preferredLanguageTags());
  hook.stateReady(container);
  hook.phase("storeOpen");

  // 3. The root.
  parts->ui = std::make_unique<Presentation>(container, data, DesktopServices::forThisDesktop());
  parts->engine = std::make_unique<QQmlApplicationEngine>();
  QQmlApplicationEngine& engine = *parts->engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  parts->ui->prepare(engine);
  if (!shown) engine.setInitialProperties({{QStringLiteral("visible"), false}});
  engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Emberloom/shell/Main.qml")));
  hook.phase("rootLoaded");
  if (engine.rootObjects().isEmpty()) {
    std::fprintf(stderr, "emberloom: the main window could not be created\n");
    return nullptr;
  }
  parts->window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
  hook.windowCreated(parts->window, *parts->ui);
  return std::make_unique<ProgramScene>(std::move(parts));
}

int runEmberloom(int argc, char** argv, const char* dataDir, const std::filesystem::path& storeFile, StartupHooks* hooks) {
  if (hooks != nullptr) hooks->phase("entry");
  chooseRenderer();
  // A QApplication, not only a QGuiApplication: the print and file dialogs are widgets.
  QApplication application(argc, argv);
  const auto scene = startEmberloomScene(dataDir, storeFile, true, hooks);
  if (scene == nullptr) return 1;
  return QGuiApplication::exec();
}

}  // namespace emberloom
