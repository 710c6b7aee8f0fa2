/*
 * Finds the program's folder and loads application modules through the Win32 calls. Paths are
 * UTF-8 outside and UTF-16 towards the system, so wide and utf8 convert at that border. Both
 * loaders open the module first, which sets the error text on failure, and then look up entries by
 * name. The module is never freed, because the returned function pointers lead into it.
 */
#include "module_loader.h"

#include <windows.h>

namespace emberloom::host {

namespace {

std::wstring wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  // The first call only measures, the second writes. The size is passed explicitly, so the length
  // counts no terminating zero: the two bytes of "é" give a length of 1.
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring result(static_cast<size_t>(length > 0 ? length : 0), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), static_cast<int>(utf8.size()), result.data(), length);
  return result;
}

std::string utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
  std::string result(static_cast<size_t>(length > 0 ? length : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), result.data(), length, nullptr,
                      nullptr);
  return result;
}

// The search flag for the module's own folder needs modulePath to be a full path.
HMODULE openModule(const std::string& modulePath, std::string& error) {
  // The module's own dependencies are looked up beside it first.
  HMODULE module = LoadLibraryExW(wide(modulePath).c_str(), nullptr,
                                  LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
  if (module == nullptr) {
    error = "cannot load " + modulePath + ": error " + std::to_string(GetLastError());
  }
  return module;
}

template <typename Function>
Function symbol(HMODULE module, const char* name) {
  // The step through void* avoids the warning some compilers give for a cast between unlike
  // function types.
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

std::string programFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    // A buffer that is too small gets a cut-off path and a result equal to its size; a complete
    // path gives a smaller result, without the terminating zero. So the loop doubles the buffer,
    // 260 to 520 to 1040, until the result is smaller.
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return ".";
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const auto separator = path.find_last_of(L"\\/");
  return separator == std::wstring::npos ? std::string(".") : utf8(path.substr(0, separator));
}

ModuleEntry loadModuleEntry(const std::string& modulePath, std::string& error) {
  HMODULE module = openModule(modulePath, error);
  if (module == nullptr) return nullptr;
  auto entry = symbol<ModuleEntry>(module, "emberloom_main");
  if (entry == nullptr) error = modulePath + " has no entry point";
  return entry;
}

bool loadModuleScene(const std::string& modulePath, ModuleScene& scene, std::string& error) {
  HMODULE module = openModule(modulePath, error);
  if (module == nullptr) return false;
  scene.create = symbol<void* (*)(int, char**, const char*)>(module, "emberloom_scene_create");
  scene.window = symbol<void* (*)(void*)>(module, "emberloom_scene_window");
  scene.destroy = symbol<void (*)(void*)>(module, "emberloom_scene_destroy");
  scene.usePlugins = symbol<void (*)(PluginCall, void*)>(module, "emberloom_scene_use_plugins");
  // Only these three are required; usePlugins may be null on success.
  if (scene.create == nullptr || scene.window == nullptr || scene.destroy == nullptr) {
    error = modulePath + " has no scene entry";
    return false;
  }
  return true;
}

}  // namespace emberloom::host
