/*
 * Decides whether the window draws in software. useSoftwareRenderer learns about the machine only
 * through the two callbacks in RendererFacts, so both must be set before the call;
 * systemRendererFacts fills them from the real process and devices. Nothing is cached, so each
 * call looks again.
 */
#include "core/renderer_choice.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace emberloom {

bool useSoftwareRenderer(const RendererFacts& facts) {
  // A renderer the user named for Qt wins.
  for (const char* named : {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND"}) {
    // An empty value counts as unset.
    if (auto value = facts.environment(named); value && !value->empty()) return false;
  }
  if (auto soft = facts.environment("LIBGL_ALWAYS_SOFTWARE"); soft && !soft->empty() && *soft != "0" &&
                                                              *soft != "false") {
    return true;
  }
  return !facts.hasGraphicsDevice();
}

RendererFacts systemRendererFacts() {
  RendererFacts facts;
  facts.environment = [](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  };
  facts.hasGraphicsDevice = [] {
    namespace fs = std::filesystem;
    // With an error_code, a missing or unreadable /dev/dri does not throw; the loop ends and the
    // answer is false.
    std::error_code ec;
    if (fs::exists("/dev/nvidia0", ec)) return true;
    for (fs::directory_iterator it("/dev/dri", ec), end; !ec && it != end; it.increment(ec)) {
      const std::string name = it->path().filename().string();
      if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
    }
    return false;
  };
  return facts;
}

}  // namespace emberloom
