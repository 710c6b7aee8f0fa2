// A stand-in for the user-interface engine, for building and testing the Windows program
// without the real engine: every call of the engine interface is written to a log (the file
// named by EMBERLOOM_STANDIN_LOG, else standard error), and the view is a plain child window
// that paints a filled rectangle and reports its first frame.
//
// Driven by the environment, so that a test can run the real program against it:
//   EMBERLOOM_STANDIN_FAIL=engine|view   the engine or the view cannot be created
//   EMBERLOOM_STANDIN_SCRIPT             steps run one by one after the first frame, one per
//                                        line, fields separated by '|':
//     state                              logs the top-level window's state
//     dpichanged|DPI|LEFT|TOP|RIGHT|BOTTOM  sends the DPI change with that suggested rectangle
//     theme|VALUE or theme|none          sets (or deletes) the user's AppsUseLightTheme value,
//                                        then announces a colourisation change
//     fontchange                         announces a change of the installed fonts
//     dismissdialog                      cancels the next dialog that this thread opens
//     acceptdialog                       confirms the next dialog that this thread opens
//     call|PLUGIN|METHOD|ARGUMENT…       calls a plug-in's method and logs the reply ("\n" in an
//                                        argument is a line end)
//     clipboard                          logs the clipboard's text (line ends as \r and \n)
//     resources                          logs the program's version information and icon
//     close                              asks the top-level window to close
#include <windows.h>

#include <io.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "emberloom_engine.h"

// The methods one plug-in has registered, each with the data pointer that is handed back to its
// handler on a call.
struct EmberloomPluginRegistrar {
  std::string name;
  std::map<std::string, std::pair<EmberloomMethodHandler, void*>> methods;
};

// Owns its registrars, so the pointers given to plug-ins end with it. Callbacks collect in
// frame_callbacks until a frame is reported, then the list is emptied.
struct EmberloomEngine {
  std::vector<std::string> arguments;
  std::map<std::string, std::unique_ptr<EmberloomPluginRegistrar>> registrars;
  std::vector<std::pair<EmberloomFrameCallback, void*>> frame_callbacks;
  // Points back without owning: the controller deletes the engine. Null until
  // EmberloomViewControllerCreate sets it.
  EmberloomViewController* controller = nullptr;
};

// Lives inside the controller; EmberloomViewControllerGetView returns this member's address, so it
// is not freed on its own.
struct EmberloomView {
  HWND window = nullptr;
};

// Owns the engine and both windows. The view window keeps a pointer to this object in its user
// data, so the windows must be destroyed before it is deleted.
struct EmberloomViewController {
  EmberloomEngine* engine = nullptr;
  HWND holder = nullptr;  // the hidden parent the view has until the program takes it
  EmberloomView view;
  // True while a kFrameDrawnMessage is queued, so that several paints in a row give one report.
  bool frame_pending = false;
  // Keeps a later reported frame from starting the script a second time.
  bool script_started = false;
  std::vector<std::string> script;
  size_t next_step = 0;
};

namespace {

// Both messages are posted to the view, so their work runs from the message loop and not inside a
// paint or a script step.
constexpr UINT kFrameDrawnMessage = WM_APP + 1;
constexpr UINT kScriptStepMessage = WM_APP + 2;
constexpr UINT_PTR kDismissTimer = 1;
constexpr const wchar_t kViewClass[] = L"EmberloomStandInView";
constexpr const wchar_t kHolderClass[] = L"EmberloomStandInHolder";

// The first call has no buffer and returns the byte count; the second converts. The length is
// passed in, so no terminator is counted: one UTF-16 unit for "é" gives a text of 2 bytes.
std::string Utf8(const std::wstring& wide) {
  if (wide.empty()) return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
  std::string result(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), result.data(), length, nullptr,
                      nullptr);
  return result;
}

// Gives an empty text for an unset variable and for one that does not fit. Up to 4095 units fit;
// for 4096, Windows returns the needed size, 4097, which fails the check below.
std::wstring WideEnvironment(const wchar_t* name) {
  std::wstring value(4096, L'\0');
  const DWORD length = GetEnvironmentVariableW(name, value.data(), static_cast<DWORD>(value.size()));
  value.resize(length < value.size() ? length : 0);
  return value;
}

