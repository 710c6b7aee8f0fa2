/*
 * Runs the work on a pool thread, then queues the completion to the executor's own thread, where
 * it is dropped if the executor no longer exists.
 */
#include "platform/qt_executor.h"

#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>

namespace emberloom {

void QtExecutor::run(std::function<void()> work, std::function<void()> done) {
  QPointer<QtExecutor> self(this);
  QThreadPool::globalInstance()->start([self, work = std::move(work), done = std::move(done)]() mutable {
    work();
    if (!self) return;
    QMetaObject::invokeMethod(self, [self, done = std::move(done)] {
      if (self) done();
    }, Qt::QueuedConnection);
  });
}

}  // namespace emberloom
