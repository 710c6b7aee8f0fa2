#include <fcntl.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/instance_channel.h"

namespace emberloom {

namespace {

// An absolute value of the environment, or empty.
std::string absoluteEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && value[0] == '/' ? std::string(value) : std::string();
}

// The home folder: HOME when it is absolute, else the one in the system's user database.
std::string homeFolder() {
  std::string home = absoluteEnvironment("HOME");
  if (!home.empty()) return home;
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
      found->pw_dir != nullptr && found->pw_dir[0] == '/') {
    home = found->pw_dir;
  }
  return home;
}

// The runtime folder is sound when it is a folder of this user's that no one else may enter
// or list (mode 0700), as the desktop's rules for it ask.
bool isSoundRuntimeFolder(const std::string& folder) {
  struct stat st {};
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
         (st.st_mode & 0777) == 0700;
}

// Makes `folder` (its parents as needed) for this user alone and says whether it is so: a
// real folder (not a link) owned by this user that grants others nothing. A folder of this
// user's that grants others access loses that access; one of another user's is refused.
bool makeOwnFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(folder).parent_path(), ec);
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  if ((st.st_mode & 077) == 0) return true;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool narrowed = ::fchmod(fd, 0700) == 0 && ::fstat(fd, &st) == 0 && st.st_uid == ::geteuid() &&
                        (st.st_mode & 077) == 0;
  ::close(fd);
  return narrowed;
}

}  // namespace

QString privateSocketFolder() {
  // The runtime folder is made for this: per user, private, emptied at log-out.
  const std::string runtime = absoluteEnvironment("XDG_RUNTIME_DIR");
  if (!runtime.empty() && isSoundRuntimeFolder(runtime)) return QString::fromStdString(runtime);
  // Without a sound one, never a shared folder such as /tmp, where another user could listen
  // under the expected name first: a folder of our own under the user's cache or data folder.
  const std::string home = homeFolder();
  std::vector<std::string> bases;
  if (const std::string cache = absoluteEnvironment("XDG_CACHE_HOME"); !cache.empty()) bases.push_back(cache);
  if (!home.empty()) bases.push_back(home + "/.cache");
  if (const std::string data = absoluteEnvironment("XDG_DATA_HOME"); !data.empty()) bases.push_back(data);
  if (!home.empty()) bases.push_back(home + "/.local/share");
  for (const std::string& base : bases) {
    const std::string folder = base + "/Emberloom/instance";
    if (makeOwnFolder(folder)) return QString::fromStdString(folder);
  }
  return {};
}

bool peerIsThisUser(qintptr socketDescriptor) {
  struct ucred peer {};
  socklen_t size = sizeof peer;
  if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
  return peer.uid == ::geteuid();
}

}  // namespace emberloom