// The environment's texts in UTF-8, whatever the system's code page.
std::string Environment(const wchar_t* name) { return Utf8(WideEnvironment(name)); }

// The log is opened at the first call and stays open from then on, so the variable that names it
// has to be set before the program starts. A file that cannot be opened falls back to standard
// error.
void Log(const char* format, ...) {
  static FILE* log = [] {
    const std::wstring path = WideEnvironment(L"EMBERLOOM_STANDIN_LOG");
    // Appending keeps the lines of earlier runs, and binary mode writes a line end as a single
    // byte.
    FILE* file = path.empty() ? nullptr : _wfopen(path.c_str(), L"ab");
    return file != nullptr ? file : stderr;
  }();
  va_list arguments;
  va_start(arguments, format);
  std::vfprintf(log, format, arguments);
  va_end(arguments);
  std::fputc('\n', log);
  // Flushed line by line, so that a test can read along and a sudden end loses no finished line.
  std::fflush(log);
}

// Keeps empty parts and returns at least one: "a||b" gives "a", "" and "b", and an empty text
// gives one empty part. RunStep relies on this when it reads fields[0].
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// The answer changes over time: it is the hidden holder at first, and the program's window once
// that has taken the view as its child.
HWND TopLevel(const EmberloomViewController* controller) {
  return controller->view.window != nullptr ? GetAncestor(controller->view.window, GA_ROOT) : nullptr;
}

void LogState(const char* when, const EmberloomViewController* controller) {
  HWND top = TopLevel(controller);
  RECT window{};
  RECT client{};
  RECT child{};
  GetWindowRect(top, &window);
  GetClientRect(top, &client);
  GetWindowRect(controller->view.window, &child);
  // Moves the view's screen rectangle into the client coordinates of the top-level window; a RECT
  // counts as two points. A view that fills a client area of 1264x681 is logged as 0,0,1264,681.
  MapWindowPoints(HWND_DESKTOP, top, reinterpret_cast<POINT*>(&child), 2);
  Log("%s: window visible=%d rect=%ld,%ld,%ld,%ld client=%ldx%ld view=%ld,%ld,%ld,%ld focus=%s", when,
      IsWindowVisible(top) ? 1 : 0, window.left, window.top, window.right - window.left, window.bottom - window.top,
      client.right - client.left, client.bottom - client.top, child.left, child.top, child.right - child.left,
      child.bottom - child.top, GetFocus() == controller->view.window ? "view" : "other");
}

// A plug-in replies exactly once; the call's name goes with the reply.
void LogReply(const char* reply, void* call) {
  // RunStep allocated this name and gave it away with the call. It is freed here, which is why a
  // second reply must not come.
  auto* name = static_cast<std::string*>(call);
  Log("reply %s: \"%s\"", name->c_str(), reply);
  delete name;
}

// Tells three cases apart: the text, "(none)" when the clipboard holds no text, and "(not opened)"
// when the clipboard could not be opened, for example because another window has it open.
std::string ClipboardText() {
  std::string text = "(none)";
  if (!OpenClipboard(nullptr)) return "(not opened)";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = Utf8(units);
      // The memory stays the clipboard's, so it is unlocked but not freed.
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

// The answer that the next dialog is given: IDCANCEL or IDOK.
WPARAM g_dialog_answer = IDCANCEL;

// Called for each top-level window of the thread. Returning FALSE stops at the first visible
// window of the standard dialog class, and the flag behind done tells the timer that one was
// found.
BOOL CALLBACK AnswerDialog(HWND window, LPARAM done) {
  wchar_t name[16] = {};
  GetClassNameW(window, name, 16);
  if (IsWindowVisible(window) && std::wstring(name) == L"#32770") {
    // Posted as if the button had been pressed, so the dialog closes from its own message loop and
    // not inside this enumeration.
    PostMessageW(window, WM_COMMAND, g_dialog_answer, 0);
    *reinterpret_cast<bool*>(done) = true;
    return FALSE;
  }
  return TRUE;
}

// The program's own resources, as Windows reads them: its version texts, the numeric version,
// its icon group and the icon of its window class.
void LogResources() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  DWORD unused = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &unused);
  std::vector<unsigned char> data(size);
  if (size == 0 || !GetFileVersionInfoW(path, 0, size, data.data())) {
    Log("resources: no version information");
  } else {
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    // The numeric version packs two parts into each DWORD: 0x00010002 reads as 1.2. The pointer
    // leads into data, which must outlive it.
    if (VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) && fixed != nullptr) {
      Log("resource version: %lu.%lu.%lu.%lu type=%lu", HIWORD(fixed->dwFileVersionMS), LOWORD(fixed->dwFileVersionMS),
          HIWORD(fixed->dwFileVersionLS), LOWORD(fixed->dwFileVersionLS), fixed->dwFileType);
    }
    for (const wchar_t* name : {L"CompanyName", L"FileDescription", L"FileVersion", L"InternalName", L"LegalCopyright",
                                L"OriginalFilename", L"ProductName", L"ProductVersion"}) {
      wchar_t* value = nullptr;
      // Only this one language block is searched, so texts stored under another block are not
      // logged.
      const std::wstring query = std::wstring(L"\\StringFileInfo\\040904b0\\") + name;
      if (VerQueryValueW(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &length) && value != nullptr) {
        Log("resource %s: \"%s\"", Utf8(name).c_str(), Utf8(value).c_str());
      }
    }
  }
  Log("resource icon 101: %s", LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(101)) != nullptr ? "yes" : "no");
}

