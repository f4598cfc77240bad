/*
 * Gives the interface empty load, show and hide operations, and takes only the banner position
 * from the settings.
 */
#pragma once

#include "foundation/ads/ad_network_handler.h"
#include "foundation/ads/mobile_ads_settings.h"

namespace tumbrelin {

/// Holds the place of the network "YandexAds". It never initialises, so every request is refused.
class YandexAdsNetworkHandler : public AdNetworkHandler {
 public:
  BannerPosition GetBannerPosition() const override {
    using enum BannerPosition;
    // Indexed by the configured position: 2 gives TopRight, while 3, 4, 5 and 7 all fall to
    // Bottom.
    constexpr BannerPosition kByAdPosition[] = {TopLeft, Top,        TopRight, Bottom,     Bottom,
                                                Bottom,  BottomLeft, Bottom,   BottomRight};
    const auto index = static_cast<std::size_t>(MobileAdsSettings::Instance().yandexAdsConfig.adPosition);
    // A negative setting becomes a huge index in the cast, so this one test covers both ends of
    // the range.
    return index < std::size(kByAdPosition) ? kByAdPosition[index] : Bottom;
  }

 private:
  std::string_view LogTag() const override { return MobileAdsSettings::YandexAdsNetworkId; }
  // Leaves `is_initialized_` unset, which also makes a mediating handler pass over this network.
  void DoInitialize() override {
    Log("Initializing YandexAds");
    LogError("YandexAds has not been setup in Mobile Ads Settings");
  }
  void DoLoadAd(AdFormat) override {}
  void DoShowAd(AdFormat) override {}
  void DoHideBannerAd() override {}
  float DoGetBannerHeightInPixels() override { return 0; }
};

}  // namespace tumbrelin
