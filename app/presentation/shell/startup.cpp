#include "shell/startup.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QThreadPool>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QThread>

#include <cstdio>
#include <memory>

#include "application/container.h"
#include "core/renderer_choice.h"
#include "data/catalog_repository.h"
#include "data/preference_store.h"
#include "data/user_data_repository.h"
#include "pictures/thumbnail_store.h"
#include "platform/cursor_rest.h"
#include "platform/device_languages.h"
#include "platform/host_plugins.h"
#include "platform/instance_channel.h"
#include "platform/qt_executor.h"
#include "shell/app_controller.h"
#include "shell/presentation.h"

namespace emberloom {

namespace {
// How long a start waits to reach the running program, and for its answer (which comes from
// its event loop, busy for a moment while it starts).
constexpr int kReachMs = 1000;
constexpr int kAnswerMs = 10000;
// How long a start that finds the store held keeps trying to reach its holder: only a copy
// started at the same moment may not listen yet (it listens right after taking the store).
// Any longer and the user waits for a window; this one then runs read-only and says so.
constexpr int kStartingHolderMs = 500;

// The window's icon, decoded and scaled to the sizes window managers ask for on a pooled
// thread: decoding the large picture on the interface's thread would delay the first frame.
// The window takes the icon when it arrives.
void setWindowIconFrom(const QString& file) {
  QThreadPool::globalInstance()->start([file] {
    const QImage master(file);
    if (master.isNull()) return;
    QList<QImage> sizes;
    for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
      sizes << master.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QMetaObject::invokeMethod(qApp, [sizes] {
      QIcon icon;
      for (const QImage& image : sizes) icon.addPixmap(QPixmap::fromImage(image));
      QGuiApplication::setWindowIcon(icon);
    }, Qt::QueuedConnection);
  });
}

}  // namespace

// Declared in the order of making; they go in reverse.
struct ProgramScene::Parts {
  std::shared_ptr<SystemClock> clock;
  std::shared_ptr<PreferenceStore> store;
  std::unique_ptr<InstanceChannel> channel;
  std::shared_ptr<UserDataRepository> repository;
  std::unique_ptr<Container> container;
  std::unique_ptr<Presentation> ui;
  std::unique_ptr<QQmlApplicationEngine> engine;
  QQuickWindow* window = nullptr;
  // The text cursor stops blinking while nobody uses the program.
  std::unique_ptr<CursorRest> cursorRest = std::make_unique<CursorRest>();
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
                                                  bool shown, StartupHooks* hooks, bool* handedOver,
                                                  std::shared_ptr<const HostPlugins> plugins) {
  StartupHooks none;
  StartupHooks& hook = hooks != nullptr ? *hooks : none;
  if (handedOver != nullptr) *handedOver = false;
  QGuiApplication::setApplicationName(QStringLiteral("Emberloom"));
  QGuiApplication::setOrganizationName(QStringLiteral("Emberloom"));
  const QString data = QString::fromUtf8(dataDir);
  setWindowIconFrom(data + QStringLiteral("/assets/branding/app_icon_master_512.png"));
  QQuickStyle::setStyle(QStringLiteral("Material"));

  // 1. One program per data folder: a start while another runs over the same folder hands it
  // the command line (it raises its window) and ends. Only a caller that can end on that
  // asks for it.
  const QString channelName = InstanceChannel::nameFor(storeFile.parent_path());
  const QStringList arguments = QCoreApplication::arguments();
  if (handedOver != nullptr && InstanceChannel::handOver(channelName, arguments, kReachMs, kAnswerMs)) {
    *handedOver = true;
    return nullptr;
  }

  auto parts = std::make_unique<ProgramScene::Parts>();
  // 2. The store, with every value in memory, before anything is shown. Opening it makes this
  // program the one that writes it.
  parts->clock = std::make_shared<SystemClock>();
  parts->store = std::make_shared<PreferenceStore>(storeFile, parts->clock);
  const PreferenceStore& store = *parts->store;
  // The store says why it keeps changes in memory only (StoreStatus); the line is for the
  // person who started the program from a terminal.
  if (store.status() == StoreStatus::unreadable) {
    std::fprintf(stderr, "emberloom: %s could not be read (%s); it is left as it is and changes are not saved\n",
                 storeFile.c_str(), store.problem().c_str());
  } else if (store.status() == StoreStatus::noDataFolder) {
    std::fprintf(stderr, "emberloom: %s; changes are not saved\n", store.problem().c_str());
  }
  if (store.readOnly()) {
    // Another start holds the store: one started at the same moment may not listen yet.
    // Should it never answer, this program runs over the store without writing it.
    const QDeadlineTimer deadline(kStartingHolderMs);
    while (handedOver != nullptr && !deadline.hasExpired()) {
      if (InstanceChannel::handOver(channelName, arguments, kReachMs, kAnswerMs)) {
        *handedOver = true;
        return nullptr;
      }
      QThread::msleep(100);
    }
    std::fprintf(stderr, "emberloom: another copy holds the store and did not answer; changes are not saved\n");
  } else {
    parts->channel = std::make_unique<InstanceChannel>();
    parts->channel->listen(channelName);
    QObject::connect(parts->channel.get(), &InstanceChannel::activated, parts->channel.get(), [] { raiseWindows(); });
  }
  parts->repository = std::make_shared<UserDataRepository>(parts->store, parts->clock);

  // 3. The container with the repository installed.
  parts->container = std::make_unique<Container>(parts->clock, std::make_shared<QtExecutor>());
  Container& container = *parts->container;
  container.overrideUserDataRepositoryProvider(parts->repository);
  container.overrideCatalogRepositoryProvider(
      std::make_shared<const CatalogRepository>(std::make_shared<FileAssetReader>(dataDir)));
  container.setDeviceLocales(os::preferredLanguageTags());
  hook.stateReady(container);
  hook.phase("storeOpen");

  // 4. The root. Card pictures are kept decoded in the user's cache folder between starts.
  thumbnails::setFolder(thumbnails::userFolder());
  DesktopServices desktop = DesktopServices::forThisDesktop();
  HostPlugins::install(plugins, desktop);
  parts->ui = std::make_unique<Presentation>(container, data, std::move(desktop));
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
  // A read-only start takes the store over when the other copy quits: from then on it is
  // the one, and a later start hands over to it.
  if (parts->channel == nullptr) {
    ProgramScene::Parts* kept = parts.get();
    QObject::connect(&parts->ui->app(), &AppController::storeTakenOver, &parts->ui->app(), [kept, channelName] {
      if (kept->channel != nullptr) return;
      kept->channel = std::make_unique<InstanceChannel>();
      kept->channel->listen(channelName);
      QObject::connect(kept->channel.get(), &InstanceChannel::activated, kept->channel.get(), [] { raiseWindows(); });
    });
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
  bool handedOver = false;
  const auto scene = startEmberloomScene(dataDir, storeFile, true, hooks, &handedOver);
  if (handedOver) return 0;
  if (scene == nullptr) return 1;
  return QGuiApplication::exec();
}

}  // namespace emberloom
