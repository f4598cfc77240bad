#pragma once

#include "foundation/net/web_client.h"
#include "platform/services/background_jobs.h"

namespace tumbrelin {

/// HTTP and HTTPS through libcurl. Certificates are checked, and a redirection is followed only to HTTPS.
class CurlWebClient : public WebClient {
 public:
  /// A longer body is a failure.
  static constexpr std::size_t kLargestBody = 256 << 10;

  /// `trusted`, a file of certificates, is trusted in place of the system's authorities.
  explicit CurlWebClient(std::string trusted = {}) : trusted_(std::move(trusted)) {}

  Pending<WebReply> Get(const std::string& url, std::chrono::milliseconds timeout) override;

 private:
  std::string trusted_;
  BackgroundJobs jobs_;
};

}  // namespace tumbrelin
