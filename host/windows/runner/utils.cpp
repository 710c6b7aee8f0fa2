/*
 * Prepares what the program needs before its window opens: a console for its output, its arguments
 * and the folder it runs from. Windows delivers the texts as UTF-16, so both getters pass them
 * through FromWide before they leave as UTF-8.
 */
#include "utils.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <iostream>

#include "emberloom_engine.h"
#include "host_rules.h"

namespace emberloom::host {

namespace {

void CreateAndAttachConsole() {
  if (!AllocConsole()) return;
  FILE* unused = nullptr;
  if (freopen_s(&unused, "CONOUT$", "w", stdout) != 0) _dup2(_fileno(stdout), 1);
  if (freopen_s(&unused, "CONOUT$", "w", stderr) != 0) _dup2(_fileno(stdout), 2);
  std::ios::sync_with_stdio();
  // Comes last, after both streams were pointed at the new console.
  EmberloomEngineReattachOutput();
}

std::u16string FromWide(const wchar_t* text) {
  // wchar_t is UTF-16 on Windows; the copy stops at the terminator.
  std::u16string result;
  for (; *text != L'\0'; ++text) result.push_back(static_cast<char16_t>(*text));
  return result;
}

}  // namespace

void AttachOrCreateConsole() {
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && IsDebuggerPresent()) CreateAndAttachConsole();
}

std::vector<std::string> GetCommandLineArguments() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  if (argv == nullptr) return {};
  std::vector<std::u16string> command_line;
  command_line.reserve(static_cast<size_t>(argc));
  for (int i = 0; i < argc; ++i) command_line.push_back(FromWide(argv[i]));
  // The array and its strings are one block, so the arguments must be copied before this call.
  LocalFree(argv);
  return entryArguments(command_line);
}

std::string GetProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return ".";
    // A result equal to the buffer size means the path was cut off; the buffer then doubles (260,
    // 520, 1040) for another try.
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  // C:\Apps\host.exe becomes C:\Apps, without a trailing separator.
  const auto separator = path.find_last_of(L"\\/");
  path.resize(separator == std::wstring::npos ? 0 : separator);
  if (path.empty()) return ".";
  return utf8FromUtf16(FromWide(path.c_str()));
}

}  // namespace emberloom::host
