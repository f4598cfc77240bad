/*
 * Gives the network tests a local peer to talk to and a way to block on an answer that arrives
 * from another thread.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "foundation/net/pending.h"

namespace tumbrelin {

/// A socket on a free loopback port, whose reads give up after a few seconds.
struct LoopbackSocket {
  explicit LoopbackSocket(int type) : handle(socket(AF_INET, type | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const timeval patience{.tv_sec = 5};
    setsockopt(handle, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    bind(handle, reinterpret_cast<sockaddr*>(&address), size);
    // The address was bound with port 0, which lets the system choose a free one; this reads back
    // which it was.
    getsockname(handle, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    if (type == SOCK_STREAM) listen(handle, 4);
  }
  // A copy would close the same handle a second time.
  LoopbackSocket(const LoopbackSocket&) = delete;
  ~LoopbackSocket() { close(handle); }

  int handle;
  int port;
};

// Polls every millisecond with no limit of its own, so the request needs a timeout that always
// gives it a value.
template <class T>
T Await(const Pending<T>& pending) {
  while (!pending->IsGiven()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return pending->Value();
}

}  // namespace tumbrelin
