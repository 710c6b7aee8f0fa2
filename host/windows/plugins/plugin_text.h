// Text between the engine's UTF-8 and the system's UTF-16, for the plug-ins.
#pragma once

#include <windows.h>

#include <string>

namespace emberloom::plugins {

inline std::wstring Wide(const char* utf8) {
  if (utf8 == nullptr || *utf8 == '\0') return {};
  const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);
  if (length <= 0) return {};
  std::wstring result(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, result.data(), length);
  result.resize(static_cast<size_t>(length) - 1);
  return result;
}

inline std::string Utf8(const wchar_t* wide) {
  if (wide == nullptr || *wide == L'\0') return {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (length <= 0) return {};
  std::string result(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, result.data(), length, nullptr, nullptr);
  result.resize(static_cast<size_t>(length) - 1);
  return result;
}

// The window that owns the plug-in's dialogs: the program's active window.
inline HWND DialogOwner() {
  HWND window = GetActiveWindow();
  return window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr;
}

}  // namespace emberloom::plugins
