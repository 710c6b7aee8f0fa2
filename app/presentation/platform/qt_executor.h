// Runs catalogue loads on Qt's thread pool and hands their completion back to the
// user-interface thread, so the window never freezes while files are read.
#pragma once

#include <QObject>

#include "application/container.h"

namespace emberloom {

class QtExecutor final : public QObject, public Executor {
  Q_OBJECT
 public:
  using QObject::QObject;
  void run(std::function<void()> work, std::function<void()> done) override;
};

}  // namespace emberloom
