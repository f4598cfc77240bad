#include "core/minigame/show_ads.h"

#include "core/session/match.h"

namespace tumbrelin {
namespace {

constexpr float kPointsARound = 25;

}  // namespace

void ShowAds::OnStart() {
  for (Seat seat : kSeats) Prefs::Set(Keys::NewCount(seat), 0);
}

void ShowAds::ShowInter() {
  if (std::exchange(IsAdd, true)) return;
  AddPoints();
}

void ShowAds::AddPoints() { AddProfilePoints(kPointsARound); }

}  // namespace tumbrelin
