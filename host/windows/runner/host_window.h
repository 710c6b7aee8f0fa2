// The main window: starts the engine with the project, registers the plug-ins, embeds the
// engine's view as its only child and shows itself when the first frame has been drawn.
#pragma once

#include <windows.h>

#include "emberloom_engine.h"
#include "engine_project.h"
#include "win32_window.h"

namespace emberloom::host {

class HostWindow : public Win32Window {
 public:
  explicit HostWindow(const EngineProject& project);
  ~HostWindow() override;

 protected:
  bool OnCreate() override;
  void OnDestroy() override;
  LRESULT MessageHandler(HWND window, UINT const message, WPARAM const wparam,
                         LPARAM const lparam) noexcept override;

 private:
  static void ShowOnFirstFrame(void* window);

  const EngineProject& project_;
  // Owns the engine; exists while the window does.
  EmberloomViewControllerRef controller_ = nullptr;
};

}  // namespace emberloom::host
