#include "platform/file_writing.h"

#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace emberloom {

bool writeWholeFile(const QString& path, const QByteArray& bytes, bool ownerOnly) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (ownerOnly && !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) return false;
  // QSaveFile keeps a write shorter than its buffer (16 KB) in memory and hands it to the
  // system only inside commit(), which then renames the empty temporary file into place and
  // reports success although that write failed (a full disk). So every byte is flushed and
  // checked here, before the commit; leaving without a commit removes the temporary file.
  if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) return false;
#ifdef Q_OS_UNIX
  // commit() asks the disk to keep the bytes but does not look at the answer.
  if (::fsync(file.handle()) != 0) return false;
#endif
  return file.commit();
}

}  // namespace emberloom
