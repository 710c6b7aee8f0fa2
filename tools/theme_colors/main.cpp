// Prints the light and dark colour schemes generated from a seed colour, as JSON:
//   {"light": {"primary": "#RRGGBB", …}, "dark": {…}}
// With --app it prints the program's own schemes instead (the brand seed, with the fixed
// primary and surface colours); the seed may then be left out.
#include <cstdio>
#include <iostream>
#include <optional>
#include <string_view>

#include "core/color/scheme.h"
#include "core/json.h"
#include "core/theme.h"

namespace {

emberloom::Json rolesOf(const emberloom::ColorScheme& scheme) {
  emberloom::Json roles = emberloom::Json::object();
  for (const emberloom::ColorRole& role : emberloom::colorRoles()) {
    roles[std::string(role.name)] = emberloom::hexColor(scheme.*(role.member));
  }
  return roles;
}

int usage() {
  std::cerr << "usage: theme_colors \"#RRGGBB\" | theme_colors --app\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bool app = false;
  std::optional<emberloom::Argb> seed;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--app") {
      app = true;
    } else if (const auto parsed = emberloom::colorFromHex(arg)) {
      if (seed) {
        std::cerr << "theme_colors: give one seed colour, not several\n";
        return usage();
      }
      seed = parsed;
    } else {
      std::cerr << "theme_colors: not a colour of the form #RRGGBB: " << arg << "\n";
      return usage();
    }
  }
  if (app && seed && *seed != emberloom::AppTheme::kBrandColor) {
    std::cerr << "theme_colors: --app always uses the brand colour "
              << emberloom::hexColor(emberloom::AppTheme::kBrandColor) << "\n";
    return usage();
  }
  if (!app && !seed) return usage();

  emberloom::Json out = emberloom::Json::object();
  if (app) {
    out["light"] = rolesOf(emberloom::AppTheme::lightScheme());
    out["dark"] = rolesOf(emberloom::AppTheme::darkScheme());
  } else {
    out["light"] = rolesOf(emberloom::color::tonalSpotScheme(*seed, emberloom::Brightness::light));
    out["dark"] = rolesOf(emberloom::color::tonalSpotScheme(*seed, emberloom::Brightness::dark));
  }
  std::cout << out.dump(2) << "\n";
  return std::cout.good() ? 0 : 1;
}
