#include "economy/rewards/older_bonus.h"

#include "core/session/keys.h"
#include "foundation/ads/mobile_ads_manager.h"

namespace tumbrelin::OlderBonus {

bool Request(std::string_view kind) {
  Prefs::Set(Keys::kRewardName, Keys::Reward(kind).name);
  MobileAdsManager* ads = MobileAdsManager::Instance();
  if (!ads) return false;
  // The manager outlives the screen that asked, which may be gone when the grant comes.
  return ads->ShowRewardAd({}, {*ads, [] {
                                  const std::string name = Prefs::Get(Keys::kRewardName);
                                  if (!name.empty()) Prefs::Set(IntKey{name}, 1);
                                }});
}

}  // namespace tumbrelin::OlderBonus
