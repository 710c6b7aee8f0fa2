// The backup file's name and the checks a chosen file passes before the import reads it.
#include <gtest/gtest.h>

#include <string>

#include "application/backup_file.h"

namespace emberloom {
namespace {

// The name stops at the minute: 53 seconds and the fraction 589000 leave no trace in "0926", so
// two backups made within one minute get the same name.
TEST(BackupFileName, PadsEverythingButTheYear) {
  EXPECT_EQ(backupFileName({2025, 3, 14, 9, 26, 53, 589000}), "Emberloom-backup-20250314-0926.json");
  EXPECT_EQ(backupFileName({2026, 12, 31, 23, 59, 0, 0}), "Emberloom-backup-20261231-2359.json");
  EXPECT_EQ(backupFileName({2031, 1, 1, 0, 0, 0, 0}), "Emberloom-backup-20310101-0000.json");
}

TEST(BackupBytes, AcceptsUtf8TextAndRejectsAnythingElse) {
  struct Case {
    const char* what;
    std::string bytes;
    bool valid;
  };
  // U+10FFFF and the bytes F4 90 80 80, which would be U+110000, sit on either side of the top of
  // Unicode. ED A0 80 would decode to U+D800. In the last case 28 is a plain "(" where a byte from
  // 80 to BF has to follow E2.
  const Case cases[] = {
      {"empty", "", true},
      {"ASCII", "{\"magic\": 1}", true},
      {"two-, three- and four-byte characters", "Crème brûlée – 🍰", true},
      {"the last character, U+10FFFF", "\xF4\x8F\xBF\xBF", true},
      {"Latin-1 text", "Cr\xE8me", false},
      {"a lone continuation byte", "a\x80", false},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three-byte zero", "\xE0\x80\x80", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"0xFF", "\xFF", false},
      {"cut off at the end", "ok \xE2\x82", false},
      {"a continuation byte missing in the middle", "\xE2\x28\xA1", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << c.what;
    // checkBackupBytes returns a message on refusal and nothing on acceptance, hence the negation.
    // Text that isn't JSON, and even an empty file, passes at this stage.
    EXPECT_EQ(checkBackupBytes(c.bytes).has_value(), !c.valid) << c.what;
  }
  EXPECT_EQ(checkBackupBytes("\xFF").value_or(""), "Not a valid backup file.");
}

TEST(BackupBytes, AFileOver50MegabytesIsRefusedAndOneAtTheLimitIsRead) {
  // Spaces are valid UTF-8, so size alone can decide the outcome here.
  std::string bytes(kMaxBackupFileBytes, ' ');
  EXPECT_FALSE(checkBackupBytes(bytes).has_value());
  bytes.push_back(' ');
  EXPECT_EQ(checkBackupBytes(bytes).value_or(""), "Not a valid backup file.");
}

}  // namespace
}  // namespace emberloom