// Runs a single step, then posts a message for the next, so that messages waiting in the queue can
// be handled in between. A known step with the wrong number of fields is logged as unknown, and
// the script goes on.
void RunStep(EmberloomViewController* controller) {
  if (controller->next_step >= controller->script.size()) return;
  const std::string step = controller->script[controller->next_step++];
  const std::vector<std::string> fields = Split(step, '|');
  HWND top = TopLevel(controller);
  Log("step %s", step.c_str());
  if (fields[0] == "state") {
    LogState("state", controller);
  } else if (fields[0] == "dpichanged" && fields.size() == 6) {
    const int dpi = std::stoi(fields[1]);
    // The fields are edges and must be numbers, as std::stoi throws on other text.
    // dpichanged|144|100|100|1380|820 proposes a window of 1280 by 720 at 100,100.
    RECT suggested{std::stoi(fields[2]), std::stoi(fields[3]), std::stoi(fields[4]), std::stoi(fields[5])};
    // Sent, not posted: the rectangle is a local that must live until the window has read it, and
    // the state logged next should show the result.
    SendMessageW(top, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    LogState("after dpichanged", controller);
  } else if (fields[0] == "theme" && fields.size() == 2) {
    const wchar_t* key = L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
    if (fields[1] == "none") {
      // Lets a test reach the case where UpdateTheme finds no value. This and the branch below
      // change the current user's real setting, which outlasts the run.
      RegDeleteKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme");
    } else {
      const DWORD value = static_cast<DWORD>(std::stoul(fields[1]));
      RegSetKeyValueW(HKEY_CURRENT_USER, key, L"AppsUseLightTheme", REG_DWORD, &value, sizeof(value));
    }
    // Writing the registry value does not itself send this message, so the step does.
    SendMessageW(top, WM_DWMCOLORIZATIONCOLORCHANGED, 0, 0);
  } else if (fields[0] == "fontchange") {
    SendMessageW(top, WM_FONTCHANGE, 0, 0);
  } else if (fields[0] == "dismissdialog" || fields[0] == "acceptdialog") {
    // AnswerDialog reads this later, so the step must stand before the call that opens the dialog.
    g_dialog_answer = fields[0] == "acceptdialog" ? IDOK : IDCANCEL;
    // Repeats every 200 ms until a dialog is found. It also fires while a dialog runs its own
    // message loop and RunStep is still waiting for the call to return.
    SetTimer(controller->view.window, kDismissTimer, 200, nullptr);
  } else if (fields[0] == "call" && fields.size() >= 3) {
    std::vector<const char*> arguments;
    // "\n" in an argument stands for a line end, which the script's lines cannot hold.
    std::vector<std::string> texts;
    // The first three fields are the step's name, the plug-in and the method, so
    // call|PLUGIN|METHOD passes no arguments.
    for (size_t field = 3; field < fields.size(); ++field) {
      std::string text;
      const std::string& written = fields[field];
      for (size_t i = 0; i < written.size(); ++i) {
        // Only a backslash followed by n is replaced; other backslashes, also one at the very end,
        // are kept as written.
        if (written[i] == '\\' && i + 1 < written.size() && written[i + 1] == 'n') {
          text += '\n';
          ++i;
        } else {
          text += written[i];
        }
      }
      texts.push_back(std::move(text));
    }
    // Taken only when texts is complete, since a growing vector moves its strings and would leave
    // earlier pointers dangling.
    for (const auto& text : texts) arguments.push_back(text.c_str());
    // On the heap, because a reply may come after this step has ended. LogReply frees it, or the
    // branch below when no handler took the call.
    auto* call = new std::string(fields[1] + "." + fields[2]);
    if (!EmberloomEngineCallPluginMethod(controller->engine, fields[1].c_str(), fields[2].c_str(),
                                         static_cast<int>(arguments.size()), arguments.data(), LogReply, call)) {
      Log("no handler for %s", call->c_str());
      delete call;
    }
  } else if (fields[0] == "clipboard") {
    // Line ends written out, so that the text stays on one line of the log.
    std::string text;
    for (char c : ClipboardText()) text += c == '\r' ? std::string("\\r") : c == '\n' ? std::string("\\n") : std::string(1, c);
    Log("clipboard: \"%s\"", text.c_str());
  } else if (fields[0] == "resources") {
    LogResources();
  } else if (fields[0] == "close") {
    // Posted, because closing the program's window deletes the controller, which is still used at
    // the end of this function.
    PostMessageW(top, WM_CLOSE, 0, 0);
  } else {
    Log("unknown step");
  }
  // Asked for only after the step has returned, so a call that waits on a dialog holds back the
  // steps behind it.
  if (controller->next_step < controller->script.size()) {
    PostMessageW(controller->view.window, kScriptStepMessage, 0, 0);
  }
}

// Shared by WM_PAINT and WM_PRINTCLIENT, so a frame drawn off screen has the same content as one
// on screen.
void Paint(HWND window, HDC dc) {
  RECT area{};
  GetClientRect(window, &area);
  HBRUSH brush = CreateSolidBrush(RGB(0xE8, 0x6A, 0x33));
  FillRect(dc, &area, brush);
  DeleteObject(brush);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0xFF, 0xFF, 0xFF));
  DrawTextW(dc, L"Emberloom stand-in engine", -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Reports a frame only if a callback is waiting. Earlier paints are not remembered, so a callback
// set after the view was drawn needs another paint, which EmberloomViewControllerForceRedraw
// brings.
void FrameDrawn(EmberloomViewController* controller) {
  if (controller->engine->frame_callbacks.empty() || controller->frame_pending) return;
  controller->frame_pending = true;
  PostMessageW(controller->view.window, kFrameDrawnMessage, 0, 0);
}

LRESULT CALLBACK ViewProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Null for messages that come before WM_NCCREATE has stored the pointer, hence the checks below.
  auto* controller = reinterpret_cast<EmberloomViewController*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  switch (message) {
    case WM_NCCREATE:
      SetWindowLongPtrW(window, GWLP_USERDATA,
                        reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams));
      break;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      Paint(window, dc);
      EndPaint(window, &paint);
      if (controller != nullptr) FrameDrawn(controller);
      return 0;
    }
    case WM_PRINTCLIENT:
      // The caller passes the device context to draw into; EmberloomViewControllerForceRedraw
      // sends one backed by a bitmap.
      Paint(window, reinterpret_cast<HDC>(wparam));
      if (controller != nullptr) FrameDrawn(controller);
      return 0;
    case WM_TIMER:
      if (wparam == kDismissTimer) {
        bool done = false;
        EnumThreadWindows(GetCurrentThreadId(), AnswerDialog, reinterpret_cast<LPARAM>(&done));
        if (done) {
          // Without this the timer would go on and answer later dialogs too.
          KillTimer(window, kDismissTimer);
          Log(g_dialog_answer == IDOK ? "dialog accepted" : "dialog dismissed");
        }
      }
      return 0;
    case kFrameDrawnMessage:
      if (controller != nullptr) {
        controller->frame_pending = false;
        LogState("first frame drawn", controller);
        // Taken out before the calls, so a callback that asks for another frame adds to a new list
        // and not to the one being walked.
        auto callbacks = std::move(controller->engine->frame_callbacks);
        controller->engine->frame_callbacks.clear();
        for (const auto& [callback, data] : callbacks) callback(data);
        // The controller is used again here, so a frame callback must not destroy it.
        LogState("after the first-frame callback", controller);
        // The script hangs on a reported frame: if no callback is ever set, no step runs.
        if (!controller->script_started && !controller->script.empty()) {
          controller->script_started = true;
          PostMessageW(window, kScriptStepMessage, 0, 0);
        }
      }
      return 0;
    case kScriptStepMessage:
      if (controller != nullptr) RunStep(controller);
      return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

