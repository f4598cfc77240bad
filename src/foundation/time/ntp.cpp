#include "foundation/time/ntp.h"

#include <cstdint>

#include "foundation/platform_service.h"
#include "foundation/time/fake_ntp_client.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

constexpr std::size_t kMessageSize = 48;
constexpr std::size_t kTransmitTimeAt = 40;
constexpr int kVersion3 = 3 << 3;
constexpr int kModeBits = 7, kClientMode = 3, kServerMode = 4;
// How a server says that it does not know the time itself.
constexpr int kLeapUnsynchronized = 3, kLastStratum = 15;
constexpr UtcTime kEpoch = sys_days(year(1900) / 1 / 1);
constexpr std::int64_t kEraSeconds = 1ll << 32;

std::string Message(int mode) {
  std::string message(kMessageSize, '\0');
  message[0] = static_cast<char>(kVersion3 | mode);
  return message;
}

}  // namespace

std::string Ntp::Request() { return Message(kClientMode); }

std::string Ntp::Reply(UtcTime time) {
  const std::uint64_t elapsed = (time - kEpoch).count();  // milliseconds
  // The fraction is rounded up, as reading rounds it down.
  std::uint64_t stamp = (elapsed / 1000) << 32 | (((elapsed % 1000) << 32) + 999) / 1000;
  std::string message = Message(kServerMode);
  for (std::size_t i = kMessageSize; i-- > kTransmitTimeAt; stamp >>= 8) message[i] = static_cast<char>(stamp);
  return message;
}

std::optional<UtcTime> Ntp::ParseReply(std::string_view reply) {
  if (reply.size() != kMessageSize || (reply[0] & kModeBits) != kServerMode) return std::nullopt;
  const std::uint8_t leap = std::uint8_t(reply[0]) >> 6, stratum = reply[1];
  if (leap == kLeapUnsynchronized || stratum > kLastStratum) return std::nullopt;
  std::uint64_t stamp = 0;
  for (unsigned char byte : reply.substr(kTransmitTimeAt)) stamp = stamp << 8 | byte;
  if (stamp == 0) return std::nullopt;
  std::int64_t whole = stamp >> 32;
  // The seconds wrap in 2036, so a date before 1968 is one after that.
  if (whole < kEraSeconds / 2) whole += kEraSeconds;
  return kEpoch + seconds(whole) + milliseconds((stamp % kEraSeconds * 1000) >> 32);
}

NtpClient& NtpClient::Current() { return ProvidedOr<NtpClient, FakeNtpClient>(); }

}  // namespace tumbrelin
