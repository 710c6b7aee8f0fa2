#include "core/os/files.h"

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <shlobj.h>

#include <atomic>
#include <cstdlib>
#include <random>
#include <utility>

namespace emberloom::os {

namespace {

std::atomic<testing::WriteStepProbe> stepProbe{nullptr};

void step(const char* name) {
  if (auto probe = stepProbe.load(std::memory_order_relaxed)) probe(name);
}

// The system's words for an error code, in UTF-8.
std::string systemMessage(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::string message;
  if (n > 0 && text != nullptr) {
    std::wstring wide(text, n);
    while (!wide.empty() && (wide.back() == L'\r' || wide.back() == L'\n' || wide.back() == L' ')) wide.pop_back();
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    message.resize(static_cast<std::size_t>(size > 0 ? size : 0));
    if (size > 0) ::WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), message.data(), size, nullptr, nullptr);
  }
  if (text != nullptr) ::LocalFree(text);
  return message.empty() ? "error " + std::to_string(code) : message;
}

bool writeAll(HANDLE file, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    step("write");
    const DWORD chunk = left > (1u << 30) ? (1u << 30) : static_cast<DWORD>(left);
    DWORD written = 0;
    if (!::WriteFile(file, p, chunk, &written, nullptr)) return false;
    p += written;
    left -= written;
  }
  return true;
}

// Six letters or digits, as the temporary files' names end.
std::wstring randomSuffix() {
  static const wchar_t letters[] = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 random{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, 61);
  std::wstring suffix;
  for (int i = 0; i < 6; ++i) suffix += letters[pick(random)];
  return suffix;
}

bool isTemporaryName(const std::wstring& name, const std::wstring& prefix) {
  if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const wchar_t c = name[i];
    if (!((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9'))) return false;
  }
  return true;
}

bool isAbsolute(const char* path) { return path != nullptr && *path != '\0' && std::filesystem::path(path).is_absolute(); }

std::string utf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace

namespace testing {
void setWriteStepProbe(WriteStepProbe probe) { stepProbe.store(probe); }
}  // namespace testing

// On Windows the three values are the roaming application-data folder the shell reports,
// %APPDATA% and %USERPROFILE%, in that order of preference.
std::filesystem::path chooseDataFolder(const char* roamingAppData, const char* appData, const char* userProfile) {
  const auto fromUtf8 = [](const char* text) { return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(text))); };
  if (isAbsolute(roamingAppData)) return fromUtf8(roamingAppData) / "Emberloom";
  if (isAbsolute(appData)) return fromUtf8(appData) / "Emberloom";
  // A relative folder would put the store wherever the program happened to be started.
  if (!isAbsolute(userProfile)) return {};
  return fromUtf8(userProfile) / "AppData" / "Roaming" / "Emberloom";
}

std::filesystem::path userDataFolder() {
  std::string known;
  PWSTR path = nullptr;
  if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &path)) && path != nullptr) {
    known = utf8(std::filesystem::path(path));
  }
  if (path != nullptr) ::CoTaskMemFree(path);
  const auto variable = [](const wchar_t* name) {
    const wchar_t* value = ::_wgetenv(name);
    return value == nullptr ? std::string() : utf8(std::filesystem::path(value));
  };
  const std::string appData = variable(L"APPDATA");
  const std::string profile = variable(L"USERPROFILE");
  return chooseDataFolder(known.c_str(), appData.c_str(), profile.c_str());
}

void makePrivateFolder(const std::filesystem::path& folder) {
  // A new folder takes the permissions of the user's profile above it, which others cannot
  // read; a folder that is already there keeps the permissions its owner gave it.
  std::error_code ec;
  if (std::filesystem::exists(folder, ec) || ec) return;
  std::filesystem::create_directories(folder, ec);
}

