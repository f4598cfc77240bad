/*
 * Sends one time request over a UDP socket and waits for one reply, on a background job so that
 * the caller gets a pending result at once. Every failure on the way, from name lookup to timeout,
 * ends as an empty result. The connection check and the uptime ask the system directly and send
 * nothing.
 */
#include "platform/services/udp_ntp_client.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <ctime>

namespace tumbrelin {
namespace {

using namespace std::chrono;

/// A datagram socket that is closed with this.
struct Socket {
  // Non-blocking, so that `recv` returns at once even if `poll` announced a datagram that is then
  // discarded.
  const int handle = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  ~Socket() {
    if (handle >= 0) close(handle);
  }
};

/// Once connected, a socket receives from that address and port alone.
bool Connect(const Socket& socket, const std::string& server, int port) {
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(server.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) return false;
  // Only the first address found is tried.
  const bool connected = connect(socket.handle, found->ai_addr, found->ai_addrlen) == 0;
  freeaddrinfo(found);
  return connected;
}

std::optional<UtcTime> Exchange(const std::string& server, int port, milliseconds timeout,
                                const BackgroundJobs::IsAbandoned& isAbandoned) {
  const Socket socket;
  const std::string request = Ntp::Request();
  if (!Connect(socket, server, port) || send(socket.handle, request.data(), request.size(), 0) < 0) return std::nullopt;

  // The time allowed starts here, after the name lookup and the send.
  const auto deadline = steady_clock::now() + timeout;
  pollfd readable{.fd = socket.handle, .events = POLLIN};
  // Waits in short slices so that an abandoned request is noticed well before a long timeout; a
  // `poll` error goes the same way as a slice without data.
  while (poll(&readable, 1, BackgroundJobs::kLookUpEveryMs) <= 0) {
    if (isAbandoned() || steady_clock::now() > deadline) return std::nullopt;
  }
  // One byte more than a reply has, so that a longer one shows.
  std::string reply(request.size() + 1, '\0');
  // A failed `recv` gives -1, which becomes an empty reply for the parser.
  reply.resize(std::max<ssize_t>(recv(socket.handle, reply.data(), reply.size(), 0), 0));
  return Ntp::ParseReply(reply);
}

}  // namespace

bool UdpNtpClient::IsConnected() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool connected = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    // An interface may have no address at all, so that is checked first. Loopback does not count,
    // as it runs without any network.
    connected |= entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET &&
                 (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(interfaces);
  return connected;
}

Pending<std::optional<UtcTime>> UdpNtpClient::Ask(const std::string& server, milliseconds timeout) {
  // The job takes its own copies of the server and port, since it may run after this call has
  // returned.
  return jobs_.Request([server, port = port_, timeout](const auto& isAbandoned) {
    return Exchange(server, port, timeout, isAbandoned);
  });
}

milliseconds UdpNtpClient::Uptime() const {
  // Unlike the steady clock, this one goes on while the computer sleeps.
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return seconds(now.tv_sec) + floor<milliseconds>(nanoseconds(now.tv_nsec));
}

}  // namespace tumbrelin
