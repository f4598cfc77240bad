/*
 * Registers the desktop's implementations under the interfaces by which they are looked up, so
 * that callers need not know the classes. `Browser` opens links from a background job.
 */
#include "platform/services/desktop_services.h"

#include <SDL2/SDL.h>

#include "engine/base/log.h"
#include "engine/base/services.h"
#include "foundation/tools/links.h"
#include "platform/services/curl_web_client.h"
#include "platform/services/frame_watchdog.h"
#include "platform/services/message_boxes.h"
#include "platform/services/udp_ntp_client.h"

namespace tumbrelin {
namespace {

/// Hands links to the desktop's browser.
class Browser : public LinkOpener {
  void Open(const std::string& url) override {
    // The job may run after `Open` has returned, so it has its own copy of the address. SDL keeps
    // its error text for each thread, so it is read within the job.
    jobs_.Run([url] {
      if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    });
  }

  BackgroundJobs jobs_;
};

}  // namespace

void ProvideDesktopServices() {
  Services::Provide<NtpClient>(std::make_shared<UdpNtpClient>());
  Services::Provide<WebClient>(std::make_shared<CurlWebClient>());
  Services::Provide<LinkOpener>(std::make_shared<Browser>());
  Services::Provide<IDialog>(std::make_shared<MessageBoxes>());
  Services::Provide<Watchdog>(std::make_shared<FrameWatchdog>());
}

}  // namespace tumbrelin