FileText readFileText(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  FileText result;
  HANDLE h = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return result;
    result.outcome = ReadOutcome::failed;
    result.error = systemMessage(error);
    return result;
  }
  // A pipe or a device under the store's name is never read: it may never end.
  LARGE_INTEGER size{};
  if (::GetFileType(h) != FILE_TYPE_DISK || !::GetFileSizeEx(h, &size)) {
    result.outcome = ReadOutcome::failed;
    result.error = "not a regular file";
    ::CloseHandle(h);
    return result;
  }
  if (static_cast<std::uintmax_t>(size.QuadPart) > maxBytes) {
    result.outcome = ReadOutcome::tooLarge;
    ::CloseHandle(h);
    return result;
  }
  char buffer[65536];
  for (;;) {
    DWORD n = 0;
    if (!::ReadFile(h, buffer, sizeof buffer, &n, nullptr)) {
      result.outcome = ReadOutcome::failed;
      result.error = systemMessage(::GetLastError());
      result.text.clear();
      ::CloseHandle(h);
      return result;
    }
    if (n == 0) break;
    // A file that grows while it is read is held to the same limit.
    if (result.text.size() + n > maxBytes) {
      result.outcome = ReadOutcome::tooLarge;
      result.text.clear();
      ::CloseHandle(h);
      return result;
    }
    result.text.append(buffer, n);
  }
  ::CloseHandle(h);
  result.outcome = ReadOutcome::read;
  return result;
}

bool replaceFileAtomically(const std::filesystem::path& file, const std::string& text) {
  const std::wstring prefix = L"." + file.filename().wstring() + L".";
  std::filesystem::path temporary;
  HANDLE h = INVALID_HANDLE_VALUE;
  step("create");
  // CREATE_NEW never opens an existing file (nor follows a link left under that name).
  for (int attempt = 0; attempt < 100 && h == INVALID_HANDLE_VALUE; ++attempt) {
    temporary = file.parent_path() / (prefix + randomSuffix());
    h = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE && ::GetLastError() != ERROR_FILE_EXISTS) return false;
  }
  if (h == INVALID_HANDLE_VALUE) return false;
  bool ok = writeAll(h, text);
  if (ok) {
    step("sync");
    ok = ::FlushFileBuffers(h) != 0;
  }
  step("close");
  ::CloseHandle(h);
  if (ok) step("rename");
  // Replaces the file's directory entry in one step, and returns only once that is on the disk.
  if (!ok || !::MoveFileExW(temporary.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    ::DeleteFileW(temporary.c_str());
    return false;
  }
  step("sync folder");
  return true;
}

bool moveAsideKeepingOthers(const std::filesystem::path& from, const std::filesystem::path& base) {
  for (int n = 1; n < 10000; ++n) {
    std::filesystem::path to = base;
    if (n > 1) to += "-" + std::to_string(n);
    step("move aside");
    // Without MOVEFILE_REPLACE_EXISTING the move fails on a name that is taken.
    if (::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_WRITE_THROUGH)) return true;
    const DWORD error = ::GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return true;
    if (error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS) continue;
    return false;
  }
  return false;
}

void removeStaleTemporaries(const std::filesystem::path& file) {
  const std::wstring prefix = L"." + file.filename().wstring() + L".";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
    if (!isTemporaryName(entry.path().filename().wstring(), prefix)) continue;
    std::error_code ignored;
    if (entry.is_regular_file(ignored) && !entry.is_symlink(ignored)) std::filesystem::remove(entry.path(), ignored);
  }
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  // A file in the folder opened for this process alone: a second opener (another process or
  // another holder here) is refused with a sharing violation. The system closes the handle
  // of a program that crashed or was killed, and the file goes with its last handle.
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return;
  const std::filesystem::path lock = folder / L".lock";
  HANDLE h = ::CreateFileW(lock.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr, OPEN_ALWAYS,
                           FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    handle_ = reinterpret_cast<std::intptr_t>(h);
    state_ = State::held;
    return;
  }
  state_ = ::GetLastError() == ERROR_SHARING_VIOLATION ? State::heldElsewhere : State::unavailable;
}

void FolderLock::release() {
  if (handle_ != -1) ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
  handle_ = -1;
}

}  // namespace emberloom::os
