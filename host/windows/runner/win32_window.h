// The program's base window: a top-level Win32 window of the program's own class that scales
// with the monitor's DPI, holds one child (the engine's view) and follows the user's dark mode
// in its title bar. HostWindow adds the engine.
#pragma once

#include <windows.h>

#include <string>

namespace emberloom::host {

struct Point {
  int x;
  int y;
};

struct Size {
  int width;
  int height;
};

class Win32Window {
 public:
  Win32Window();
  virtual ~Win32Window();
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  // Creates the window, hidden, at `origin` with `size` (logical pixels, scaled to the DPI of
  // the monitor nearest to the origin). False when the window or its content cannot be made.
  bool Create(const std::wstring& title, const Point& origin, const Size& size);

  // Destroys the window and what it holds; safe to call again.
  void Destroy();

  // Makes `content` the window's child, filling its client area.
  void SetChildContent(HWND content);

  HWND GetHandle() const { return window_handle_; }

  // Destroying the window ends the message loop.
  void SetQuitOnClose(bool quit_on_close) { quit_on_close_ = quit_on_close; }

  RECT GetClientArea() const;

 protected:
  virtual LRESULT MessageHandler(HWND window, UINT const message, WPARAM const wparam,
                                 LPARAM const lparam) noexcept;

  // Called once the window exists; the window stays only if this returns true.
  virtual bool OnCreate();

  // Called when the window is being destroyed.
  virtual void OnDestroy();

 private:
  friend class WindowClassRegistrar;

  static LRESULT CALLBACK WndProc(HWND const window, UINT const message, WPARAM const wparam,
                                  LPARAM const lparam) noexcept;

  static Win32Window* GetThisFromHandle(HWND const window) noexcept;

  // Sets the title bar dark or light from the user's app mode; leaves it when that cannot be read.
  static void UpdateTheme(HWND const window);

  bool quit_on_close_ = false;
  HWND window_handle_ = nullptr;
  HWND child_content_ = nullptr;
};

}  // namespace emberloom::host
