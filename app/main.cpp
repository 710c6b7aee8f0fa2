// The application module's entries, with the user's store in the platform's per-user data
// folder: emberloom_main runs the whole program (the toolkit's application object, the main
// window and the event loop); the emberloom_scene_ entries let an engine that owns the
// application object and the event loop embed the main window instead.
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include "data/preference_store.h"
#include "platform/module_export.h"
#include "shell/startup.h"

Q_IMPORT_QML_PLUGIN(EmberloomPlugin)

EMBERLOOM_MODULE_EXPORT int emberloom_main(int argc, char** argv, const char* dataDir) {
  using namespace emberloom;
  return runEmberloom(argc, argv, dataDir, defaultDataFolder() / kStoreFileName);
}

// The main window is made hidden; the engine shows it inside the program's window. The entry
// takes no arguments of the command line.
EMBERLOOM_MODULE_EXPORT void* emberloom_scene_create(int /*argc*/, char** /*argv*/, const char* dataDir) {
  using namespace emberloom;
  chooseRenderer();
  return startEmberloomScene(dataDir, defaultDataFolder() / kStoreFileName, false).release();
}

EMBERLOOM_MODULE_EXPORT void* emberloom_scene_window(void* scene) {
  return scene != nullptr ? static_cast<QObject*>(static_cast<emberloom::ProgramScene*>(scene)->window()) : nullptr;
}

EMBERLOOM_MODULE_EXPORT void emberloom_scene_destroy(void* scene) {
  delete static_cast<emberloom::ProgramScene*>(scene);
}
