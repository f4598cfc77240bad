/*
 * Decides by time zone whether the advert question applies, and hands the stored age and answer to
 * the advert manager.
 */
#include "menus/classic/start/advert_consent.h"

#include "core/session/keys.h"
#include "engine/time/clock.h"
#include "foundation/ads/mobile_ads_manager.h"

namespace tumbrelin {

bool AsksAboutAdverts(std::chrono::seconds standardOffset) {
  using std::chrono::hours;
  // These are exact matches: 3600 s and 7200 s pass, 5400 s does not.
  return standardOffset == hours(1) || standardOffset == hours(2);
}

bool AsksAboutAdverts() { return AsksAboutAdverts(Clock::Current().StandardOffset()); }

void TellAdvertManager() {
  MobileAdsManager* ads = MobileAdsManager::Instance();
  if (!ads) return;
  // Any stored value but 1 is passed on as personalised.
  const bool refused = Prefs::Get(Keys::kAdsRequest) == 1;
  ads->SetAgeWithConsent(Prefs::Get(Keys::kPlayerAge),
                         refused ? ConsentType::NonPersonalized : ConsentType::Personalized);
}

}  // namespace tumbrelin
