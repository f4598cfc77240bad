/*
 * Declares a time client whose questions run as background jobs, while the connection check and
 * the uptime are answered within the call.
 */
#pragma once

#include "foundation/time/ntp.h"
#include "platform/services/background_jobs.h"

namespace tumbrelin {

/// Asks time servers over IPv4 datagrams.
class UdpNtpClient : public NtpClient {
 public:
  // Another port lets a caller reach a time server that does not listen on the default one.
  explicit UdpNtpClient(int port = Ntp::kPort) : port_(port) {}

  bool IsConnected() override;
  Pending<std::optional<UtcTime>> Ask(const std::string& server, std::chrono::milliseconds timeout) override;
  std::chrono::milliseconds Uptime() const override;

 private:
  int port_;
  BackgroundJobs jobs_;
};

}  // namespace tumbrelin
