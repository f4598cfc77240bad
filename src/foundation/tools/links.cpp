#include "foundation/tools/links.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/services.h"

namespace tumbrelin {

std::string LinkAddress(Link link) {
  constexpr const char* kKeys[] = {"privacyPolicy", "store", "facebook", "vk"};
  const Json links = ReadJsonAsset("data/links.json");
  return links.is_object() ? links.value(kKeys[static_cast<int>(link)], "") : "";
}

void OpenLink(Link link) { OpenUrl(LinkAddress(link)); }

void OpenUrl(const std::string& url) {
  // The system would just as readily open a file or start a program.
  if (!url.starts_with("https://") && !url.starts_with("http://")) return Log::Warning("Not a web address: {}", url);
  Log::Info("Opening {}", url);
  if (LinkOpener* opener = Services::Find<LinkOpener>()) opener->Open(url);
}

}  // namespace tumbrelin
