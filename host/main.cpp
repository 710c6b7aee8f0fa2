// The emberloom program: finds the data folder beside itself, loads the application
// module data/app.so and hands control to its entry. The command line is passed on.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstdio>
#include <string>

namespace {

std::string programFolder() {
  char path[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (n <= 0) return ".";
  path[n] = '\0';
  std::string full(path);
  const auto slash = full.rfind('/');
  return slash == std::string::npos ? std::string(".") : full.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dataDir = programFolder() + "/data";
  const std::string modulePath = dataDir + "/app.so";
  void* module = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    std::fprintf(stderr, "emberloom: cannot load %s: %s\n", modulePath.c_str(), dlerror());
    return 1;
  }
  using Entry = int (*)(int, char**, const char*);
  auto entry = reinterpret_cast<Entry>(dlsym(module, "emberloom_main"));
  if (entry == nullptr) {
    std::fprintf(stderr, "emberloom: %s has no entry point\n", modulePath.c_str());
    return 1;
  }
  // The module owns the process from here; it is never unloaded before exit.
  return entry(argc, argv, dataDir.c_str());
}
