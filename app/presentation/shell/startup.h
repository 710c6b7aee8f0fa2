// The program's start: the user's store opened before anything is shown, the state container
// with the repository installed, then the main window. Developer tools start the program the
// same way and look in at the hooks.
#pragma once

#include <filesystem>

class QQuickWindow;

namespace emberloom {

class Container;
class Presentation;

class StartupHooks {
 public:
  virtual ~StartupHooks() = default;
  // A moment of start-up: "entry", "storeOpen", "rootLoaded".
  virtual void phase(const char* /*name*/) {}
  // The state is ready and nothing is shown yet.
  virtual void stateReady(Container& /*container*/) {}
  // The main window exists; the event loop starts next.
  virtual void windowCreated(QQuickWindow* /*window*/, Presentation& /*ui*/) {}
};

// Runs the program over the data folder (which holds assets/) with the user's store in
// `storeFile`, until the main window closes; returns the exit code.
int runEmberloom(int argc, char** argv, const char* dataDir, const std::filesystem::path& storeFile,
                 StartupHooks* hooks = nullptr);

}  // namespace emberloom
