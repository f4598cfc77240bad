/*
 * Links a reward screen to a rewarded advert through saved keys and one shared record of the
 * latest request. Request notes the asker and shows the advert, the grant pays and sets the kind's
 * key to 1, and Granted lets the asker pick that up in a later step.
 */
#include "economy/rewards/older_bonus.h"

#include "core/save/payment.h"
#include "core/session/keys.h"
#include "engine/base/services.h"
#include "foundation/ads/mobile_ads_manager.h"

namespace tumbrelin::OlderBonus {
namespace {

struct LatestRequest {
  Lifetime alive;
  const Referable* asker = nullptr;
  std::string kind;
};

}  // namespace

bool Request(std::string_view kind, const Referable& asker, std::function<void()> pay) {
  Services::Get<LatestRequest>() = {asker, &asker, std::string(kind)};
  Prefs::Set(Keys::kRewardName, Keys::Reward(kind).name);
  MobileAdsManager* ads = MobileAdsManager::Instance();
  if (!ads) return false;
  // The manager outlives the screen that asked, which may be gone when the grant comes.
  return ads->ShowRewardAd({}, {*ads, [pay = std::move(pay)] {
                                  const Payment payment;
                                  if (pay) pay();
                                  const std::string name = Prefs::Get(Keys::kRewardName);
                                  if (!name.empty()) Prefs::Set(IntKey{name}, 1);
                                }});
}

bool Granted(const Referable& asker, std::string_view kind) {
  LatestRequest& latest = Services::Get<LatestRequest>();
  // The address alone isn't enough: a new screen could be built where a dead asker stood, so the
  // lifetime is checked too.
  if (latest.asker != &asker || !latest.alive.IsAlive() || latest.kind != kind) return false;
  if (Prefs::Get(Keys::Reward(kind)) != 1) return false;
  Prefs::Set(Keys::Reward(kind), 0);
  latest = {};
  return true;
}

}  // namespace tumbrelin::OlderBonus
