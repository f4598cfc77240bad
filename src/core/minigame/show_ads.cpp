/*
 * Zeroes the seats' counts at the start; the first `ShowInter` then adds points before it asks for
 * an ad. The round count is kept in a service, not in this component.
 */
#include "core/minigame/show_ads.h"

#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/match.h"
#include "foundation/ads/mobile_ads_manager.h"

namespace tumbrelin {
namespace {

constexpr float kPointsARound = 25;

/// The rounds since launch, whichever games they were of.
struct RoundsFinished {
  int advCount = 0;
};

}  // namespace

void ShowAds::OnStart() {
  for (Seat seat : kSeats) Prefs::Set(Keys::NewCount(seat), 0);
}

void ShowAds::ShowInter() {
  if (std::exchange(IsAdd, true)) return;
  AddPoints();
  const bool isSecond = ++Services::Get<RoundsFinished>().advCount % 2 == 0;
  if (isSecond && MobileAdsManager::Exists()) MobileAdsManager::Instance()->ShowInterstitialAd();
}

void ShowAds::AddPoints() {
  // Held until the points are added: the outermost payment saves as it closes, if a value changed.
  const Payment payment;
  AddProfilePoints(kPointsARound);
}

}  // namespace tumbrelin
