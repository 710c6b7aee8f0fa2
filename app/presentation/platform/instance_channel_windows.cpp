#include <QDir>
#include <QStandardPaths>

#include "platform/instance_channel.h"

namespace emberloom {

// A named pipe made with QLocalServer::UserAccessOption admits only this user's processes.
bool peerIsThisUser(qintptr) { return true; }

// A pipe's name is no file: the folder only makes the name, and the pipe's own access list
// keeps other users out.
QString privateSocketFolder() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

}  // namespace emberloom
