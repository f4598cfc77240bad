#pragma once

#include "foundation/net/web_client.h"
#include "platform/services/background_jobs.h"

namespace tumbrelin {

/// HTTP and HTTPS through libcurl. Certificates are checked, and a redirection is followed only to HTTPS.
class CurlWebClient : public WebClient {
 public:
  /// A longer body is a failure.
  static constexpr std::size_t kLargestBody = 256 << 10;

  Pending<WebReply> Get(const std::string& url, std::chrono::milliseconds timeout) override;

 private:
  BackgroundJobs jobs_;
};

}  // namespace tumbrelin
