#pragma once

#include "foundation/ads/networks/ad_mob_sdk.h"
#include "foundation/ads/networks/engine_ads_sdk.h"
#include "foundation/net/web_client.h"

namespace tumbrelin {

/// The platform's side of adverts: the networks, and the way to the pages that the advert manager asks. Provide one as
/// a service before the manager starts.
class AdProvider {
 public:
  virtual ~AdProvider() = default;
  virtual AdMobSdk& AdMob() = 0;
  virtual EngineAdsSdk& EngineAds() = 0;
  virtual WebClient& Web() { return WebClient::Current(); }
};

}  // namespace tumbrelin