void RegisterClasses() {
  // The classes are registered once per process and kept, so a second controller can use them
  // again.
  static bool registered = false;
  if (registered) return;
  registered = true;
  WNDCLASSW view{};
  view.lpfnWndProc = ViewProc;
  view.hInstance = GetModuleHandleW(nullptr);
  view.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  view.lpszClassName = kViewClass;
  RegisterClassW(&view);
  WNDCLASSW holder{};
  holder.lpfnWndProc = DefWindowProcW;
  holder.hInstance = GetModuleHandleW(nullptr);
  holder.lpszClassName = kHolderClass;
  RegisterClassW(&holder);
}

// Picks the few messages worth a log line. The rest give null, which keeps the steady flow of
// other window messages out of the log.
const char* MessageName(unsigned int message) {
  switch (message) {
    case WM_DPICHANGED: return "WM_DPICHANGED";
    case WM_DWMCOLORIZATIONCOLORCHANGED: return "WM_DWMCOLORIZATIONCOLORCHANGED";
    case WM_FONTCHANGE: return "WM_FONTCHANGE";
    case WM_CLOSE: return "WM_CLOSE";
    default: return nullptr;
  }
}

using GetDpiForMonitorFunction = HRESULT __stdcall(HMONITOR, int, UINT*, UINT*);

}  // namespace

