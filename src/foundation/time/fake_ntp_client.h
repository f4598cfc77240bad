#pragma once

#include <cmath>
#include <functional>
#include <vector>

#include "engine/time/time.h"
#include "foundation/time/ntp.h"

namespace tumbrelin {

/// Time servers that, once connected, tell the device's own time. Its counter follows the frames.
class FakeNtpClient : public NtpClient {
 public:
  bool Connected = false;
  /// The bytes that a server sends back.
  std::function<std::string(const std::string& server)> Reply = [](const std::string&) {
    return Ntp::Reply(Clock::Current().UtcNow());
  };
  std::vector<std::string> Asked;

  bool IsConnected() override { return Connected; }
  Pending<std::optional<UtcTime>> Ask(const std::string& server, std::chrono::milliseconds) override {
    Asked.push_back(server);
    return Answered(Ntp::ParseReply(Reply(server)));
  }
  std::chrono::milliseconds Uptime() const override {
    return std::chrono::milliseconds(std::llround(Time::UnscaledNow() * 1000));
  }
};

}  // namespace tumbrelin
