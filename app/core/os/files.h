// The few file operations the store needs that the C++ library does not give: the per-user
// data folder, reading a file while telling "missing" from "unreadable", replacing a file
// atomically and durably, keeping a damaged file aside, and clearing what a killed write
// left behind. Each platform has one implementation file (files_posix.cpp here); callers
// never see the system's calls.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

namespace emberloom::os {

// Where the program keeps the user's data, from the environment's values (null when
// unset): `xdgDataHome`/Emberloom when it is absolute, else `home`/.local/share/Emberloom.
// An unset or empty `home` falls back to `accountHome` (the home folder the system's user
// database gives). Empty when no absolute folder results: the data folder is never taken
// relative to wherever the program was started. On Windows the three values are the roaming
// application-data folder the shell reports, %APPDATA% and %USERPROFILE% (whose
// AppData\Roaming is taken), in that order of preference.
std::filesystem::path chooseDataFolder(const char* xdgDataHome, const char* home, const char* accountHome);

// chooseDataFolder over this process's environment and user account.
std::filesystem::path userDataFolder();

// Makes the folder (and its parents) when it is missing, limited to its owner. A folder that
// is already there keeps its owner's permissions (a folder the user made read-only stays so);
// only access it grants to others is taken away, and a link is never followed to do that.
void makePrivateFolder(const std::filesystem::path& folder);

enum class ReadOutcome {
  read,      // `text` holds the whole file
  missing,   // the file does not exist
  failed,    // it exists (or may) but could not be read: no permission, an I/O error, not a
             // regular file (a folder, a pipe, a device), …
  tooLarge,  // a regular file over the limit given: not read
};
struct FileText {
  ReadOutcome outcome = ReadOutcome::missing;
  std::string text;
  std::string error;  // the system's words for a failure
};
// Reads `file` whole when it is a regular file (or a link to one) of at most `maxBytes`.
// Never waits on what is not a regular file: a pipe with no writer or a device is `failed`
// at once, without reading from it.
FileText readFileText(const std::filesystem::path& file, std::uintmax_t maxBytes);

// Replaces `file` with `text`: written to a new file in the same folder (readable by the
// owner only, never an existing file or a link), flushed to the disk, renamed over the old
// one, and the folder flushed. A crash at any moment leaves either the old or the new file
// (and perhaps a temporary file, see removeStaleTemporaries).
// False when any step fails; the old file is then untouched.
bool replaceFileAtomically(const std::filesystem::path& file, const std::string& text);

// Moves `from` to the name `base`, or `base`-2, `base`-3, … when that is taken: an existing
// file is never replaced. True also when `from` does not exist.
bool moveAsideKeepingOthers(const std::filesystem::path& from, const std::filesystem::path& base);

// Removes the temporary files that replaceFileAtomically makes for `file` (".<name>.XXXXXX"
// beside it) and that a process killed while writing left behind. Call it only while no
// other process writes the same file.
void removeStaleTemporaries(const std::filesystem::path& file);

namespace testing {
// Called with the name of each step of replaceFileAtomically and moveAsideKeepingOthers
// ("create", "write", "sync", "close", "rename", "sync folder", "move aside") before the
// step runs. Tests stop a write at every step with it; the program never sets one.
using WriteStepProbe = void (*)(const char* step);
void setWriteStepProbe(WriteStepProbe probe);
}  // namespace testing

// An advisory, exclusive lock on a folder, asked for once (never waited for) and held until
// the object goes. The system drops it with the process that holds it, so a program that
// crashed or was killed never leaves a stale lock behind. Two holders in one process exclude
// each other too.
class FolderLock {
 public:
  enum class State {
    held,           // this object holds the folder
    heldElsewhere,  // another holder has it
    unavailable,    // the folder could not be opened or locked at all (missing, no lock support)
  };

  FolderLock() = default;
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock() { release(); }
  FolderLock(FolderLock&& other) noexcept
      : handle_(std::exchange(other.handle_, -1)), state_(std::exchange(other.state_, State::unavailable)) {}
  FolderLock& operator=(FolderLock&& other) noexcept {
    if (this != &other) {
      release();
      handle_ = std::exchange(other.handle_, -1);
      state_ = std::exchange(other.state_, State::unavailable);
    }
    return *this;
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }

 private:
  // Gives the lock up: one implementation per platform.
  void release();

  std::intptr_t handle_ = -1;
  State state_ = State::unavailable;
};

}  // namespace emberloom::os
