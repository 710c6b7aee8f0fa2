// The emberloom program: finds the data folder beside itself, loads the application
// module data/app.so and hands control to its entry. The command line is passed on.
#include <cstdio>
#include <string>

#include "module_loader.h"

int main(int argc, char** argv) {
  using namespace emberloom::host;
  const std::string dataDir = programFolder() + "/data";
  std::string error;
  const ModuleEntry entry = loadModuleEntry(dataDir + "/app.so", error);
  if (entry == nullptr) {
    std::fprintf(stderr, "emberloom: %s\n", error.c_str());
    return 1;
  }
  // The module owns the process from here; it is never unloaded before exit.
  return entry(argc, argv, dataDir.c_str());
}
