#include "data/preference_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/json.h"

namespace emberloom {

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

std::filesystem::path defaultDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    return std::filesystem::path(xdg) / "Emberloom";
  }
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local" / "share" / "Emberloom";
}

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_(std::move(file)) {
  std::ifstream in(file_, std::ios::binary);
  if (in) {
    std::ostringstream text;
    text << in.rdbuf();
    const Json doc = Json::parse(text.str(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      brokenOnOpen_ = true;
      openedBroken_ = true;
    } else {
      for (const auto& [key, value] : doc.items()) {
        // Only text values are the store's; anything else is not ours and is dropped.
        if (value.is_string()) values_[key] = value.get<std::string>();
      }
    }
  }
  writer_ = std::thread([this] { writerLoop(); });
}

PreferenceStore::~PreferenceStore() {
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
    ++generation_;
  }
  wake_.notify_one();
}

void PreferenceStore::setMany(const std::vector<std::pair<std::string, std::string>>& values) {
  if (values.empty()) return;
  {
    std::lock_guard lock(mutex_);
    for (const auto& [k, v] : values) values_[k] = v;
    ++generation_;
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
    lastWriteFailed_ = !ok;
    writtenGeneration_ = target;
    written_.notify_all();
  }
}

bool PreferenceStore::writeFile(const std::string& text) {
  std::error_code ec;
  const auto folder = file_.parent_path();
  std::filesystem::create_directories(folder, ec);
  ::chmod(folder.c_str(), 0700);
  if (brokenOnOpen_) {
    // Keep the unreadable file's bytes beside the store instead of writing over them.
    std::filesystem::path aside = file_;
    aside += ".broken";
    if (::rename(file_.c_str(), aside.c_str()) == 0 || errno == ENOENT) brokenOnOpen_ = false;
  }
  std::string tmpl = (folder / ("." + file_.filename().string() + ".XXXXXX")).string();
  // mkstemp creates a new file (never an existing one or a link) readable by the owner only.
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) return false;
  const bool ok = writeAll(fd, text) && ::fsync(fd) == 0;
  ::close(fd);
  // The rename replaces the store's directory entry; it never writes through a link there.
  if (!ok || ::rename(tmpl.c_str(), file_.c_str()) != 0) {
    ::unlink(tmpl.c_str());
    return false;
  }
  syncFolder(folder);
  return true;
}

}  // namespace emberloom
