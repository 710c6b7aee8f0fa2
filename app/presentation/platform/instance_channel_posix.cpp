#include <sys/socket.h>
#include <unistd.h>

#include "platform/instance_channel.h"

namespace emberloom {

bool peerIsThisUser(qintptr socketDescriptor) {
  struct ucred peer {};
  socklen_t size = sizeof peer;
  if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
  return peer.uid == ::getuid();
}

}  // namespace emberloom
