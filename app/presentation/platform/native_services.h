// The desktop services that need the system's own interfaces, one file per platform
// (native_services_posix.cpp: the freedesktop screen-saver inhibitor over D-Bus and the sound
// theme through libcanberra). Each does nothing, silently, where the desktop lacks the service.
#pragma once

#include <memory>

#include "platform/desktop_services.h"

namespace emberloom {

std::unique_ptr<KeepAwake> makeNativeKeepAwake();
std::unique_ptr<AlertSound> makeNativeAlertSound();

}  // namespace emberloom
