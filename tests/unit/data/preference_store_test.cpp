// The store file: round trips, owner-only files, broken files, unwritable folders, links,
// and a writer killed at random moments never leaving a torn file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <atomic>
#include <functional>
#include <optional>
#include <vector>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "core/clock.h"
#include "core/json.h"
#include "core/os/files.h"
#include "data/preference_store.h"

using namespace emberloom;
namespace fs = std::filesystem;

namespace {

class TempFolder {
 public:
  TempFolder() {
    std::string tmpl = (fs::temp_directory_path() / "emberloom-test-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data());
  }
  ~TempFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void spit(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary);
  out << text;
}

// Opens `file` for writing and closes it again should the test still be running after five
// seconds: a reader stuck waiting on a pipe there then reads its end, and the test fails on
// what it read rather than hanging.
class ReleaseAStuckReader {
 public:
  explicit ReleaseAStuckReader(fs::path file)
      : watcher_([this, file = std::move(file)] {
          for (int i = 0; i < 100 && !done_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
          if (done_) return;
          const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
          if (fd >= 0) ::close(fd);
        }) {}
  ~ReleaseAStuckReader() {
    done_ = true;
    watcher_.join();
  }

 private:
  std::atomic<bool> done_{false};
  std::thread watcher_;
};

}  // namespace

TEST(PreferenceStore, KeepsEveryValueAcrossReopeningInAnOwnerOnlyFile) {
  TempFolder dir;
  const fs::path file = dir.path() / "Emberloom" / "preferences.json";
  {
    PreferenceStore store(file);
    EXPECT_FALSE(store.get("hlm_units").has_value());
    store.set("hlm_units", "\"metric\"");
    store.set("hlm_notes", R"({"1":"Crème brûlée"})");
    store.set("hlm_units", "\"us\"");  // last write wins
    EXPECT_EQ(store.get("hlm_units"), "\"us\"");  // memory is updated at once
  }  // closing writes what is pending
  PreferenceStore reopened(file);
  EXPECT_EQ(reopened.get("hlm_units"), "\"us\"");
  EXPECT_EQ(reopened.get("hlm_notes"), R"({"1":"Crème brûlée"})");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);
  // No temporary files are left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

TEST(PreferenceStore, BrokenFilesReadAsEmptyAndStayUntouchedUntilTheNextWrite) {
  for (const std::string broken : {"not json at all {", "[\"hlm_units\"]", "\"text\"", ""}) {
    TempFolder dir;
    const fs::path file = dir.path() / "preferences.json";
    spit(file, broken);
    PreferenceStore store(file, std::make_shared<ManualClock>(utcMicros(2025, 3, 14, 9, 26, 53) + 589000));
    EXPECT_TRUE(store.loadedBrokenFile() || broken.empty());
    EXPECT_TRUE(store.writable());
    EXPECT_FALSE(store.get("hlm_units").has_value());
    store.flush();
    EXPECT_EQ(slurp(file), broken);  // left as it was
    store.set("hlm_units", "\"metric\"");
    store.flush();
    EXPECT_FALSE(store.lastWriteFailed());
    EXPECT_EQ(Json::parse(slurp(file))["hlm_units"], "\"metric\"");
    if (broken.empty()) continue;  // an empty file is a store not yet written, not a damaged one
    // The unreadable bytes are kept beside the store, named by the time they were found.
    EXPECT_EQ(slurp(dir.path() / "preferences.json.broken-20250314T092653Z"), broken);
  }
}

TEST(PreferenceStore, EveryBrokenStoreIsKeptUnderItsOwnName) {
  TempFolder dir;
  const fs::path file = dir.path() / "preferences.json";
  // Three damaged stores, the last two found within the same second.
  const std::vector<std::pair<std::int64_t, std::string>> rounds = {
      {utcMicros(2025, 3, 14, 9, 0, 0), "first {"},
      {utcMicros(2025, 3, 15, 10, 30, 5), "second ["},
      {utcMicros(2025, 3, 15, 10, 30, 5) + 400000, "third :"},
  };
  for (const auto& [micros, bytes] : rounds) {
    spit(file, bytes);
    PreferenceStore store(file, std::make_shared<ManualClock>(micros));
    ASSERT_TRUE(store.loadedBrokenFile());
    store.set("hlm_units", "\"us\"");
    store.flush();
    ASSERT_FALSE(store.lastWriteFailed());
  }
  EXPECT_EQ(slurp(dir.path() / "preferences.json.broken-20250314T090000Z"), "first {");
  EXPECT_EQ(slurp(dir.path() / "preferences.json.broken-20250315T103005Z"), "second [");
  EXPECT_EQ(slurp(dir.path() / "preferences.json.broken-20250315T103005Z-2"), "third :");
  EXPECT_EQ(Json::parse(slurp(file))["hlm_units"], "\"us\"");
}

TEST(PreferenceStore, AStoreThatCannotBeReadIsNeverWritten) {
  struct Case {
    std::string name;
    std::function<void(const fs::path&)> make;  // makes the unreadable store at the path
  };
  const std::vector<Case> cases = {
      // Reading a folder fails (EISDIR) for every user, root included.
      {"a folder in its place", [](const fs::path& file) { fs::create_directory(file); spit(file / "x", "keep"); }},
      {"no read permission",
       [](const fs::path& file) {
         spit(file, R"({"hlm_units": "\"metric\""})");
         fs::permissions(file, fs::perms::none);
       }},
      // What is not a regular file is never read: a pipe would hold the start until someone
      // writes to it, a device may never end.
      {"a pipe in its place", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"a link to a device", [](const fs::path& file) { fs::create_symlink("/dev/null", file); }},
  };
  for (const Case& k : cases) {
    if (k.name == "no read permission" && ::geteuid() == 0) continue;  // root reads it anyway
    TempFolder dir;
    const fs::path file = dir.path() / "preferences.json";
    k.make(file);
    const auto before = fs::symlink_status(file);
    {
      std::optional<PreferenceStore> store;
      {
        const ReleaseAStuckReader release(file);
        store.emplace(file);
      }
      EXPECT_EQ(store->status(), StoreStatus::unreadable) << k.name;
      EXPECT_FALSE(store->writable()) << k.name;
      EXPECT_FALSE(store->problem().empty()) << k.name;
      // The program runs on the defaults; a change lives in memory only.
      EXPECT_FALSE(store->get("hlm_units").has_value()) << k.name;
      store->set("hlm_units", "\"us\"");
      store->setMany({{"hlm_welcomeSeen", "true"}});
      store->flush();
      EXPECT_EQ(store->get("hlm_units"), "\"us\"") << k.name;
    }
    EXPECT_EQ(fs::symlink_status(file).type(), before.type()) << k.name;
    EXPECT_EQ(fs::symlink_status(file).permissions(), before.permissions()) << k.name;
    // Nothing beside it either: no copy, no temporary file, no new store.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1) << k.name;
    if (fs::is_directory(file)) {
      EXPECT_EQ(slurp(file / "x"), "keep") << k.name;
    } else if (fs::is_regular_file(fs::symlink_status(file))) {
      fs::permissions(file, fs::perms::owner_all);
      EXPECT_EQ(Json::parse(slurp(file))["hlm_units"], "\"metric\"") << k.name;
    }
  }
}

TEST(PreferenceStore, AStoreOverTheSizeLimitIsNotReadAndIsKeptAsideAtTheFirstWrite) {
  TempFolder dir;
  const fs::path file = dir.path() / "preferences.json";
  // A valid store, padded past the limit: it is refused for its size alone.
  const std::string head = R"({"hlm_units": "\"metric\""})";
  {
    std::ofstream out(file, std::ios::binary);
    out << head << std::string(kMaxStoreBytes + 1 - head.size(), ' ');
  }
  ASSERT_EQ(fs::file_size(file), kMaxStoreBytes + 1);
  {
    PreferenceStore store(file, std::make_shared<ManualClock>(utcMicros(2025, 3, 14, 9, 26, 53)));
    EXPECT_EQ(store.status(), StoreStatus::broken);
    EXPECT_TRUE(store.writable());
    EXPECT_FALSE(store.get("hlm_units").has_value());
    store.set("hlm_units", "\"us\"");
    store.flush();
    EXPECT_FALSE(store.lastWriteFailed());
  }
  EXPECT_EQ(Json::parse(slurp(file))["hlm_units"], "\"us\"");
  EXPECT_EQ(fs::file_size(dir.path() / "preferences.json.broken-20250314T092653Z"), kMaxStoreBytes + 1);

  // The limit itself: a file of exactly the limit is read, one byte more is not.
  const fs::path small = dir.path() / "small.json";
  spit(small, head);
  EXPECT_EQ(os::readFileText(small, head.size()).outcome, os::ReadOutcome::read);
  EXPECT_EQ(os::readFileText(small, head.size()).text, head);
  EXPECT_EQ(os::readFileText(small, head.size() - 1).outcome, os::ReadOutcome::tooLarge);
}

