#include "core/os/files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace emberloom::os {

namespace {

std::atomic<testing::WriteStepProbe> stepProbe{nullptr};

void step(const char* name) {
  if (auto probe = stepProbe.load(std::memory_order_relaxed)) probe(name);
}

bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    step("write");
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

void syncFolder(const std::filesystem::path& folder) {
  step("sync folder");
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

// The home folder of this process's user in the system's user database, or null.
std::string accountHomeFolder() {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr) {
    return {};
  }
  return found->pw_dir;
}

bool isTemporaryName(const std::string& name, const std::string& prefix) {
  if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0) return false;
  for (std::size_t i = prefix.size(); i < name.size(); ++i) {
    const char c = name[i];
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return true;
}

}  // namespace

namespace testing {
void setWriteStepProbe(WriteStepProbe probe) { stepProbe.store(probe); }
}  // namespace testing

std::filesystem::path chooseDataFolder(const char* xdgDataHome, const char* home, const char* accountHome) {
  if (xdgDataHome != nullptr && *xdgDataHome == '/') return std::filesystem::path(xdgDataHome) / "Emberloom";
  const char* base = home != nullptr && *home != '\0' ? home : accountHome;
  // A relative home would put the store wherever the program happened to be started.
  if (base == nullptr || *base != '/') return {};
  return std::filesystem::path(base) / ".local" / "share" / "Emberloom";
}

std::filesystem::path userDataFolder() {
  const std::string account = accountHomeFolder();
  return chooseDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), account.empty() ? nullptr : account.c_str());
}

void makePrivateFolder(const std::filesystem::path& folder) {
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) {
    if (errno != ENOENT) return;
    std::error_code ec;
    std::filesystem::create_directories(folder.parent_path(), ec);
    ::mkdir(folder.c_str(), 0700);  // the umask can only take bits away
    return;
  }
  if (!S_ISDIR(st.st_mode) || (st.st_mode & 077) == 0) return;  // a link, or already private
  // Take away what others may do; the owner's own bits stay as the owner set them.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return;
  ::fchmod(fd, st.st_mode & 07700);
  ::close(fd);
}

FileText readFileText(const std::filesystem::path& file, std::uintmax_t maxBytes) {
  FileText result;
  // O_NONBLOCK: opening a pipe would otherwise wait for a writer, for ever.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // ENOTDIR: a part of the path is a file, so the store cannot be there either.
    if (errno == ENOENT || errno == ENOTDIR) return result;
    result.outcome = ReadOutcome::failed;
    result.error = std::strerror(errno);
    return result;
  }
  struct stat st {};
  const bool known = ::fstat(fd, &st) == 0;
  if (!known || !S_ISREG(st.st_mode)) {
    result.outcome = ReadOutcome::failed;
    result.error = !known ? std::strerror(errno) : S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file";
    ::close(fd);
    return result;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
    result.outcome = ReadOutcome::tooLarge;
    ::close(fd);
    return result;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result.outcome = ReadOutcome::failed;
      result.error = std::strerror(errno);
      result.text.clear();
      ::close(fd);
      return result;
    }
    // A file that grows while it is read is held to the same limit.
    if (result.text.size() + static_cast<std::size_t>(n) > maxBytes) {
      result.outcome = ReadOutcome::tooLarge;
      result.text.clear();
      ::close(fd);
      return result;
    }
    result.text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  result.outcome = ReadOutcome::read;
  return result;
}

bool replaceFileAtomically(const std::filesystem::path& file, const std::string& text) {
  const auto folder = file.parent_path();
  std::string tmpl = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  // mkstemp creates a new file (never an existing one or a link) readable by the owner only.
  step("create");
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return false;
  bool ok = writeAll(fd, text);
  if (ok) {
    step("sync");
    ok = ::fsync(fd) == 0;
  }
  step("close");
  // Some file systems (network ones) report a failed write only here.
  if (::close(fd) != 0) ok = false;
  // The rename replaces the file's directory entry; it never writes through a link there.
  if (ok) step("rename");
  if (!ok || ::rename(tmpl.c_str(), file.c_str()) != 0) {
    ::unlink(tmpl.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

bool moveAsideKeepingOthers(const std::filesystem::path& from, const std::filesystem::path& base) {
  for (int n = 1; n < 10000; ++n) {
    std::filesystem::path to = base;
    if (n > 1) to += "-" + std::to_string(n);
    step("move aside");
    // A second name first (it fails on a name that is taken), then the old name goes: the
    // damaged bytes are always under at least one name.
    if (::link(from.c_str(), to.c_str()) == 0) {
      ::unlink(from.c_str());
      return true;
    }
    if (errno == ENOENT) return true;
    if (errno == EEXIST) continue;
    // A file system without hard links: check the name, then rename.
    struct stat st {};
    if (::lstat(to.c_str(), &st) == 0) continue;
    return ::rename(from.c_str(), to.c_str()) == 0 || errno == ENOENT;
  }
  return false;
}

void removeStaleTemporaries(const std::filesystem::path& file) {
  const std::string prefix = "." + file.filename().string() + ".";
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
    if (!isTemporaryName(entry.path().filename().string(), prefix)) continue;
    std::error_code ignored;
    if (entry.is_regular_file(ignored) && !entry.is_symlink(ignored)) ::unlink(entry.path().c_str());
  }
}

FolderLock::FolderLock(const std::filesystem::path& folder) {
  // flock on the folder itself: nothing is created in it, and a folder the user made
  // read-only can still be locked.
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    handle_ = fd;
    state_ = State::held;
    return;
  }
  state_ = errno == EWOULDBLOCK ? State::heldElsewhere : State::unavailable;
  ::close(fd);
}

void FolderLock::release() {
  // Closing the only descriptor of the open folder drops the lock.
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
  handle_ = -1;
}

}  // namespace emberloom::os
