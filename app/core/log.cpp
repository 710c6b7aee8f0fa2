/*
 * Passes each debug line to the installed sink, or to standard error without one. One mutex is
 * held throughout, even while the sink runs, so a sink must not log or install another.
 */
#include "core/log.h"

#include <cstdio>
#include <mutex>

namespace emberloom {

namespace {
std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}
LogSink& sinkSlot() {
  static LogSink sink;
  return sink;
}
}  // namespace

void debugLog(const std::string& line) {
  std::lock_guard lock(sinkMutex());
  if (sinkSlot()) {
    sinkSlot()(line);
  } else {
    std::fprintf(stderr, "%s\n", line.c_str());
  }
}

LogSink setDebugLogSink(LogSink sink) {
  std::lock_guard lock(sinkMutex());
  LogSink previous = std::move(sinkSlot());
  sinkSlot() = std::move(sink);
  return previous;
}

}  // namespace emberloom
