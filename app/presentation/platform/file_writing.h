// Writing a file the user asked for (a saved text, a PDF, a backup) so that it is either
// complete or not there at all.
#pragma once

#include <QByteArray>
#include <QString>

namespace emberloom {

// Writes `bytes` to `path` through a temporary file beside it that is renamed over `path`
// only once every byte is on the disk; `ownerOnly` makes the file readable by its owner
// alone. False when any step fails (a full disk, no permission, a folder that went): the
// temporary file is then removed and an earlier file under `path` is left as it was.
bool writeWholeFile(const QString& path, const QByteArray& bytes, bool ownerOnly = false);

}  // namespace emberloom
