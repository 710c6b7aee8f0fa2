#include "data/preference_store.h"

#include "core/json.h"
#include "core/os/files.h"

namespace emberloom {

std::filesystem::path defaultDataFolder() { return os::userDataFolder(); }

PreferenceStore::PreferenceStore(std::filesystem::path file, std::shared_ptr<const Clock> clock)
    : file_(std::move(file)), clock_(clock ? std::move(clock) : std::make_shared<SystemClock>()) {
  if (!file_.is_absolute()) {
    status_ = StoreStatus::noDataFolder;
    problem_ = "no absolute folder for the user's data (HOME is unset, empty or relative)";
    return;  // nothing to read, nothing will be written
  }
  // The folder is held before the file is read, so what is read is what no one else writes.
  const std::filesystem::path folder = file_.parent_path();
  std::error_code ec;
  if (!std::filesystem::exists(folder, ec)) os::makePrivateFolder(folder);
  lock_ = os::FolderLock(folder);
  // A folder that cannot be locked at all (it cannot be made, say) is not another holder:
  // writing is tried as before and fails or succeeds on its own.
  readOnly_ = lock_.state() == os::FolderLock::State::heldElsewhere;
  load(os::readFileText(file_, kMaxStoreBytes));
  // Only "does not exist" means empty: a file that cannot be read stays exactly as it is.
  if (status_ == StoreStatus::unreadable) return;
  // Leftovers of an interrupted write are the holder's to clear; a second program leaves the
  // folder as it is.
  if (!readOnly_) os::removeStaleTemporaries(file_);
  writer_ = std::thread([this] { writerLoop(); });
}

void PreferenceStore::load(const os::FileText& read) {
  values_.clear();
  brokenOnOpen_ = false;
  status_ = StoreStatus::ok;
  problem_.clear();
  if (read.outcome == os::ReadOutcome::failed) {
    status_ = StoreStatus::unreadable;
    problem_ = read.error;
    return;
  }
  if (read.outcome == os::ReadOutcome::tooLarge) {
    // Far larger than any store the program writes: not read at all (it would hold the
    // start for seconds and take its size in memory), and kept aside like a damaged one.
    brokenOnOpen_ = true;
    status_ = StoreStatus::broken;
    problem_ = "larger than " + std::to_string(kMaxStoreBytes / (1024 * 1024)) + " MiB";
  } else if (read.outcome == os::ReadOutcome::read) {
    const Json doc = parseOutsideJson(read.text);
    if (doc.is_discarded() || !doc.is_object()) {
      brokenOnOpen_ = true;
      status_ = StoreStatus::broken;
    } else {
      for (const auto& [key, value] : doc.items()) {
        // Only text values are the store's; anything else is not ours and is dropped.
        if (value.is_string()) values_[key] = value.get<std::string>();
      }
    }
  }
}

bool PreferenceStore::tryTakeOver() {
  if (!readOnly_) return true;
  if (!file_.is_absolute()) return false;
  os::FolderLock lock(file_.parent_path());
  if (lock.state() != os::FolderLock::State::held) return false;
  // Held now: no one else writes the file, so what is read is the last store saved.
  const os::FileText read = os::readFileText(file_, kMaxStoreBytes);
  {
    std::lock_guard guard(mutex_);
    lock_ = std::move(lock);
    readOnly_ = false;
    load(read);
    writtenGeneration_ = generation_;  // nothing of the read-only time is pending
  }
  if (status_ == StoreStatus::unreadable) return true;
  os::removeStaleTemporaries(file_);
  if (!writer_.joinable()) writer_ = std::thread([this] { writerLoop(); });
  return true;
}

void PreferenceStore::setWriteOutcomeListener(std::function<void(bool failed)> listener) {
  std::lock_guard lock(mutex_);
  outcomeListener_ = std::move(listener);
}

PreferenceStore::~PreferenceStore() {
  if (!writer_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  writer_.join();
}

std::optional<std::string> PreferenceStore::get(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void PreferenceStore::set(const std::string& key, std::string value) {
  {
    std::lock_guard lock(mutex_);
    values_[key] = std::move(value);
    if (writable()) ++generation_;  // otherwise kept in memory only
  }
  wake_.notify_one();
}

void PreferenceStore::setMany(const std::vector<std::pair<std::string, std::string>>& values) {
  if (values.empty()) return;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [k, v] : values) values_[k] = v;
    if (writable()) ++generation_;  // otherwise kept in memory only
  }
  wake_.notify_one();
}

void PreferenceStore::flush() {
  std::unique_lock lock(mutex_);
  const std::uint64_t target = generation_;
  written_.wait(lock, [&] { return writtenGeneration_ >= target; });
}

bool PreferenceStore::lastWriteFailed() const {
  std::lock_guard lock(mutex_);
  return lastWriteFailed_;
}

void PreferenceStore::writerLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || generation_ != writtenGeneration_; });
    if (generation_ == writtenGeneration_) return;  // stopping with nothing pending
    // Take the newest whole store; changes made while it is written start another round.
    const std::uint64_t target = generation_;
    Json doc = Json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    lock.unlock();
    const bool ok = writeFile(doc.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
    lock.lock();
    const bool changed = lastWriteFailed_ != !ok;
    lastWriteFailed_ = !ok;
    writtenGeneration_ = target;
    if (changed && outcomeListener_) outcomeListener_(!ok);
    written_.notify_all();
  }
}

bool PreferenceStore::writeFile(const std::string& text) {
  os::makePrivateFolder(file_.parent_path());
  if (brokenOnOpen_) {
    // Keep the unreadable file's bytes beside the store instead of writing over them.
    // Each damaged file gets its own name, so an earlier one is never replaced.
    std::string stamp;
    for (char c : isoUtc(clock_->nowMicros())) {
      if (c == '.') break;
      if (c != '-' && c != ':') stamp += c;
    }
    std::filesystem::path aside = file_;
    aside += ".broken-" + stamp + "Z";
    if (!os::moveAsideKeepingOthers(file_, aside)) return false;  // never write over it
    brokenOnOpen_ = false;
  }
  return os::replaceFileAtomically(file_, text);
}

}  // namespace emberloom
