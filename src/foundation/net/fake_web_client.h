#pragma once

#include <map>
#include <vector>

#include "foundation/net/web_client.h"

namespace tumbrelin {

/// A web that holds only the pages put into it.
class FakeWebClient : public WebClient {
 public:
  std::map<std::string, std::string> Pages;
  std::vector<std::string> Requests;
  /// How long each request was given.
  std::vector<std::chrono::milliseconds> Timeouts;

  Pending<WebReply> Get(const std::string& url, std::chrono::milliseconds timeout) override {
    Requests.push_back(url);
    Timeouts.push_back(timeout);
    const auto page = Pages.find(url);
    return Answered(page == Pages.end() ? WebReply{.error = "No connection"} : WebReply{.body = page->second});
  }
};

}  // namespace tumbrelin