TEST(PreferenceStore, ARelativeStorePathIsRefusedAndNothingIsWritten) {
  TempFolder dir;
  const fs::path before = fs::current_path();
  fs::current_path(dir.path());
  {
    PreferenceStore store(fs::path("Emberloom") / "preferences.json");
    EXPECT_EQ(store.status(), StoreStatus::noDataFolder);
    store.set("hlm_units", "\"metric\"");
    store.flush();
    EXPECT_EQ(store.get("hlm_units"), "\"metric\"");
  }
  fs::current_path(before);
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

TEST(PreferenceStore, AFolderKeepsItsOwnersPermissionsAndLosesOnlyOthersAccess) {
  struct Case {
    fs::perms before;
    fs::perms after;
  };
  using P = fs::perms;
  const std::vector<Case> cases = {
      {P::owner_read | P::owner_exec, P::owner_read | P::owner_exec},  // made read-only on purpose
      {P::owner_all | P::group_read | P::group_exec | P::others_read | P::others_exec, P::owner_all},
      {P::owner_read | P::owner_exec | P::group_all, P::owner_read | P::owner_exec},
      {P::owner_all, P::owner_all},
  };
  for (const Case& k : cases) {
    TempFolder dir;
    const fs::path folder = dir.path() / "Emberloom";
    fs::create_directory(folder);
    fs::permissions(folder, k.before);
    {
      PreferenceStore store(folder / "preferences.json");
      store.set("hlm_units", "\"us\"");
      store.flush();
    }
    EXPECT_EQ(fs::status(folder).permissions() & P::all, k.after) << static_cast<int>(k.before);
    fs::permissions(folder, P::owner_all);
  }
  // The target of a linked folder is the user's own business: its mode is left alone.
  TempFolder dir;
  const fs::path target = dir.path() / "target";
  fs::create_directory(target);
  fs::permissions(target, P::owner_all | P::group_read | P::group_exec);
  fs::create_directory_symlink(target, dir.path() / "Emberloom");
  {
    PreferenceStore store(dir.path() / "Emberloom" / "preferences.json");
    store.set("hlm_units", "\"us\"");
    store.flush();
    EXPECT_FALSE(store.lastWriteFailed());
  }
  EXPECT_EQ(fs::status(target).permissions() & P::all, P::owner_all | P::group_read | P::group_exec);
}

TEST(PreferenceStore, OpeningRemovesTheTemporaryFilesOfKilledWritesAndNothingElse) {
  TempFolder dir;
  const fs::path file = dir.path() / "preferences.json";
  spit(file, R"({"hlm_units": "\"metric\""})");
  const std::vector<std::string> stale = {".preferences.json.a1B2c3", ".preferences.json.ZZZZZZ"};
  const std::vector<std::string> others = {".preferences.json.a1B2c", ".preferences.json.a1B2c3d",
                                           ".preferences.json.a1-2c3", ".other.json.a1B2c3",
                                           "preferences.json.broken-20250314T090000Z", "notes.txt"};
  for (const auto& name : stale) spit(dir.path() / name, std::string(1000, 'x'));
  for (const auto& name : others) spit(dir.path() / name, "mine");
  PreferenceStore store(file);
  EXPECT_EQ(store.get("hlm_units"), "\"metric\"");
  for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir.path() / name)) << name;
  for (const auto& name : others) EXPECT_EQ(slurp(dir.path() / name), "mine") << name;
}

