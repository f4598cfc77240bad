/*
 * Supplies the SDK-specific half of `SdkNetworkHandler`, which decides when ads are requested,
 * presented or concealed, while the private callbacks feed the SDK's results back to it.
 */
#pragma once

#include "foundation/ads/networks/engine_ads_sdk.h"
#include "foundation/ads/networks/sdk_network_handler.h"

namespace tumbrelin {

/// The network "EngineAds": adverts by placement, with consent and age passed as metadata records.
class EngineAdsNetworkHandler : public SdkNetworkHandler {
 public:
  explicit EngineAdsNetworkHandler(EngineAdsSdk& sdk) : sdk_(sdk) {}

  BannerPosition GetBannerPosition() const override;

 private:
  using Failure = std::optional<EngineAdsSdk::Error>;

  std::string_view LogTag() const override;
  void DoInitialize() override;
  void ConsentStatusUpdated() override;
  void AgeUpdated() override;
  float DoGetBannerHeightInPixels() override;

  void RequestAd(AdFormat format) override;
  void PresentAd(AdFormat format) override;
  void ConcealBanner() override { sdk_.HideBanner(); }
  std::string DescribeServed(AdFormat format) const override;

  void OnInitializationDone(const Failure& failure);
  // May run again for the same banner, since the SDK repeats the callback if the banner fails
  // later.
  void OnLoadDone(AdFormat format, const Failure& failure);
  void SetMetaData(const std::string& category, const std::string& key, bool value);

  // Not owned; it must outlive this handler, which calls it throughout.
  EngineAdsSdk& sdk_;
};

}  // namespace tumbrelin
