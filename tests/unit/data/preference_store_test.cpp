// The store file: round trips, owner-only files, broken files, unwritable folders, links,
// and a writer killed at random moments never leaving a torn file.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "core/json.h"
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
    PreferenceStore store(file);
    EXPECT_TRUE(store.loadedBrokenFile() || broken.empty());
    EXPECT_FALSE(store.get("hlm_units").has_value());
    store.flush();
    EXPECT_EQ(slurp(file), broken);  // left as it was
    store.set("hlm_units", "\"metric\"");
    store.flush();
    EXPECT_FALSE(store.lastWriteFailed());
    EXPECT_EQ(Json::parse(slurp(file))["hlm_units"], "\"metric\"");
    fs::path aside = file;
    aside += ".broken";
    EXPECT_EQ(slurp(aside), broken);  // the unreadable bytes are kept beside the store
  }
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
