// The languages the user prefers, as the desktop tells them. One implementation file per
// platform (device_languages_posix.cpp here).
#pragma once

#include <string>
#include <vector>

namespace emberloom::os {

// Language tags in the user's order of preference ("fr-FR", "en"); empty when the desktop
// names none.
std::vector<std::string> preferredLanguageTags();

}  // namespace emberloom::os
