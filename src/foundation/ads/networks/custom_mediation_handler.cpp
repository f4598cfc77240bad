/*
 * Serves each format from the network at `current_` in its list. The constructor takes over the
 * networks' events, so their signals arrive in `Hear`, which passes them on, tries the next
 * network after a failure, or starts over at the first. `DoLoadAd` and `FallBack` both walk the
 * list through `LoadFromCurrent`. For banners `show_banner_` keeps the wish to show one until
 * `BannerLoaded` can act on it.
 */
#include "foundation/ads/networks/custom_mediation_handler.h"

#include <fmt/core.h>

namespace tumbrelin {

CustomMediationHandler::CustomMediationHandler(Networks networks) : networks_(std::move(networks)) {
  for (AdFormat format : kAdFormats) {
    for (AdNetworkHandler* network : networks_[format]) {
      network->adsEnabled[format] = true;
      network->preLoadAds[format] = false;
      for (AdSignal signal : kAdSignals) {
        Event<>* event = network->FindEvent(format, signal);
        // Loading is left out because `DoLoadAd` announces it once itself, however many networks
        // are then tried.
        if (!event || signal == AdSignal::Loading) continue;
        // Also keeps a network that is listed twice from being heard twice.
        event->Clear();
        event->Subscribe(*this, [this, format, signal] { Hear(format, signal); });
      }
    }
  }
}

BannerPosition CustomMediationHandler::GetBannerPosition() const {
  return networks_[AdFormat::Banner].empty() ? BannerPosition::Bottom : Current(AdFormat::Banner).GetBannerPosition();
}

void CustomMediationHandler::DoInitialize() {
  for (AdFormat format : kAdFormats) {
    if (!adsEnabled[format] || !networks_[format].empty()) continue;
    LogError(fmt::format("There are no {0} ad networks selected, {0} ads will not show", LowerName(format)));
    adsEnabled[format] = false;
  }
  is_initialized_ = true;
  for (AdFormat format : kAdFormats) {
    if (adsEnabled[format]) LoadAd(format);
  }
}

void CustomMediationHandler::DoLoadAd(AdFormat format) {
  // Comes first because `BannerLoaded` and `FallBack` disregard a banner that is not in the
  // Loading state.
  Notify(format, AdSignal::Loading);
  LoadFromCurrent(format);
}

void CustomMediationHandler::DoShowAd(AdFormat format) {
  if (format == AdFormat::Banner) show_banner_ = true;
  if (State(format) == AdState::Loaded) {
    Current(format).ShowAd(format);
  } else if (State(format) == AdState::None) {
    // For a banner, `show_banner_` then makes `BannerLoaded` show it on arrival; other formats are
    // only loaded.
    LoadAd(format);
  }
}

void CustomMediationHandler::DoHideBannerAd() {
  show_banner_ = false;
  if (State(AdFormat::Banner) == AdState::Shown) Current(AdFormat::Banner).HideBannerAd();
}

float CustomMediationHandler::DoGetBannerHeightInPixels() {
  return networks_[AdFormat::Banner].empty() ? 0 : Current(AdFormat::Banner).GetBannerHeightInPixels();
}

// The list must not be empty. With three networks the index goes to 1 and 2 with true, then to 0
// with false; a single network gives false at once.
bool CustomMediationHandler::Advance(AdFormat format) {
  current_[format] = (current_[format] + 1) % networks_[format].size();
  return current_[format] != 0;
}

// Starts at the current network, not the first: from index 1 of three it tries 1 and 2, and the
// wrap to 0 ends the loop without trying 0.
void CustomMediationHandler::LoadFromCurrent(AdFormat format) {
  do {
    AdNetworkHandler& network = Current(format);
    if (network.State(format) == AdState::Loaded) {
      return format == AdFormat::Banner ? BannerLoaded() : Notify(format, AdSignal::Loaded);
    }
    if (network.IsInitialized() && network.LoadAd(format)) return;
  } while (Advance(format));
  Notify(format, AdSignal::FailedToLoad, "No network handler could start loading an ad");
}

void CustomMediationHandler::Hear(AdFormat format, AdSignal signal) {
  switch (signal) {
    case AdSignal::Loaded:
      if (format == AdFormat::Banner) return BannerLoaded();
      if (format == AdFormat::Reward) Log(fmt::format("RewardLoaded: cur index: {}", current_[format]));
      return Notify(format, signal);
    case AdSignal::FailedToLoad:
    case AdSignal::FailedToShown:
      return FallBack(format, signal);
    case AdSignal::Closed:
      // Reset before the signal goes out, so that a listener that asks for the next ad already
      // starts at the first network.
      current_[format] = 0;
      Notify(format, signal);
      LoadAd(format);
      return;
    case AdSignal::Hidden:
      current_[format] = 0;
      return NotifyBannerAdHidden(AdState::None);
    case AdSignal::Granted:
      return NotifyRewardAdGranted("", 0);
    default:
      return Notify(format, signal);
  }
}

void CustomMediationHandler::FallBack(AdFormat format, AdSignal failure) {
  if (format == AdFormat::Banner && State(format) != AdState::Loading) return;
  if (Advance(format)) return LoadFromCurrent(format);
  Notify(format, failure,
         fmt::format("All network handlers failed to {} {} {} ad", failure == AdSignal::FailedToLoad ? "load" : "shown",
                     format == AdFormat::Reward ? "a" : "an", LowerName(format)));
}

void CustomMediationHandler::BannerLoaded() {
  constexpr AdFormat kBanner = AdFormat::Banner;
  if (State(kBanner) != AdState::Loading) return;
  Notify(kBanner, AdSignal::Loaded);
  // The exchange is reached only if no show was asked for and the network shows its banner on
  // start, so that unasked show happens once.
  if (show_banner_ || (Current(kBanner).ShowsBannerOnStart() && !std::exchange(first_shown_, true))) ShowAd(kBanner);
}

}  // namespace tumbrelin
