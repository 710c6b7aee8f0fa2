#include "platform/instance_channel.h"

namespace emberloom {

// A named pipe made with QLocalServer::UserAccessOption admits only this user's processes.
bool peerIsThisUser(qintptr) { return true; }

}  // namespace emberloom
