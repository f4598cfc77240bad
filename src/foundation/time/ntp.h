#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/clock.h"
#include "foundation/net/pending.h"

namespace tumbrelin {

/// The messages of RFC 5905, as far as asking for the time needs them.
namespace Ntp {

inline constexpr int kPort = 123;

std::string Request();
/// A server's answer that tells this time.
std::string Reply(UtcTime time);
/// The transmit time of a reply; nothing unless it has 48 bytes, and comes from a server that knows the time.
std::optional<UtcTime> ParseReply(std::string_view reply);

}  // namespace Ntp

/// What `TrueTime` needs of the platform.
class NtpClient {
 public:
  /// The provided one, or else the fake.
  static NtpClient& Current();

  virtual ~NtpClient() = default;
  /// Whether the device is on any network.
  virtual bool IsConnected() = 0;
  virtual Pending<std::optional<UtcTime>> Ask(const std::string& server, std::chrono::milliseconds timeout) = 0;
  /// A counter of real time that setting the device's clock does not move.
  virtual std::chrono::milliseconds Uptime() const = 0;
};

}  // namespace tumbrelin
