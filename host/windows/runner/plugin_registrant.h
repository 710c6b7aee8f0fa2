// Registers the native plug-ins that the module's platform services call, in a fixed order.
#pragma once

#include "emberloom_engine.h"

namespace emberloom::host {

void RegisterPlugins(EmberloomEngineRef engine);

}  // namespace emberloom::host
