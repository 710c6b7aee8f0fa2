#include "plugin_registrant.h"

#include "emberloom_plugins.h"

namespace emberloom::host {

void RegisterPlugins(EmberloomEngineRef engine) {
  // The file-open dialog (restoring a backup), the print dialog, the share sheet, the URL opener.
  EmberloomFileDialogPluginRegister(
      EmberloomEngineGetPluginRegistrar(engine, EmberloomFileDialogPluginName()));
  EmberloomPrintPluginRegister(EmberloomEngineGetPluginRegistrar(engine, EmberloomPrintPluginName()));
  EmberloomSharePluginRegister(EmberloomEngineGetPluginRegistrar(engine, EmberloomSharePluginName()));
  EmberloomUrlOpenerPluginRegister(EmberloomEngineGetPluginRegistrar(engine, EmberloomUrlOpenerPluginName()));
}

}  // namespace emberloom::host
