/*
 * Keeps the order of states around the SDK calls that a derived class supplies: requests go out
 * through `DoLoadAd` and `DoShowAd`, and results come back through `Report`. `show_banner_ad_`
 * remembers whether a banner is wanted while it loads.
 */
#include "foundation/ads/networks/sdk_network_handler.h"

#include <fmt/core.h>

#include "foundation/ads/mobile_ads_manager.h"

namespace tumbrelin {

void SdkNetworkHandler::BeginServing(bool showBannerOnStart) {
  // Set before the loop, because a banner load started there looks at the flag when it finishes.
  if (adsEnabled[AdFormat::Banner]) show_banner_ad_ = show_banner_on_start_ = showBannerOnStart;
  for (AdFormat format : kAdFormats) {
    if (!adsEnabled[format]) continue;
    Log(DescribeServed(format));
    PreLoadAd(format);
  }
}

void SdkNetworkHandler::Report(AdFormat format, AdSignal signal, std::string_view error) {
  if (format != AdFormat::Banner) {
    Notify(format, signal, error);
    if (signal == AdSignal::Closed) PreLoadAd(format);
  } else if (signal == AdSignal::Loaded) {
    Notify(format, signal);
    // Under mediation `preLoadAds` is off, and the mediating handler shows the banner itself.
    if (show_banner_ad_ && preLoadAds[format]) ShowAd(format);
  } else if (signal == AdSignal::FailedToLoad) {
    // A banner that fails while on screen is first reported hidden; the state None lets a later
    // load through `DoLoadAd`.
    if (State(format) == AdState::Shown) NotifyBannerAdHidden(AdState::None);
    Notify(format, signal, error);
  }
}

BannerPosition SdkNetworkHandler::SelectedBannerPosition() const {
  const MobileAdsManager* manager = MobileAdsManager::Instance();
  return manager ? manager->GetBannerPosition() : GetBannerPosition();
}

void SdkNetworkHandler::DoLoadAd(AdFormat format) {
  if (State(format) != AdState::None) return;
  Notify(format, AdSignal::Loading);
  RequestAd(format);
}

void SdkNetworkHandler::DoShowAd(AdFormat format) {
  if (format != AdFormat::Banner) {
    Notify(format, AdSignal::Showing);
    return PresentAd(format);
  }
  show_banner_ad_ = true;
  if (State(format) == AdState::None) return DoLoadAd(format);
  if (State(format) != AdState::Loaded) return LogBannerIgnores("DoShowBannerAd");
  PresentAd(format);
  Notify(format, AdSignal::Shown);
}

void SdkNetworkHandler::DoHideBannerAd() {
  show_banner_ad_ = false;
  if (State(AdFormat::Banner) != AdState::Shown) return LogBannerIgnores("DoHideBannerAd");
  ConcealBanner();
  // Back to Loaded, not None, so the next show presents the same banner without a new request.
  NotifyBannerAdHidden(AdState::Loaded);
}

void SdkNetworkHandler::LogBannerIgnores(std::string_view operation) const {
  Log(fmt::format("{}: Nothing will happen because BannerAdState is: {}", operation, Name(State(AdFormat::Banner))));
}

}  // namespace tumbrelin
