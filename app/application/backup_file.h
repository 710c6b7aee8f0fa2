// The backup file around the repository's export: its name, and the checks a chosen file
// must pass before its text is handed to the import.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"

namespace emberloom {

// The largest file a restore reads: 50 MB.
inline constexpr std::uintmax_t kMaxBackupFileBytes = 50u * 1024u * 1024u;

// "Emberloom-backup-20250314-0926.json" for the local moment of the export: the year as it
// is, month, day, hour (24-hour clock) and minute in two digits.
std::string backupFileName(const LocalDateTime& at);

// True when the bytes are well-formed UTF-8: no stray continuation bytes, no overlong forms,
// no surrogates, nothing above U+10FFFF, no sequence cut off at the end.
bool isValidUtf8(std::string_view bytes);

// None when the bytes read from a chosen file may go to the import: UTF-8 text of at most
// kMaxBackupFileBytes. Otherwise the message the restore shows ("Not a valid backup file.").
std::optional<std::string> checkBackupBytes(std::string_view bytes);

}  // namespace emberloom
