/*
 * Finds the program's folder through /proc and loads application modules with the dlopen family.
 * Both loaders go through openModule, which sets the error text when the file cannot be loaded;
 * they then look up entries by name and report a missing one themselves. No handle is kept or
 * closed, so the function pointers handed out stay valid.
 */
#include "module_loader.h"

#include <dlfcn.h>
#include <unistd.h>

#include <climits>

namespace emberloom::host {

std::string programFolder() {
  char path[PATH_MAX];
  // readlink adds no terminating zero, so one byte is held back for the one written below.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (n <= 0) return ".";
  path[n] = '\0';
  const std::string full(path);
  const auto slash = full.rfind('/');
  return slash == std::string::npos ? std::string(".") : full.substr(0, slash);
}

namespace {

void* openModule(const std::string& modulePath, std::string& error) {
  // RTLD_NOW makes an unresolved function fail here, with a message, rather than at a later call.
  void* module = dlopen(modulePath.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* why = dlerror();
    error = "cannot load " + modulePath + ": " + (why ? why : "unknown error");
  }
  return module;
}

}  // namespace

ModuleEntry loadModuleEntry(const std::string& modulePath, std::string& error) {
  void* module = openModule(modulePath, error);
  if (module == nullptr) return nullptr;
  auto entry = reinterpret_cast<ModuleEntry>(dlsym(module, "emberloom_main"));
  if (entry == nullptr) error = modulePath + " has no entry point";
  return entry;
}

bool loadModuleScene(const std::string& modulePath, ModuleScene& scene, std::string& error) {
  void* module = openModule(modulePath, error);
  if (module == nullptr) return false;
  scene.create = reinterpret_cast<void* (*)(int, char**, const char*)>(dlsym(module, "emberloom_scene_create"));
  scene.window = reinterpret_cast<void* (*)(void*)>(dlsym(module, "emberloom_scene_window"));
  scene.destroy = reinterpret_cast<void (*)(void*)>(dlsym(module, "emberloom_scene_destroy"));
  scene.usePlugins = reinterpret_cast<void (*)(PluginCall, void*)>(dlsym(module, "emberloom_scene_use_plugins"));
  // usePlugins is not tested, since a module may lack it: it then stays null, and the caller must
  // check before calling it.
  if (scene.create == nullptr || scene.window == nullptr || scene.destroy == nullptr) {
    error = modulePath + " has no scene entry";
    return false;
  }
  return true;
}

}  // namespace emberloom::host
