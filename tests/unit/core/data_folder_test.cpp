// Where the user's data lives: never relative to wherever the program was started.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/os/files.h"

using emberloom::os::chooseDataFolder;

TEST(DataFolder, FollowsTheEnvironmentAndTheAccountButNeverARelativePath) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* account;
    std::string folder;  // empty: refused
  };
  const std::vector<Case> cases = {
      {"/data/xdg", "/home/ann", "/home/ann", "/data/xdg/Emberloom"},
      {nullptr, "/home/ann", "/home/other", "/home/ann/.local/share/Emberloom"},
      {"relative/xdg", "/home/ann", nullptr, "/home/ann/.local/share/Emberloom"},  // XDG must be absolute
      {"", "/home/ann", nullptr, "/home/ann/.local/share/Emberloom"},
      {nullptr, nullptr, "/home/ann", "/home/ann/.local/share/Emberloom"},  // HOME unset
      {nullptr, "", "/home/ann", "/home/ann/.local/share/Emberloom"},       // HOME empty
      {nullptr, nullptr, nullptr, ""},       // no home at all
      {nullptr, "", "", ""},
      {nullptr, "ann", "/home/ann", ""},     // a relative HOME is refused, not resolved
      {nullptr, nullptr, "home/ann", ""},
  };
  for (const Case& k : cases) {
    const auto folder = chooseDataFolder(k.xdg, k.home, k.account);
    EXPECT_EQ(folder.string(), k.folder) << (k.xdg ? k.xdg : "-") << " " << (k.home ? k.home : "-") << " "
                                         << (k.account ? k.account : "-");
    EXPECT_TRUE(folder.empty() || folder.is_absolute());
  }
}
