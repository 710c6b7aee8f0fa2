#include "core/os/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

namespace emberloom::os {

namespace {

bool writeAll(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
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
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

std::filesystem::path userDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return std::filesystem::path(xdg) / "Emberloom";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local" / "share" / "Emberloom";
}

void makePrivateFolder(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  ::chmod(folder.c_str(), 0700);
}

bool replaceFileAtomically(const std::filesystem::path& file, const std::string& text) {
  const auto folder = file.parent_path();
  std::string tmpl = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  // mkstemp creates a new file (never an existing one or a link) readable by the owner only.
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return false;
  const bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  ::close(fd);
  // The rename replaces the file's directory entry; it never writes through a link there.
  if (!ok || ::rename(tmpl.c_str(), file.c_str()) != 0) {
    ::unlink(tmpl.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

bool moveAside(const std::filesystem::path& from, const std::filesystem::path& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 || errno == ENOENT;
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

FolderLock::~FolderLock() { release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : handle_(std::exchange(other.handle_, -1)), state_(std::exchange(other.state_, State::unavailable)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    release();
    handle_ = std::exchange(other.handle_, -1);
    state_ = std::exchange(other.state_, State::unavailable);
  }
  return *this;
}

void FolderLock::release() {
  // Closing the only descriptor of the open folder drops the lock.
  if (handle_ >= 0) ::close(static_cast<int>(handle_));
  handle_ = -1;
}

}  // namespace emberloom::os