TEST(PreferenceStore, ValuesOfTheWrongShapeAreDropped) {
  TempFolder dir;
  const fs::path file = dir.path() / "preferences.json";
  spit(file, R"({"hlm_units": "\"metric\"", "hlm_favorites": ["1"], "hlm_x": 3})");
  PreferenceStore store(file);
  EXPECT_EQ(store.get("hlm_units"), "\"metric\"");
  EXPECT_FALSE(store.get("hlm_favorites").has_value());
  EXPECT_FALSE(store.get("hlm_x").has_value());
}

TEST(PreferenceStore, AFolderThatCannotBeWrittenKeepsTheValuesInMemory) {
  TempFolder dir;
  spit(dir.path() / "not-a-folder", "x");
  PreferenceStore store(dir.path() / "not-a-folder" / "preferences.json");
  store.set("hlm_units", "\"metric\"");
  store.flush();
  EXPECT_TRUE(store.lastWriteFailed());
  EXPECT_EQ(store.get("hlm_units"), "\"metric\"");
}

TEST(PreferenceStore, NeverWritesThroughALinkThatWasThere) {
  TempFolder dir;
  const fs::path victim = dir.path() / "victim.txt";
  spit(victim, "keep me");
  const fs::path file = dir.path() / "preferences.json";
  fs::create_symlink(victim, file);
  PreferenceStore store(file);
  store.set("hlm_units", "\"us\"");
  store.flush();
  EXPECT_EQ(slurp(victim), "keep me");
  EXPECT_FALSE(fs::is_symlink(file));
  EXPECT_EQ(Json::parse(slurp(file))["hlm_units"], "\"us\"");
}

