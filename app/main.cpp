// The application module's entry: the program over the data folder beside the launcher, with
// the user's store in the platform's per-user data folder.
#include <QtQml/qqmlextensionplugin.h>

#include "data/preference_store.h"
#include "platform/module_export.h"
#include "shell/startup.h"

Q_IMPORT_QML_PLUGIN(EmberloomPlugin)

EMBERLOOM_MODULE_EXPORT int emberloom_main(int argc, char** argv, const char* dataDir) {
  using namespace emberloom;
  return runEmberloom(argc, argv, dataDir, defaultDataFolder() / kStoreFileName);
}
