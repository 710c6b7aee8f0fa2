// The program's one diagnostic channel: debug lines, written to standard error unless a
// sink is installed (tests install one to read them).
#pragma once

#include <functional>
#include <string>

namespace emberloom {

using LogSink = std::function<void(const std::string&)>;

void debugLog(const std::string& line);
// Installs a sink and returns the previous one; an empty sink restores standard error.
LogSink setDebugLogSink(LogSink sink);

}  // namespace emberloom
