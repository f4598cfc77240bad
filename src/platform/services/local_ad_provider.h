#pragma once

#include "foundation/ads/ad_provider.h"

namespace tumbrelin {

/// Stands behind every advert network with the game's own `HouseAdScreen`, and answers the connection check and the
/// location query itself when their addresses are its own. It sends nothing anywhere, and has no banners.
class LocalAdProvider : public AdProvider, private WebClient {
 public:
  static constexpr std::string_view kConnectionCheckUrl = "local:connection";
  static constexpr std::string_view kLocationUrl = "local:location";

  /// The one that the game has installed, for tests to script.
  static LocalAdProvider& Current();

  bool Online = true;
  bool InEEA = true;
  /// While false, no advert loads.
  bool HasAdverts = true;

  LocalAdProvider();

  AdMobSdk& AdMob() override { return *ad_mob_; }
  EngineAdsSdk& EngineAds() override { return *engine_ads_; }
  WebClient& Web() override { return *this; }

 private:
  Pending<WebReply> Get(const std::string& url, std::chrono::milliseconds timeout) override;

  std::unique_ptr<AdMobSdk> ad_mob_;
  std::unique_ptr<EngineAdsSdk> engine_ads_;
};

}  // namespace tumbrelin
