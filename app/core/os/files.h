// The few file operations the store needs that the C++ library does not give: the per-user
// data folder, replacing a file atomically and durably, and moving a file aside. Each
// platform has one implementation file (files_posix.cpp here); callers never see the
// system's calls.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace emberloom::os {

// The platform's per-user application data folder for this program: on Linux
// $XDG_DATA_HOME/Emberloom (when set to an absolute path), else ~/.local/share/Emberloom.
std::filesystem::path userDataFolder();

// Makes the folder (and its parents) and limits it to its owner.
void makePrivateFolder(const std::filesystem::path& folder);

// Replaces `file` with `text`: written to a new file in the same folder (readable by the
// owner only, never an existing file or a link), flushed to the disk, renamed over the old
// one, and the folder flushed. A crash at any moment leaves either the old or the new file.
// False when any step fails; the old file is then untouched.
bool replaceFileAtomically(const std::filesystem::path& file, const std::string& text);

// Renames `from` to `to`; true also when `from` does not exist.
bool moveAside(const std::filesystem::path& from, const std::filesystem::path& to);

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
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  State state() const { return state_; }

 private:
  void release();

  std::intptr_t handle_ = -1;
  State state_ = State::unavailable;
};

}  // namespace emberloom::os
