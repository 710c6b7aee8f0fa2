// State cells: a cell holds one value and tells its watchers when the value is replaced.
// Values are immutable; a change builds a new value and replaces the old one whole.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace emberloom {

class Container;
class UserDataRepository;

// Watchers are told that the value changed and read it again themselves.
class Watchable {
 public:
  using Watcher = std::function<void()>;
  int watch(Watcher w) {
    watchers_.emplace_back(++lastId_, std::move(w));
    return lastId_;
  }
  void unwatch(int id) {
    for (auto it = watchers_.begin(); it != watchers_.end(); ++it) {
      if (it->first == id) {
        watchers_.erase(it);
        return;
      }
    }
  }

 protected:
  void notifyWatchers() {
    // A watcher may add or remove watchers while being told; tell the ones present now.
    const auto current = watchers_;
    for (const auto& [id, w] : current) w();
  }

 private:
  std::vector<std::pair<int, Watcher>> watchers_;
  int lastId_ = 0;
};

// A plain cell whose value a screen sets directly (queries, the selected category).
template <class T>
class Cell : public Watchable {
 public:
  explicit Cell(T initial = T{}) : value_(std::move(initial)) {}
  const T& value() const { return value_; }
  void set(T v) {
    if (v == value_) return;
    value_ = std::move(v);
    notifyWatchers();
  }

 private:
  T value_;
};

// A cell whose value a notifier builds from the store on first use and changes through
// its operations. Invalidating it makes the next use build it again from the store; a cell
// that is being watched is rebuilt at once so its watchers show the new value.
template <class T>
class Notifier : public Watchable {
 public:
  explicit Notifier(Container& container) : container_(container) {}
  virtual ~Notifier() = default;
  Notifier(const Notifier&) = delete;
  Notifier& operator=(const Notifier&) = delete;

  const T& state() {
    if (!state_) state_ = build();
    return *state_;
  }

  void invalidate() {
    if (!state_) return;
    T rebuilt = build();
    const bool changed = !(rebuilt == *state_);
    state_ = std::move(rebuilt);
    if (changed) notifyWatchers();
  }

 protected:
  virtual T build() = 0;
  // Replaces the value; watchers are told only when it really changed.
  void setState(T value) {
    const bool changed = !state_ || !(value == *state_);
    state_ = std::move(value);
    if (changed) notifyWatchers();
  }
  Container& container() { return container_; }
  UserDataRepository& repo();

 private:
  Container& container_;
  std::optional<T> state_;
};

}  // namespace emberloom