TEST(PreferenceStore, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFile) {
  TempFolder dir;
  const fs::path file = dir.path() / "preferences.json";
  std::mt19937 random(20261215);  // fixed seed: the same run every time
  std::uniform_int_distribution<int> delayMicros(0, 20000);
  int lastSeen = -1;
  for (int round = 0; round < 25; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Keep replacing a large value whose every version is self-checking; say when the
      // first version is on disk, so every kill lands among later writes.
      ::close(ready[0]);
      PreferenceStore store(file);
      for (int i = 0;; ++i) {
        Json value = Json::object();
        value["n"] = i;
        value["pad"] = std::string(200000 + (i % 7) * 1000, static_cast<char>('a' + i % 26));
        store.set("hlm_big", value.dump());
        if (i % 3 == 0) store.flush();
        if (i == 0) {
          (void)!::write(ready[1], "r", 1);
          ::close(ready[1]);
        }
      }
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    const Json doc = Json::parse(slurp(file), nullptr, false);
    ASSERT_FALSE(doc.is_discarded()) << "torn store file in round " << round;
    ASSERT_TRUE(doc.is_object());
    const Json value = Json::parse(doc["hlm_big"].get<std::string>(), nullptr, false);
    ASSERT_FALSE(value.is_discarded());
    const int n = value["n"].get<int>();
    EXPECT_EQ(value["pad"].get<std::string>().size(), 200000u + (n % 7) * 1000);
    lastSeen = n;
  }
  EXPECT_GE(lastSeen, 0);
}

namespace {

int stopAtStep = -1;
int stepsTaken = 0;
void killAtChosenStep(const char*) {
  if (stepsTaken++ == stopAtStep) ::raise(SIGKILL);
}

std::vector<std::string> temporaryFiles(const fs::path& folder) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(".preferences.json.", 0) == 0) found.push_back(name);
  }
  return found;
}

}  // namespace

