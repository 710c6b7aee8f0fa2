#include "shell/startup.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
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
#include "platform/instance_channel.h"
#include "platform/qt_executor.h"
#include "shell/presentation.h"

namespace emberloom {

namespace {
// How long a start waits to reach the running program, and for its answer (which comes from
// its event loop, busy for a moment while it starts).
constexpr int kReachMs = 1000;
constexpr int kAnswerMs = 10000;
}  // namespace

int runEmberloom(int argc, char** argv, const char* dataDir, const std::filesystem::path& storeFile, StartupHooks* hooks) {
  StartupHooks none;
  StartupHooks& hook = hooks != nullptr ? *hooks : none;
  hook.phase("entry");
  // Without a graphics device, Qt Quick's software renderer beats OpenGL on a software
  // rasteriser at start-up, while typing and in memory.
  if (useSoftwareRenderer(systemRendererFacts())) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  // A QApplication, not only a QGuiApplication: the print and file dialogs are widgets.
  QApplication application(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Emberloom"));
  QGuiApplication::setOrganizationName(QStringLiteral("Emberloom"));
  const QString data = QString::fromUtf8(dataDir);
  QGuiApplication::setWindowIcon(QIcon(data + QStringLiteral("/assets/branding/app_icon_master_512.png")));
  QQuickStyle::setStyle(QStringLiteral("Material"));

  // 1. One program per data folder: a start while another runs over the same folder hands it
  // the command line (it raises its window) and ends.
  const QString channelName = InstanceChannel::nameFor(storeFile.parent_path());
  const QStringList arguments = QCoreApplication::arguments();
  if (InstanceChannel::handOver(channelName, arguments, kReachMs, kAnswerMs)) return 0;

  // 2. The store, with every value in memory, before anything is shown. Opening it makes this
  // program the one that writes it.
  auto clock = std::make_shared<SystemClock>();
  auto store = std::make_shared<PreferenceStore>(storeFile, clock);
  // The store says why it keeps changes in memory only (StoreStatus); the line is for the
  // person who started the program from a terminal.
  if (store->status() == StoreStatus::unreadable) {
    std::fprintf(stderr, "emberloom: %s could not be read (%s); it is left as it is and changes are not saved\n",
                 storeFile.c_str(), store->problem().c_str());
  } else if (store->status() == StoreStatus::noDataFolder) {
    std::fprintf(stderr, "emberloom: %s; changes are not saved\n", store->problem().c_str());
  }
  InstanceChannel channel;
  if (store->readOnly()) {
    // Another start holds the store: one started at the same moment may not listen yet.
    // Should it never answer, this program runs over the store without writing it.
    const QDeadlineTimer deadline(kAnswerMs);
    while (!deadline.hasExpired()) {
      if (InstanceChannel::handOver(channelName, arguments, kReachMs, kAnswerMs)) return 0;
      QThread::msleep(100);
    }
    std::fprintf(stderr, "emberloom: another copy holds the store and did not answer; changes are not saved\n");
  } else {
    channel.listen(channelName);
    QObject::connect(&channel, &InstanceChannel::activated, &application, [] { raiseWindows(); });
  }
  auto repository = std::make_shared<UserDataRepository>(store, clock);

  // 3. The container with the repository installed.
  Container container(clock, std::make_shared<QtExecutor>());
  container.overrideUserDataRepositoryProvider(repository);
  container.overrideCatalogRepositoryProvider(
      std::make_shared<const CatalogRepository>(std::make_shared<FileAssetReader>(dataDir)));
  container.setDeviceLocales(os::preferredLanguageTags());
  hook.stateReady(container);
  hook.phase("storeOpen");

  // 4. The root.
  Presentation ui(container, data, DesktopServices::forThisDesktop());
  QQmlApplicationEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  ui.prepare(engine);
  engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Emberloom/shell/Main.qml")));
  hook.phase("rootLoaded");
  if (engine.rootObjects().isEmpty()) {
    std::fprintf(stderr, "emberloom: the main window could not be created\n");
    return 1;
  }
  hook.windowCreated(qobject_cast<QQuickWindow*>(engine.rootObjects().first()), ui);
  const int code = QGuiApplication::exec();
  store->flush();
  return code;
}

}  // namespace emberloom