extern "C" {

void EmberloomEngineReattachOutput(void) {
  // Where the program's standard streams lead now: the console it opened, or elsewhere.
  // A console opened for writing only cannot be asked for its mode; it is a character device.
  const auto kind = [](FILE* stream) {
    // A stream without a file gives a negative descriptor, which must not be passed on to
    // _get_osfhandle.
    const int descriptor = _fileno(stream);
    const auto handle = descriptor >= 0 ? reinterpret_cast<HANDLE>(_get_osfhandle(descriptor)) : INVALID_HANDLE_VALUE;
    return handle != INVALID_HANDLE_VALUE && GetFileType(handle) == FILE_TYPE_CHAR ? "console" : "other";
  };
  Log("ReattachOutput: console window=%s stdout=%s stderr=%s (descriptors %d, %d)",
      GetConsoleWindow() != nullptr ? "yes" : "no", kind(stdout), kind(stderr), _fileno(stdout), _fileno(stderr));
}

// Asks Shcore for the monitor's own value and falls back to the screen's LOGPIXELSX when the
// library, the function or the call fails; dpi stays 0 in those cases.
unsigned int EmberloomEngineGetDpiForMonitor(intptr_t monitor) {
  unsigned int dpi = 0;
  if (HMODULE shcore = LoadLibraryW(L"Shcore.dll")) {
    auto* get = reinterpret_cast<GetDpiForMonitorFunction*>(
        reinterpret_cast<void*>(GetProcAddress(shcore, "GetDpiForMonitor")));
    UINT x = 0;
    UINT y = 0;
    if (get != nullptr && SUCCEEDED(get(reinterpret_cast<HMONITOR>(monitor), 0, &x, &y))) dpi = x;
    FreeLibrary(shcore);
  }
  if (dpi == 0) {
    HDC screen = GetDC(nullptr);
    dpi = static_cast<unsigned int>(GetDeviceCaps(screen, LOGPIXELSX));
    ReleaseDC(nullptr, screen);
  }
  Log("GetDpiForMonitor: %u", dpi);
  return dpi;
}

EmberloomEngineRef EmberloomEngineCreate(const EmberloomEngineProject* project) {
  // A smaller size means a caller built with a shorter record, whose missing fields must not be
  // read; a larger one is accepted.
  if (project == nullptr || project->struct_size < sizeof(EmberloomEngineProject)) {
    Log("EngineCreate: no project");
    return nullptr;
  }
  Log("EngineCreate: data=%s assets=%s icu=%s module=%s arguments=%d", project->data_path, project->assets_path,
      project->icu_data_path, project->module_path, project->entry_argument_count);
  auto engine = std::make_unique<EmberloomEngine>();
  for (int i = 0; i < project->entry_argument_count; ++i) {
    Log("argument %d: \"%s\"", i, project->entry_arguments[i]);
    // Copied, so the project's texts need not outlive this call for the engine's sake.
    engine->arguments.emplace_back(project->entry_arguments[i]);
  }
  // Tested after the logging, so the log of a run that is made to fail still shows what the
  // program passed.
  if (Environment(L"EMBERLOOM_STANDIN_FAIL") == "engine") {
    Log("EngineCreate: failing as asked");
    return nullptr;
  }
  return engine.release();
}

// For an engine that was never given to a controller; EmberloomViewControllerDestroy deletes the
// one it holds.
bool EmberloomEngineDestroy(EmberloomEngineRef engine) {
  Log("EngineDestroy");
  delete engine;
  return true;
}

// Takes over the engine whatever the outcome: the failing paths delete it, so a caller that gets
// null must not destroy it again.
EmberloomViewControllerRef EmberloomViewControllerCreate(int width, int height, EmberloomEngineRef engine) {
  Log("ViewControllerCreate: %dx%d engine=%s", width, height, engine != nullptr ? "yes" : "none");
  if (engine == nullptr) return nullptr;
  if (width <= 0 || height <= 0 || Environment(L"EMBERLOOM_STANDIN_FAIL") == "view") {
    Log("ViewControllerCreate: failing");
    delete engine;
    return nullptr;
  }
  RegisterClasses();
  auto controller = std::make_unique<EmberloomViewController>();
  controller->engine = engine;
  engine->controller = controller.get();
  // A WS_CHILD window needs a parent at creation, but the program moves the view into its own
  // window only later. The holder is never shown, so until then the view does not count as
  // visible.
  controller->holder = CreateWindowExW(0, kHolderClass, L"", WS_POPUP, 0, 0, width, height, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr);
  controller->view.window =
      CreateWindowExW(0, kViewClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, width, height,
                      controller->holder, nullptr, GetModuleHandleW(nullptr), controller.get());
  // The holder is closed by hand, since deleting the controller does not destroy its windows.
  if (controller->view.window == nullptr) {
    Log("ViewControllerCreate: no window");
    DestroyWindow(controller->holder);
    delete engine;
    return nullptr;
  }
  const std::string script = Environment(L"EMBERLOOM_STANDIN_SCRIPT");
  if (!script.empty()) {
    for (const auto& step : Split(script, '\n')) {
      // Empty lines are dropped, so a line end after the last step adds no step.
      if (!step.empty()) controller->script.push_back(step);
    }
  }
  return controller.release();
}

void EmberloomViewControllerDestroy(EmberloomViewControllerRef controller) {
  Log("ViewControllerDestroy");
  if (controller == nullptr) return;
  // Once moved, the view is a child of the program's window: it can already be gone with that
  // window, and destroying the holder would not take it along. Both windows go before the
  // controller, which ViewProc still reads during their destruction.
  if (IsWindow(controller->view.window)) DestroyWindow(controller->view.window);
  if (IsWindow(controller->holder)) DestroyWindow(controller->holder);
  delete controller->engine;
  delete controller;
}

// Lends the engine; it stays the controller's and ends with it.
EmberloomEngineRef EmberloomViewControllerGetEngine(EmberloomViewControllerRef controller) {
  Log("ViewControllerGetEngine");
  return controller != nullptr ? controller->engine : nullptr;
}

EmberloomViewRef EmberloomViewControllerGetView(EmberloomViewControllerRef controller) {
  Log("ViewControllerGetView");
  return controller != nullptr ? &controller->view : nullptr;
}

intptr_t EmberloomViewGetNativeWindow(EmberloomViewRef view) {
  Log("ViewGetNativeWindow");
  return view != nullptr ? reinterpret_cast<intptr_t>(view->window) : 0;
}

void EmberloomViewControllerForceRedraw(EmberloomViewControllerRef controller) {
  if (controller == nullptr) return;
  HWND window = controller->view.window;
  Log("ForceRedraw: view visible=%d", IsWindowVisible(window) ? 1 : 0);
  if (IsWindowVisible(window)) {
    // RDW_UPDATENOW has the view painted before the call returns, so the frame report is already
    // queued by then.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    return;
  }
  // Inside a hidden window the view gets no paint message: the frame is drawn off screen.
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  RECT area{};
  GetClientRect(window, &area);
  // Each side is at least 1, so a view of 0 by 300 gets a bitmap of 1 by 300. It is made from the
  // window's context because a new memory context is monochrome.
  HBITMAP bitmap = CreateCompatibleBitmap(screen, area.right > 0 ? area.right : 1, area.bottom > 0 ? area.bottom : 1);
  HGDIOBJ old = SelectObject(memory, bitmap);
  // Sent, so the drawing is finished before the bitmap is released below.
  SendMessageW(window, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
  // The old bitmap goes back in first, as one that is still selected cannot be deleted.
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
}

// Takes no message for itself: the false result leaves each one to the program's own handler.
bool EmberloomViewControllerHandleTopLevelWindowProc(EmberloomViewControllerRef controller, intptr_t, unsigned int message,
                                                     uintptr_t, intptr_t, intptr_t* result) {
  if (const char* name = MessageName(message)) Log("offered %s", name);
  if (controller != nullptr && result != nullptr) *result = 0;
  return false;
}

EmberloomPluginRegistrarRef EmberloomEngineGetPluginRegistrar(EmberloomEngineRef engine, const char* plugin_name) {
  Log("GetPluginRegistrar: %s", plugin_name != nullptr ? plugin_name : "(none)");
  if (engine == nullptr || plugin_name == nullptr) return nullptr;
  // Creates an empty slot at the first request for a name; later requests find the same registrar
  // with its methods.
  auto& slot = engine->registrars[plugin_name];
  if (!slot) {
    slot = std::make_unique<EmberloomPluginRegistrar>();
    slot->name = plugin_name;
  }
  return slot.get();
}

const char* EmberloomPluginRegistrarGetName(EmberloomPluginRegistrarRef registrar) {
  return registrar != nullptr ? registrar->name.c_str() : nullptr;
}

bool EmberloomPluginRegistrarSetMethodHandler(EmberloomPluginRegistrarRef registrar, const char* method,
                                              EmberloomMethodHandler handler, void* handler_data) {
  if (registrar == nullptr || method == nullptr) return false;
  Log("SetMethodHandler: %s.%s", registrar->name.c_str(), method);
  // A null handler removes the method, and setting one again replaces the earlier handler and its
  // data.
  if (handler == nullptr) {
    registrar->methods.erase(method);
  } else {
    registrar->methods[method] = {handler, handler_data};
  }
  return true;
}

// False means that no handler ran and no reply will come, so the caller keeps reply_data. True
// means only that the handler was called; its reply may come later.
bool EmberloomEngineCallPluginMethod(EmberloomEngineRef engine, const char* plugin_name, const char* method,
                                     int argument_count, const char* const* arguments, EmberloomReplyFunction reply,
                                     void* reply_data) {
  if (engine == nullptr || plugin_name == nullptr || method == nullptr || reply == nullptr) return false;
  const auto registrar = engine->registrars.find(plugin_name);
  if (registrar == engine->registrars.end()) return false;
  const auto handler = registrar->second->methods.find(method);
  if (handler == registrar->second->methods.end()) return false;
  // Copied out of the map, so a handler that changes its own registration does not disturb the
  // running call.
  const auto [function, data] = handler->second;
  function(method, argument_count, arguments, reply, reply_data, data);
  return true;
}

// Callbacks add up and do not replace each other; each is called for one reported frame, in the
// order of setting.
void EmberloomEngineSetNextFrameCallback(EmberloomEngineRef engine, EmberloomFrameCallback callback, void* user_data) {
  if (engine == nullptr || callback == nullptr) return;
  if (engine->controller != nullptr) {
    LogState("SetNextFrameCallback", engine->controller);
  } else {
    Log("SetNextFrameCallback");
  }
  engine->frame_callbacks.emplace_back(callback, user_data);
}

void EmberloomEngineReloadSystemFonts(EmberloomEngineRef) { Log("ReloadSystemFonts"); }

// Nothing to do: the view's messages arrive through the program's own message loop.
void EmberloomEngineProcessEvents(int) {}

}  // extern "C"
