// The store's file operations on Windows, run under Wine by the Windows tests: reading tells a
// missing file from a read one, a replace leaves the complete new text and no temporary
// file, a damaged file is moved aside without replacing an earlier one, leftovers of a killed
// write are removed (and nothing else), the folder lock excludes a second holder until the
// first lets go, and the data folder is never relative. Prints one line per failed check and
// ends with 1 when any failed.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/os/files.h"

namespace fs = std::filesystem;
using namespace emberloom::os;

namespace {

int failures = 0;

void check(bool ok, const char* what) {
  if (!ok) {
    std::printf("FAILED: %s\n", what);
    ++failures;
  }
}

std::string slurp(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

}  // namespace

int main() {
  const fs::path root = fs::temp_directory_path() / "emberloom-files-check";
  std::error_code ec;
  fs::remove_all(root, ec);
  const fs::path folder = root / "Emberloom";
  makePrivateFolder(folder);
  check(fs::is_directory(folder), "makePrivateFolder makes the folder and its parents");
  const fs::path store = folder / "preferences.json";

  constexpr std::uintmax_t kNoLimit = UINTMAX_MAX;
  check(readFileText(store, kNoLimit).outcome == ReadOutcome::missing, "a missing store reads as missing");
  check(readFileText(root / "no" / "such" / "preferences.json", kNoLimit).outcome == ReadOutcome::missing,
        "a store under a missing folder reads as missing");

  check(replaceFileAtomically(store, "{\"hlm_units\":\"\\\"metric\\\"\"}"), "a new store is written");
  const std::string big(3 * 1024 * 1024, 'x');
  check(replaceFileAtomically(store, big), "a store is replaced");
  FileText read = readFileText(store, big.size());
  check(read.outcome == ReadOutcome::read && read.text == big, "the replaced store reads back whole");
  check(readFileText(store, big.size() - 1).outcome == ReadOutcome::tooLarge, "a store over the limit is not read");
  int others = 0;
  for (const auto& entry : fs::directory_iterator(folder)) others += entry.path().filename() != "preferences.json";
  check(others == 0, "a replace leaves no temporary file");

  // Leftovers of a killed write go; files of other names stay.
  put(folder / ".preferences.json.Ab12Cd", "half");
  put(folder / ".preferences.json.keep", "not ours");
  put(folder / "notes.txt", "the user's");
  removeStaleTemporaries(store);
  check(!fs::exists(folder / ".preferences.json.Ab12Cd"), "a killed write's temporary file is removed");
  check(fs::exists(folder / ".preferences.json.keep") && fs::exists(folder / "notes.txt"), "other files stay");

  // Damaged stores are kept aside, each under its own name.
  put(store, "broken one");
  check(moveAsideKeepingOthers(store, folder / "preferences.json.broken"), "a damaged store is moved aside");
  put(store, "broken two");
  check(moveAsideKeepingOthers(store, folder / "preferences.json.broken"), "a second damaged store is moved aside");
  check(slurp(folder / "preferences.json.broken") == "broken one" && slurp(folder / "preferences.json.broken-2") == "broken two",
        "the first copy is not replaced by the second");
  check(!fs::exists(store), "the damaged store's name is free again");
  check(moveAsideKeepingOthers(store, folder / "preferences.json.broken"), "moving a missing file aside is no failure");

  // One holder at a time.
  {
    FolderLock first(folder);
    check(first.state() == FolderLock::State::held, "the first lock holds the folder");
    FolderLock second(folder);
    check(second.state() == FolderLock::State::heldElsewhere, "a second lock is refused while the first holds");
    FolderLock moved(std::move(first));
    check(moved.state() == FolderLock::State::held, "a moved lock still holds");
  }
  FolderLock again(folder);
  check(again.state() == FolderLock::State::held, "the folder can be locked again once the holder lets go");
  check(FolderLock(root / "missing").state() == FolderLock::State::unavailable, "a missing folder cannot be locked");

  check(chooseDataFolder("C:\\Users\\Ada\\AppData\\Roaming", nullptr, nullptr) == fs::path("C:\\Users\\Ada\\AppData\\Roaming") / "Emberloom",
        "the data folder is under the roaming application data");
  check(chooseDataFolder("", "relative", "C:\\Users\\Ada") == fs::path("C:\\Users\\Ada") / "AppData" / "Roaming" / "Emberloom",
        "a relative %APPDATA% is passed over for the user's profile");
  check(chooseDataFolder(nullptr, "relative", "also relative").empty(), "no absolute folder gives none");
  check(!userDataFolder().empty() && userDataFolder().is_absolute(), "this user has an absolute data folder");

  fs::remove_all(root, ec);
  std::printf("%s: %d failed\n", failures == 0 ? "ok" : "FAILED", failures);
  return failures == 0 ? 0 : 1;
}
