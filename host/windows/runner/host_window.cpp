#include "host_window.h"

#include <cstdio>

#include "plugin_registrant.h"

namespace emberloom::host {

HostWindow::HostWindow(const EngineProject& project) : project_(project) {}

HostWindow::~HostWindow() {
  // A window whose creation failed after the controller was made still holds it here; the base
  // destructor destroys the window but can no longer reach this class's destruction hook.
  if (controller_ != nullptr) {
    EmberloomViewControllerDestroy(controller_);
    controller_ = nullptr;
  }
}

bool HostWindow::OnCreate() {
  if (!Win32Window::OnCreate()) return false;

  const RECT frame = GetClientArea();
  // The controller owns the engine from here on, also when it cannot be made.
  EmberloomEngineRef engine = EmberloomEngineCreate(&project_.Get());
  controller_ = EmberloomViewControllerCreate(frame.right - frame.left, frame.bottom - frame.top, engine);
  if (controller_ == nullptr) {
    std::fputs("Failed to create view controller.\n", stderr);
    std::fflush(stderr);
    return false;
  }
  EmberloomEngineRef owned_engine = EmberloomViewControllerGetEngine(controller_);
  EmberloomViewRef view = EmberloomViewControllerGetView(controller_);
  if (owned_engine == nullptr || view == nullptr) return false;

  RegisterPlugins(owned_engine);
  SetChildContent(reinterpret_cast<HWND>(EmberloomViewGetNativeWindow(view)));

  EmberloomEngineSetNextFrameCallback(owned_engine, &HostWindow::ShowOnFirstFrame, GetHandle());
  // The module may have drawn already; a forced frame makes sure the callback comes.
  EmberloomViewControllerForceRedraw(controller_);
  return true;
}

// static
void HostWindow::ShowOnFirstFrame(void* window) { ShowWindow(static_cast<HWND>(window), SW_SHOWNORMAL); }

void HostWindow::OnDestroy() {
  if (controller_ != nullptr) {
    EmberloomViewControllerDestroy(controller_);
    controller_ = nullptr;
  }
  Win32Window::OnDestroy();
}

LRESULT HostWindow::MessageHandler(HWND hwnd, UINT const message, WPARAM const wparam,
                                   LPARAM const lparam) noexcept {
  // The engine's view sees the top-level window's messages first.
  if (controller_ != nullptr) {
    intptr_t result = 0;
    if (EmberloomViewControllerHandleTopLevelWindowProc(controller_, reinterpret_cast<intptr_t>(hwnd), message,
                                                        static_cast<uintptr_t>(wparam),
                                                        static_cast<intptr_t>(lparam), &result)) {
      return static_cast<LRESULT>(result);
    }
  }

  if (message == WM_FONTCHANGE && controller_ != nullptr) {
    if (EmberloomEngineRef engine = EmberloomViewControllerGetEngine(controller_)) {
      EmberloomEngineReloadSystemFonts(engine);
    }
  }

  return Win32Window::MessageHandler(hwnd, message, wparam, lparam);
}

}  // namespace emberloom::host
