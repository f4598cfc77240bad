#pragma once

#include "foundation/ads/networks/ad_mob_sdk.h"
#include "foundation/ads/networks/sdk_network_handler.h"

namespace tumbrelin {

/// The network "AdMob": one SDK object for each advert, the consent in every request, and a content rating by age.
class AdMobNetworkHandler : public SdkNetworkHandler {
 public:
  explicit AdMobNetworkHandler(AdMobSdk& sdk) : sdk_(sdk) {}

  BannerPosition GetBannerPosition() const override;

 private:
  std::string_view LogTag() const override { return MobileAdsSettings::AdMobNetworkId; }
  void DoInitialize() override;
  void AgeUpdated() override { Configure(); }
  float DoGetBannerHeightInPixels() override;

  void RequestAd(AdFormat format) override;
  void PresentAd(AdFormat format) override;
  void ConcealBanner() override;
  std::string DescribeServed(AdFormat format) const override;

  void Configure();
  AdMobSdk::Listener ListenerFor(AdFormat format);
  std::unique_ptr<AdMobSdk::Advert> CreateBanner(BannerPosition position);

  AdMobSdk& sdk_;
  PerFormat<std::unique_ptr<AdMobSdk::Advert>> adverts_;
  /// Kept, as its reward may be reported after its close.
  std::unique_ptr<AdMobSdk::Advert> previous_reward_;
  float banner_height_ = 0;  // pixels
};

}  // namespace tumbrelin
