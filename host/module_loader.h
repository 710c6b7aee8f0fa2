// What the launcher needs from the system: the folder the program lives in, and the
// application module's entry. One implementation file per platform (module_loader_posix.cpp
// here); main.cpp never sees the system's calls.
#pragma once

#include <string>

namespace emberloom::host {

// The application module's entry: emberloom_main(argc, argv, dataFolder).
using ModuleEntry = int (*)(int, char**, const char*);

// The folder that holds the running program; "." when it cannot be told.
std::string programFolder();

// Loads the module file (kept loaded until the process ends) and finds its entry; null with
// `error` set when either fails.
ModuleEntry loadModuleEntry(const std::string& modulePath, std::string& error);

}  // namespace emberloom::host
