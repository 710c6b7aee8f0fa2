/*
 * Names an export after its local time and screens the bytes picked for a restore. The size test
 * comes before the UTF-8 walk, so an oversized file is refused without being decoded.
 */
#include "application/backup_file.h"

#include <cstdio>

#include "data/user_data_repository.h"

namespace emberloom {

std::string backupFileName(const LocalDateTime& at) {
  char stamp[48];
  std::snprintf(stamp, sizeof stamp, "%d%02d%02d-%02d%02d", at.year, at.month, at.day, at.hour, at.minute);
  return std::string("Emberloom-backup-") + stamp + ".json";
}

bool isValidUtf8(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* end = p + bytes.size();
  while (p < end) {
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    int length = 0;
    std::uint32_t code = 0;
    std::uint32_t least = 0;
    if ((c & 0xE0) == 0xC0) {
      length = 2, code = c & 0x1F, least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      length = 3, code = c & 0x0F, least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      length = 4, code = c & 0x07, least = 0x10000;
    } else {
      return false;  // a continuation byte where a character starts, or 0xF8..0xFF
    }
    // Tested before the loop reads p[i], so a character cut off at the end never leads to a read
    // past the bytes.
    if (end - p < length) return false;
    for (int i = 1; i < length; ++i) {
      if ((p[i] & 0xC0) != 0x80) return false;
      code = (code << 6) | (p[i] & 0x3F);
    }
    // The bytes C0 AF decode to 0x2F with length 2; that is below the least value 0x80, so the
    // overlong form is refused.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    p += length;
  }
  return true;
}

std::optional<std::string> checkBackupBytes(std::string_view bytes) {
  if (bytes.size() > kMaxBackupFileBytes || !isValidUtf8(bytes)) return std::string(kMsgNotValidBackup);
  return std::nullopt;
}

}  // namespace emberloom
