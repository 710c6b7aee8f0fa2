/*
 * Ties a top-level window to a C++ object. Create passes the object along as the creation
 * parameter, WndProc stores it with the handle at WM_NCCREATE, and later messages go to the
 * virtual MessageHandler, so a derived class sees them first. The window can end through a call of
 * Destroy or through WM_DESTROY, and both ways run OnDestroy. The count of live objects decides
 * when the shared window class is unregistered.
 */
#include "win32_window.h"

#include <dwmapi.h>

#include <optional>

#include "emberloom_engine.h"
#include "host_rules.h"

namespace emberloom::host {

namespace {

// The desktop window manager's immersive dark mode attribute (DWMWA_USE_IMMERSIVE_DARK_MODE);
// older SDK headers do not name it.
constexpr DWORD kDwmUseImmersiveDarkMode = 20;

constexpr const wchar_t kWindowClassName[] = L"EMBERLOOM_HOST_WINDOW";

// Where the user's app mode is kept: 0 means dark.
constexpr const wchar_t kPersonalizeKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr const wchar_t kAppsUseLightThemeValue[] = L"AppsUseLightTheme";

// Live Win32Window objects; the class is unregistered when the last one goes.
int g_active_window_count = 0;

using EnableNonClientDpiScalingFunction = BOOL __stdcall(HWND);

// Lets the title bar and borders scale with the DPI where the system offers it (Windows 10
// 1607 and later); elsewhere they keep their size.
void EnableFullDpiSupportIfAvailable(HWND window) {
  // Looked up at run time, since a static import would keep the program from loading where the
  // function is absent.
  HMODULE user32 = LoadLibraryW(L"User32.dll");
  if (user32 == nullptr) return;
  auto* enable = reinterpret_cast<EnableNonClientDpiScalingFunction*>(
      reinterpret_cast<void*>(GetProcAddress(user32, "EnableNonClientDpiScaling")));
  if (enable != nullptr) enable(window);
  FreeLibrary(user32);
}

}  // namespace

// Registers the program's one window class at the first window creation and unregisters it
// when the last window object is gone.
class WindowClassRegistrar {
 public:
  static WindowClassRegistrar& GetInstance() {
    static WindowClassRegistrar instance;
    return instance;
  }

  // The flag is cleared by UnregisterWindowClass, so a window created after that registers the
  // class anew.
  const wchar_t* GetWindowClass() {
    if (!class_registered_) {
      WNDCLASSW window_class{};
      window_class.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
      window_class.lpszClassName = kWindowClassName;
      window_class.style = CS_HREDRAW | CS_VREDRAW;
      window_class.hInstance = GetModuleHandleW(nullptr);
      // 101 is IDI_APP_ICON in resources/resource.h; the two must stay equal.
      window_class.hIcon = LoadIconW(window_class.hInstance, MAKEINTRESOURCEW(101));
      window_class.lpfnWndProc = Win32Window::WndProc;
      RegisterClassW(&window_class);
      class_registered_ = true;
    }
    return kWindowClassName;
  }

  void UnregisterWindowClass() {
    UnregisterClassW(kWindowClassName, nullptr);
    class_registered_ = false;
  }

