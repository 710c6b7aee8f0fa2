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
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/os/files.h"

namespace emberloom {

class PreferenceStore {
 public:
  // Opens the store kept in `file`, reading every value into memory. A missing file is an
  // empty store; a file that is not a store (not JSON, or of the wrong shape) is read as
  // empty too and left untouched until the first write, which first moves it aside to
  // "<file>.broken" so the user's bytes are never lost.
  explicit PreferenceStore(std::filesystem::path file);
  ~PreferenceStore();  // writes what is pending, then stops the writer

  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  std::optional<std::string> get(const std::string& key) const;
  // Updates memory at once and hands the whole store to the writer; never waits for disk.
  void set(const std::string& key, std::string value);
  void setMany(const std::vector<std::pair<std::string, std::string>>& values);

  // Waits until everything set so far has been written (or has failed to be written).
  void flush();
  // True when another store (in this or another process) held the folder at opening: changes
  // stay in memory and are never written.
  bool readOnly() const { return readOnly_; }
  // True when the most recent write attempt failed (the values stay in memory).
  bool lastWriteFailed() const;
  bool loadedBrokenFile() const { return openedBroken_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  void writerLoop();
  bool writeFile(const std::string& text);

  std::filesystem::path file_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable written_;
  std::map<std::string, std::string> values_;
  std::uint64_t generation_ = 0;       // bumped by every change
  std::uint64_t writtenGeneration_ = 0;  // the last generation the writer finished
  bool stopping_ = false;
  bool lastWriteFailed_ = false;
  bool brokenOnOpen_ = false;  // the writer still has to move the broken file aside
  bool openedBroken_ = false;
  os::FolderLock lock_;
  bool readOnly_ = false;
  std::thread writer_;
};

// Where the user's data lives: $XDG_DATA_HOME/Emberloom, else ~/.local/share/Emberloom.
std::filesystem::path defaultDataFolder();
inline constexpr const char* kStoreFileName = "preferences.json";

}  // namespace emberloom