TEST(PreferenceStore, AWriteKilledAtEveryStepLeavesTheOldOrTheNewStoreAndNoTemporaryFile) {
  const std::string oldNotes = R"({"1":"old"})";
  const std::string newNotes = "{\"1\":\"" + std::string(300000, 'n') + "\"}";
  // A valid old store, and a damaged one that the write first moves aside.
  for (const std::string& oldFile : std::vector<std::string>{R"({"hlm_notes": "{\"1\":\"old\"}"})", "damaged {"}) {
    const bool damaged = oldFile == "damaged {";
    int finishedAt = -1;
    for (int n = 0; n < 100 && finishedAt < 0; ++n) {
      TempFolder dir;
      const fs::path file = dir.path() / "preferences.json";
      spit(file, oldFile);
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        stopAtStep = n;
        os::testing::setWriteStepProbe(killAtChosenStep);
        {
          PreferenceStore store(file);
          store.set("hlm_notes", newNotes);
          store.flush();
        }
        ::_exit(0);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(child, &status, 0), child);
      const bool killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
      ASSERT_TRUE(killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0)) << "step " << n;
      if (!killed) finishedAt = n;

      PreferenceStore reopened(file);
      const auto notes = reopened.get("hlm_notes");
      if (damaged) {
        // The old store had no notes; its bytes survive under the store's name or aside.
        EXPECT_TRUE(!notes.has_value() || *notes == newNotes) << "step " << n;
        bool bytesKept = slurp(file) == oldFile;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
          if (entry.path().filename().string().rfind("preferences.json.broken-", 0) == 0) {
            bytesKept = bytesKept || slurp(entry.path()) == oldFile;
          }
        }
        EXPECT_TRUE(bytesKept) << "step " << n;
      } else {
        ASSERT_TRUE(notes.has_value()) << "step " << n;
        EXPECT_TRUE(*notes == oldNotes || *notes == newNotes) << "step " << n;
      }
      if (!killed) {
        EXPECT_EQ(notes, newNotes);
      }
      EXPECT_EQ(temporaryFiles(dir.path()), std::vector<std::string>{}) << "step " << n;
    }
    // Every step of the write was cut once: create, write, sync, close, rename, sync folder,
    // and for the damaged store the move aside before them.
    EXPECT_GE(finishedAt, damaged ? 7 : 6);
  }
}

// Two copies of the program over one store: the one that opened it first writes it; the
// other reads it, keeps its changes in memory and writes nothing, so neither loses the
// other's data. Closing the first frees the store.
TEST(PreferenceStore, OnlyTheFirstOfTwoStoresOverOneFolderWrites) {
  TempFolder dir;
  const fs::path file = dir.path() / "preferences.json";
  spit(file, R"({"hlm_themeMode": "\"dark\""})");
  auto first = std::make_unique<PreferenceStore>(file);
  PreferenceStore* second = nullptr;
  {
    auto secondOwner = std::make_unique<PreferenceStore>(file);
    second = secondOwner.get();
    EXPECT_FALSE(first->readOnly());
    EXPECT_TRUE(second->readOnly());
    EXPECT_EQ(second->get("hlm_themeMode"), "\"dark\"");  // it still reads the store

    first->set("hlm_units", "\"metric\"");
    first->flush();
    second->set("hlm_themeMode", "\"light\"");
    second->setMany({{"hlm_language", "\"fr\""}});
    second->flush();
    EXPECT_EQ(second->get("hlm_themeMode"), "\"light\"");  // in memory for this window
    const Json onDisk = Json::parse(slurp(file));
    EXPECT_EQ(onDisk["hlm_themeMode"], "\"dark\"");
    EXPECT_EQ(onDisk["hlm_units"], "\"metric\"");
    EXPECT_FALSE(onDisk.contains("hlm_language"));
  }  // the second closes without writing what it kept
  EXPECT_FALSE(Json::parse(slurp(file)).contains("hlm_language"));

  first.reset();
  PreferenceStore next(file);
  EXPECT_FALSE(next.readOnly());
  next.set("hlm_language", "\"it\"");
  next.flush();
  EXPECT_EQ(Json::parse(slurp(file))["hlm_language"], "\"it\"");
}

// A holder killed outright leaves no lock behind: the system drops it with the process.
TEST(PreferenceStore, AStoreHeldByAKilledProcessIsFreeAgain) {
  TempFolder dir;
  const fs::path file = dir.path() / "preferences.json";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    PreferenceStore store(file);
    (void)!::write(ready[1], store.readOnly() ? "r" : "w", 1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(byte, 'w');
  EXPECT_TRUE(PreferenceStore(file).readOnly());  // held by the child

  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_FALSE(PreferenceStore(file).readOnly());
}
