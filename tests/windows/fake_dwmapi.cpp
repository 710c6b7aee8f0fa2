// Takes the place of the desktop window manager's library beside the program under Wine, and
// writes each attribute that the program sets to the stand-in engine's log, so that a test can
// see which title bar the program asked for.
#include <windows.h>

#include <cstdio>

extern "C" __declspec(dllexport) HRESULT WINAPI DwmSetWindowAttribute(HWND, DWORD attribute, LPCVOID value,
                                                                     DWORD size) {
  wchar_t path[4096];
  const DWORD length = GetEnvironmentVariableW(L"EMBERLOOM_STANDIN_LOG", path, 4096);
  FILE* log = length > 0 && length < 4096 ? _wfopen(path, L"ab") : nullptr;
  if (log == nullptr) return S_OK;
  if (value != nullptr && size == sizeof(BOOL)) {
    std::fprintf(log, "DwmSetWindowAttribute: attribute=%lu value=%d\n", static_cast<unsigned long>(attribute),
                 *static_cast<const BOOL*>(value));
  } else {
    std::fprintf(log, "DwmSetWindowAttribute: attribute=%lu size=%lu\n", static_cast<unsigned long>(attribute),
                 static_cast<unsigned long>(size));
  }
  std::fclose(log);
  return S_OK;
}
