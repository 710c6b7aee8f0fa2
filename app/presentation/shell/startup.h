// The program's start: the user's store opened before anything is shown, the state container
// with the repository installed, then the main window. Developer tools start the program the
// same way and look in at the hooks.
#pragma once

#include <filesystem>
#include <memory>

class QQuickWindow;

namespace emberloom {

class Container;
class HostPlugins;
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

// The running program: the store, the state container, the presentation and the main window.
// Destroying it writes what the store still holds and closes the window.
class ProgramScene {
 public:
  struct Parts;
  explicit ProgramScene(std::unique_ptr<Parts> parts);
  ~ProgramScene();
  ProgramScene(const ProgramScene&) = delete;
  ProgramScene& operator=(const ProgramScene&) = delete;

  QQuickWindow* window() const;

 private:
  std::unique_ptr<Parts> parts_;
};

// Picks the renderer; must come before the first window.
void chooseRenderer();

// Builds the program over the data folder (which holds assets/) with the user's store in
// `storeFile`, in the application object that already exists. The main window is shown at once
// when `shown`; otherwise it waits, hidden, for whoever embeds it. Null when the main window
// could not be created, or when `handedOver` is given and another program over the same data
// folder took this start's command line (then *handedOver is true and this one should end).
// `plugins`, when given, are the embedding host's, used in place of Qt's dialogs and sheets.
std::unique_ptr<ProgramScene> startEmberloomScene(const char* dataDir, const std::filesystem::path& storeFile,
                                                  bool shown, StartupHooks* hooks = nullptr, bool* handedOver = nullptr,
                                                  std::shared_ptr<const HostPlugins> plugins = nullptr);

// Runs the program over the data folder (which holds assets/) with the user's store in
// `storeFile`, until the main window closes; returns the exit code.
int runEmberloom(int argc, char** argv, const char* dataDir, const std::filesystem::path& storeFile,
                 StartupHooks* hooks = nullptr);

}  // namespace emberloom
