// What the launcher needs from the system: the folder the program lives in, and the
// application module's entries. One implementation file per platform (module_loader_posix.cpp
// here); main.cpp never sees the system's calls.
#pragma once

#include <string>

namespace emberloom::host {

// The application module's entry: emberloom_main(argc, argv, dataFolder).
using ModuleEntry = int (*)(int, char**, const char*);

// How a module calls the host's plug-ins through the engine: the engine's
// EmberloomEngineCallPluginMethod with the engine as `context`.
using PluginCall = bool (*)(void* context, const char* plugin, const char* method, int argumentCount,
                            const char* const* arguments, void (*reply)(const char*, void*), void* replyData);

// The module's scene, for an engine that owns the toolkit and the event loop: create it (a
// null result is a failure), give its window (a QQuickWindow*), destroy it. `usePlugins`, which
// a module may lack, hands it the host's plug-ins before the scene is made.
struct ModuleScene {
  void* (*create)(int, char**, const char*) = nullptr;
  void* (*window)(void*) = nullptr;
  void (*destroy)(void*) = nullptr;
  void (*usePlugins)(PluginCall, void*) = nullptr;
};

// The folder that holds the running program; "." when it cannot be told.
std::string programFolder();

// Loads the module file (kept loaded until the process ends) and finds its entry; null with
// `error` set when either fails.
ModuleEntry loadModuleEntry(const std::string& modulePath, std::string& error);

// Loads the module file (kept loaded until the process ends) and finds its scene entries;
// false with `error` set when any of them is missing.
bool loadModuleScene(const std::string& modulePath, ModuleScene& scene, std::string& error);

}  // namespace emberloom::host
