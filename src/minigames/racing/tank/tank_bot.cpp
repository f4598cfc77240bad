#include "minigames/racing/tank/tank_bot.h"

#include "minigames/racing/tank/tank_layers.h"

namespace tumbrelin {
namespace {

// Units ahead.
constexpr float kTooNear = 1;
constexpr float kClearFrom = 4.8f, kClearTo = 8.5f;

constexpr float kStandTime = 4;  // seconds

bool IsTank(const std::optional<RayHit>& hit) { return hit && hit->object->HasTag(kPlayerTag); }

}  // namespace

void TankBot::OnStart() {
  tank_ = Self().Require<TankPlayer>();
  layerMask = ~(MaskOf(TankLayers::kItems, TankLayers::kSky) | TankLayers::kMarks);
  for (Seat seat : kSeats) {
    const bool isFriend = tank_->IsFlagGame ? TeamOf(seat) == TeamOf(tank_->Owner) : seat == tank_->Owner;
    if (isFriend) layerMask &= ~MaskOf(TankLayers::kOfSeat[seat]);
  }
  WaitTime = Random().Float(1.7f, 3.5f);
}

void TankBot::OnFrame() {
  if (!tank_->IsMove) {
    IsShoot = false;
    return;
  }
  Sensors();
  WatchHeadway();

  if (WaitTime > 0) {
    WaitTime -= Time::Delta();
    IsButtonUp = true;
  } else if (IsButtonUp) {
    Press(1, 3);
  }
  if (AImoveTime > 0) {
    AImoveTime -= Time::Delta();
  } else if (!IsButtonUp) {
    Release();
  }
}

std::optional<RayHit> TankBot::Look(Vec2 direction) const {
  return Physics::Raycast(Self().Position(), direction, Physics::kFar, {.layers = layerMask});
}

void TankBot::Sensors() {
  if (!IsStand && (IsTank(Look(Self().Up())) || IsTank(Look(-Self().Up())))) {
    AImoveTime = 0;
    IsStand = true;
  }
  const std::optional<RayHit> ahead = Look(Self().Right());
  if (IsStand) {
    if (!IsTank(ahead)) return;
    Press(0.2f, 1.5f);
    IsStand = false;
  } else if (ahead && ahead->distance <= kTooNear) {
    AImoveTime = 0;
  } else if (turning_away_ <= 0 && (!ahead || (ahead->distance > kClearFrom && ahead->distance < kClearTo))) {
    Press(0.5f, 2);
  }
}

// A ray fits through gaps that a tank does not, and would keep the bot pushing at one for ever. And a bot
// that has lost the tank it waits for only ever tries two headings, which end in a corner.
void TankBot::WatchHeadway() {
  constexpr float kLeastHeadway = 0.15f;               // units
  constexpr float kPatience = 0.4f, kTurnAway = 0.4f;  // seconds
  turning_away_ -= Time::Delta();
  if (IsButtonUp || Distance(Self().Position(), last_headway_) > kLeastHeadway) {
    last_headway_ = Self().Position();
    blocked_for_ = 0;
  } else if ((blocked_for_ += Time::Delta()) > kPatience) {
    AImoveTime = 0;
    turning_away_ = kTurnAway;
    IsStand = false;
  }
}

void TankBot::Press(float leastSeconds, float mostSeconds) {
  WaitTime = 0;
  AiButtonClick();
  tank_->Drive();
  tank_->Reverse();
  AImoveTime = Random().Float(leastSeconds, mostSeconds);
  IsButtonUp = false;
}

void TankBot::Release() {
  tank_->ButtonUp();
  IsShoot = true;
  IsButtonUp = true;
  WaitTime = IsStand ? kStandTime : Random().Float(0.3f, 5.5f);
}

void TankBot::AiButtonClick() {
  if (std::exchange(IsShoot, false)) tank_->Fire();
}

}  // namespace tumbrelin
