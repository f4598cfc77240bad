#pragma once

#include <chrono>
#include <string>

#include "foundation/net/pending.h"

namespace tumbrelin {

struct WebReply {
  std::string body;
  std::string error;  ///< Empty after a success.

  bool Ok() const { return error.empty(); }
};

/// Fetches pages. Every request is answered within its time-out.
class WebClient {
 public:
  /// The provided one, or else the fake.
  static WebClient& Current();

  virtual ~WebClient() = default;
  virtual Pending<WebReply> Get(const std::string& url, std::chrono::milliseconds timeout) = 0;
};

}  // namespace tumbrelin
