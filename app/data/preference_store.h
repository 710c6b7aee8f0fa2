// The key-value store behind all user data. Every key is held in memory after opening;
// each change replaces the whole store file atomically on a background writer thread
// (temporary file in the same folder, flush, rename), so the file on disk is always either
// the old or the new store, never a torn one. The last write wins.
//
// One process writes a store: opening it takes an advisory lock on its folder for the life of
// the store. A store opened while another holds the folder is read-only: it reads the file,
// keeps changes in memory and never writes them, so two copies of the program cannot replace
// each other's data.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/clock.h"
#include "core/os/files.h"

namespace emberloom {

// How the store file was found when the store opened.
enum class StoreStatus {
  ok,           // read, or not there yet (a fresh store)
  broken,       // not a store (not JSON, nested too deeply, of the wrong shape, or larger than
                // kMaxStoreBytes): read as empty, and kept aside under a time-stamped name at
                // the first write
  unreadable,   // there but could not be read (no permission, an I/O error, not a regular
                // file such as a folder or a pipe): the program runs on the defaults and never
                // writes this file while it runs
  noDataFolder, // no absolute folder for the store could be found: as unreadable
};

class PreferenceStore {
 public:
  // Opens the store kept in `file`, reading every value into memory. Only a file that does
  // not exist is an empty store. A file that is not a store is read as empty too and left
  // untouched until the first write, which first moves it aside to
  // "<file>.broken-<UTC time>" (never over an earlier one) so the user's bytes are never
  // lost. A file that cannot be read, or a `file` that is not absolute, makes a store that
  // keeps its values in memory only. Temporary files that a killed write left are removed.
  // The clock names the kept-aside copies; without one the system's clock does.
  explicit PreferenceStore(std::filesystem::path file, std::shared_ptr<const Clock> clock = nullptr);
  ~PreferenceStore();  // writes what is pending, then stops the writer

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  std::optional<std::string> get(const std::string& key) const;
  // Updates memory at once and hands the whole store to the writer; never waits for disk.
  void set(const std::string& key, std::string value);
  void setMany(const std::vector<std::pair<std::string, std::string>>& values);

  // Waits until everything set so far has been written (or has failed to be written).
  void flush();
  // True while another store (in this or another process) holds the folder: changes stay in
  // memory and are never written.
  bool readOnly() const { return readOnly_; }
  // For a read-only store: takes the folder once its holder has let it go (the other copy
  // quit), reads the file again (what that copy saved last; the changes made here were never
  // saved, as the user was told) and from then on writes changes like any store. True when
  // this store now holds the folder.
  bool tryTakeOver();
  // Called on the writer thread after a write whose outcome differs from the one before:
  // true when it failed (a full disk, a folder that cannot be written), false when writing
  // works again. Null stops the calls; it is not called after that returns.
  void setWriteOutcomeListener(std::function<void(bool failed)> listener);
  // True when the most recent write attempt failed (the values stay in memory).
  bool lastWriteFailed() const;
  bool loadedBrokenFile() const { return status_ == StoreStatus::broken; }
  // How the file was found; a presentation shows it once (see StoreStatus).
  StoreStatus status() const { return status_; }
  // False when changes stay in memory only (an unreadable file, no data folder, or another
  // program holding the folder).
  bool writable() const { return !readOnly_ && (status_ == StoreStatus::ok || status_ == StoreStatus::broken); }
  // The system's words for why the file could not be read (or why it was not), or empty.
  const std::string& problem() const { return problem_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  void writerLoop();
  bool writeFile(const std::string& text);
  // Takes the file's values as read (under the mutex, or before the writer runs).
  void load(const os::FileText& read);

  std::filesystem::path file_;
  std::shared_ptr<const Clock> clock_;
  StoreStatus status_ = StoreStatus::ok;
  std::string problem_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::map<std::string, std::string> values_;
  std::uint64_t generation_ = 0;       // bumped by every change
  std::uint64_t writtenGeneration_ = 0;  // the last generation the writer finished
  bool stopping_ = false;
  bool lastWriteFailed_ = false;
  std::function<void(bool failed)> outcomeListener_;
  bool brokenOnOpen_ = false;  // the writer still has to move the broken file aside
  os::FolderLock lock_;
  bool readOnly_ = false;
  std::thread writer_;
};

// Where the user's data lives: $XDG_DATA_HOME/Emberloom, else ~/.local/share/Emberloom (the
// home from the user database when HOME is unset or empty); empty when there is no absolute
// folder, which the store refuses (StoreStatus::noDataFolder).
std::filesystem::path defaultDataFolder();
inline constexpr const char* kStoreFileName = "preferences.json";

// The largest store file that is read. A restore brings at most a 50 MiB backup
// (kMaxBackupBytes), whose records the store holds as they are; a larger file is no store the
// program wrote (StoreStatus::broken).
inline constexpr std::uintmax_t kMaxStoreBytes = 64u * 1024u * 1024u;

}  // namespace emberloom
