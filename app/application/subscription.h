// A watch on a cell that ends by itself: the watcher is removed when the handle goes, so an
// object that watches cells keeps its handles as members and needs no list of ids to undo.
#pragma once

#include <utility>

#include "application/state.h"

namespace emberloom {

class Subscription {
 public:
  Subscription() = default;
  Subscription(Watchable& cell, Watchable::Watcher watcher) : cell_(&cell), id_(cell.watch(std::move(watcher))) {}
  ~Subscription() { reset(); }
  Subscription(Subscription&& other) noexcept : cell_(std::exchange(other.cell_, nullptr)), id_(other.id_) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      reset();
      cell_ = std::exchange(other.cell_, nullptr);
      id_ = other.id_;
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  // Stops watching now (also done when the handle goes).
  void reset() {
    if (cell_ != nullptr) cell_->unwatch(id_);
    cell_ = nullptr;
  }
  bool active() const { return cell_ != nullptr; }

 private:
  Watchable* cell_ = nullptr;
  int id_ = 0;
};

}  // namespace emberloom
