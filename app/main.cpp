// The application module's entries, with the user's store in the platform's per-user data
// folder: emberloom_main runs the whole program (the toolkit's application object, the main
// window and the event loop); the emberloom_scene_ entries let an engine that owns the
// application object and the event loop embed the main window instead.
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "data/preference_store.h"
#include "platform/host_plugins.h"
#include "platform/module_export.h"
#include "shell/startup.h"

Q_IMPORT_QML_PLUGIN(EmberloomPlugin)

namespace {
// The embedding host's plug-ins, as the engine hands them over before the scene is made.
std::shared_ptr<const emberloom::HostPlugins> hostPlugins;
}  // namespace

EMBERLOOM_MODULE_EXPORT int emberloom_main(int argc, char** argv, const char* dataDir) {
  using namespace emberloom;
  return runEmberloom(argc, argv, dataDir, defaultDataFolder() / kStoreFileName);
}

// How the engine calls the host's plug-ins (the file-open dialog, print, the share sheet and the
// URL opener): the scenes made after this use them. A null call forgets them.
EMBERLOOM_MODULE_EXPORT void emberloom_scene_use_plugins(emberloom::PluginCallFunction call, void* context) {
  hostPlugins = call != nullptr ? std::make_shared<const emberloom::HostPlugins>(call, context) : nullptr;
}

// The main window is made hidden; the engine shows it inside the program's window. The entry
// takes no arguments of the command line.
EMBERLOOM_MODULE_EXPORT void* emberloom_scene_create(int /*argc*/, char** /*argv*/, const char* dataDir) {
  using namespace emberloom;
  chooseRenderer();
  return startEmberloomScene(dataDir, defaultDataFolder() / kStoreFileName, false, nullptr, nullptr, hostPlugins)
      .release();
}

EMBERLOOM_MODULE_EXPORT void* emberloom_scene_window(void* scene) {
  return scene != nullptr ? static_cast<QObject*>(static_cast<emberloom::ProgramScene*>(scene)->window()) : nullptr;
}

EMBERLOOM_MODULE_EXPORT void emberloom_scene_destroy(void* scene) {
  delete static_cast<emberloom::ProgramScene*>(scene);
}