 private:
  bool class_registered_ = false;
};

Win32Window::Win32Window() { ++g_active_window_count; }

// The count drops first, because Destroy unregisters the class only when it finds zero. The
// derived part is already gone here, so OnDestroy reaches the empty base version.
Win32Window::~Win32Window() {
  --g_active_window_count;
  Destroy();
}

bool Win32Window::Create(const std::wstring& title, const Point& origin, const Size& size) {
  // Replaces an earlier window. On a fresh object this still runs OnDestroy, so an override must
  // cope with nothing having been made.
  Destroy();

  const wchar_t* window_class = WindowClassRegistrar::GetInstance().GetWindowClass();

  const POINT target_point = {static_cast<LONG>(origin.x), static_cast<LONG>(origin.y)};
  HMONITOR monitor = MonitorFromPoint(target_point, MONITOR_DEFAULTTONEAREST);
  const unsigned int dpi = EmberloomEngineGetDpiForMonitor(reinterpret_cast<intptr_t>(monitor));
  const WindowPlace place = scaledToDpi({origin.x, origin.y, size.width, size.height}, dpi);

  // WS_VISIBLE is left out, so the window stays hidden until it is shown. WndProc sets
  // window_handle_ during this call, which lets OnCreate use it.
  HWND window = CreateWindowW(window_class, title.c_str(), WS_OVERLAPPEDWINDOW, place.x, place.y, place.width,
                              place.height, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (window == nullptr) return false;

  UpdateTheme(window);
  return OnCreate();
}

// static
LRESULT CALLBACK Win32Window::WndProc(HWND const window, UINT const message, WPARAM const wparam,
                                      LPARAM const lparam) noexcept {
  if (message == WM_NCCREATE) {
    auto* create_struct = reinterpret_cast<CREATESTRUCTW*>(lparam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create_struct->lpCreateParams));
    EnableFullDpiSupportIfAvailable(window);
    auto* that = static_cast<Win32Window*>(create_struct->lpCreateParams);
    that->window_handle_ = window;
  } else if (Win32Window* that = GetThisFromHandle(window)) {
    return that->MessageHandler(window, message, wparam, lparam);
  }
  // Reached by WM_NCCREATE, which needs the default handling for creation to go on, and by
  // messages that arrive before an object is stored.
  return DefWindowProcW(window, message, wparam, lparam);
}

LRESULT Win32Window::MessageHandler(HWND hwnd, UINT const message, WPARAM const wparam,
                                    LPARAM const lparam) noexcept {
  switch (message) {
    case WM_DESTROY:
      // Cleared first, so that Destroy runs OnDestroy without calling DestroyWindow on a window
      // already on its way out.
      window_handle_ = nullptr;
      Destroy();
      if (quit_on_close_) PostQuitMessage(0);
      return 0;

    case WM_DPICHANGED: {
      // Windows proposes this rectangle for the new DPI. It holds edges, so left 100 and right 900
      // give a width of 800.
      auto* suggested = reinterpret_cast<RECT*>(lparam);
      SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                   suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
      return 0;
    }
    case WM_SIZE: {
      // There is no child until SetChildContent runs, and the window can be sized before that.
      if (child_content_ != nullptr) {
        const RECT rect = GetClientArea();
        MoveWindow(child_content_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
      }
      return 0;
    }
    case WM_ACTIVATE:
      if (child_content_ != nullptr) SetFocus(child_content_);
      return 0;

    case WM_DWMCOLORIZATIONCOLORCHANGED:
      UpdateTheme(hwnd);
      return 0;
  }
  return DefWindowProcW(window_handle_, message, wparam, lparam);
}

void Win32Window::Destroy() {
  // Runs while the window still exists when Destroy is called directly. DestroyWindow then sends
  // WM_DESTROY, whose handler calls Destroy again, so an override of OnDestroy must tolerate a
  // second call.
  OnDestroy();
  if (window_handle_ != nullptr) {
    DestroyWindow(window_handle_);
    window_handle_ = nullptr;
  }
  // A living object counts itself, so zero is seen only from the last object's destructor.
  if (g_active_window_count == 0) WindowClassRegistrar::GetInstance().UnregisterWindowClass();
}

Win32Window* Win32Window::GetThisFromHandle(HWND const window) noexcept {
  return reinterpret_cast<Win32Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void Win32Window::SetChildContent(HWND content) {
  child_content_ = content;
  SetParent(content, window_handle_);
  const RECT frame = GetClientArea();
  // Fitted here because WM_SIZE would do it only at the next change of size.
  MoveWindow(content, frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top, TRUE);
  SetFocus(child_content_);
}

RECT Win32Window::GetClientArea() const {
  RECT frame{};
  GetClientRect(window_handle_, &frame);
  return frame;
}

bool Win32Window::OnCreate() { return true; }

void Win32Window::OnDestroy() {}

// static
void Win32Window::UpdateTheme(HWND const window) {
  DWORD light_mode = 0;
  DWORD light_mode_size = sizeof(light_mode);
  // Stays empty when the value cannot be read; a plain 0 would be taken for dark.
  std::optional<std::uint32_t> value;
  if (RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, kAppsUseLightThemeValue, RRF_RT_REG_DWORD, nullptr,
                   &light_mode, &light_mode_size) == ERROR_SUCCESS) {
    value = light_mode;
  }
  const TitleBarTheme theme = titleBarThemeFor(value);
  if (theme == TitleBarTheme::Unchanged) return;
  // The attribute is read as a four-byte BOOL, so a C++ bool would have the wrong size.
  BOOL enable_dark_mode = theme == TitleBarTheme::Dark ? TRUE : FALSE;
  DwmSetWindowAttribute(window, kDwmUseImmersiveDarkMode, &enable_dark_mode, sizeof(enable_dark_mode));
}

}  // namespace emberloom::host
