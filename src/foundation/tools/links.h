#pragma once

#include <string>

namespace tumbrelin {

/// Our pages on the web. Their addresses are in data/links.json.
enum class Link { PrivacyPolicy, Store, Facebook, VK };

std::string LinkAddress(Link link);

/// Hands the page to the system's browser.
void OpenLink(Link link);
void OpenUrl(const std::string& url);

/// The platform's side of `OpenUrl`. Without one, the address is only logged.
class LinkOpener {
 public:
  virtual ~LinkOpener() = default;
  virtual void Open(const std::string& url) = 0;
};

}  // namespace tumbrelin
