#include "minigames/racing/tank/tank_bot.h"

#include "engine/nav/nav_grid.h"
#include "minigames/racing/tank/tank_layers.h"
#include "minigames/racing/tank/tank_tags.h"

namespace tumbrelin {
namespace {

// Units ahead.
constexpr float kTooNear = 1;
constexpr float kClearFrom = 4.8f, kClearTo = 8.5f;

constexpr float kStandTime = 4;       // seconds
constexpr float kGunWariness = 0.6f;  ///< Units outside a gun's reach at which a bot stops driving nearer.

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
  if (!std::exchange(has_learnt_field_, true)) LearnField();
  if (SteerToGoal()) return;
  Sensors();
  WatchHeadway();
  if (!IsButtonUp && HeadsIntoGunFire()) Release();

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

// The way is planned again now and then, as tanks and props move, and the bot lines up with its next corner and
// drives at it. When something it cannot see on the plan holds it up, it wanders on its timers for a moment.
bool TankBot::SteerToGoal() {
  constexpr float kReplan = 0.5f;                        // seconds
  constexpr float kCornerReached = 0.35f;                // units
  constexpr float kLinedUp = 9, kAstray = 35;            // degrees
  constexpr float kLeastEscape = 1, kMostEscape = 2.2f;  // seconds
  // For the first half minute a bot roams and fights; after that it spends more and more of its time on purpose,
  // so that a round neither ends in a dash nor drags on. A carrier makes for home more readily.
  constexpr float kLeastMood = 2, kMostMood = 5;             // seconds
  constexpr float kRoamingTime = 30, kKeenerBy = 1.f / 150;  // seconds; share of the time a second
  constexpr float kCarrierKeenness = 0.1f;
  in_play_ += Time::Delta();
  const bool carries = tank_->IsHaveFlag();
  if ((mood_for_ -= Time::Delta()) <= 0 || carries != was_carrying_) {
    was_carrying_ = carries;
    mood_for_ = Random().Float(kLeastMood, kMostMood);
    const float keenness = (carries ? kCarrierKeenness : 0) + kKeenerBy * std::max(0.f, in_play_ - kRoamingTime);
    is_keen_ = Random().Chance(std::min(1.f, keenness));
  }
  if (!is_keen_) return false;
  if (escape_for_ > 0) {
    escape_for_ -= Time::Delta();
    return false;
  }
  const std::optional<Vec2> goal = Goal();
  if (!goal) return false;
  const Vec2 position = Self().Position();
  if ((replan_in_ -= Time::Delta()) <= 0 || way_.empty()) {
    way_ = NavGrid::OfScene().FindPath(position, *goal);
    replan_in_ = kReplan;
  }
  while (way_.size() > 1 && Distance(position, way_.front()) < kCornerReached) way_.erase(way_.begin());
  const Vec2 aim = way_.empty() ? *goal : way_.front();
  const float off = DeltaAngle(AngleOf(tank_->Heading()), AngleOf(aim - position));

  fire_in_ -= Time::Delta();
  if (fire_in_ <= 0 && tank_->BulletCount() > 0 && IsTank(Look(tank_->Heading()))) {
    tank_->Fire();
    fire_in_ = Random().Float(0.4f, 0.9f);
  }

  if (IsButtonUp) {
    if (off * tank_->TurnRate() < 0 && std::abs(off) > kLinedUp) tank_->Reverse();
    if (std::abs(off) <= kLinedUp) {
      tank_->Drive();
      IsButtonUp = false;
      last_headway_ = position;
      blocked_for_ = 0;
    }
    return true;
  }
  constexpr float kLeastHeadway = 0.15f, kPatience = 0.5f;
  if (Distance(position, last_headway_) > kLeastHeadway) {
    last_headway_ = position;
    blocked_for_ = 0;
  } else {
    blocked_for_ += Time::Delta();
  }
  if (blocked_for_ > kPatience) {
    blocked_for_ = 0;
    replan_in_ = 0;
    escape_for_ = Random().Float(kLeastEscape, kMostEscape);
    Release();
  } else if (std::abs(off) > kAstray) {
    tank_->ButtonUp();
    IsButtonUp = true;
  }
  return true;
}

bool TankBot::HeadsIntoGunFire() const {
  const Vec2 position = Self().Position(), heading = tank_->Heading();
  return std::ranges::any_of(guns_, [&](const Ref<TurrelScript>& gun) {
    if (!gun) return false;
    const Vec2 toGun = gun->Self().Position() - position;
    return Length(toGun) < gun->CheckTarget->checkRadius + kGunWariness && Dot(toGun, heading) > 0;
  });
}

// Read when play starts, while both flags still stand.
void TankBot::LearnField() {
  for (const Ref<Object>& object : Scene::Current().FindAllWithTag(kPlayerTag)) {
    TankPlayer* other = object->Get<TankPlayer>();
    if (!other || other == &*tank_) continue;
    if (!tank_->IsFlagGame || TeamOf(other->Owner) != TeamOf(tank_->Owner)) rivals_.push_back(*other);
  }
  Scene::Current().FindIf([&](Object& object) {
    TurrelScript* gun = object.Get<TurrelScript>();
    if (gun && gun->IsNeedRotation && (!tank_->IsFlagGame || gun->TeamID != tank_->TeamID())) guns_.push_back(*gun);
    return false;
  });
  if (!tank_->IsFlagGame) return;
  const auto ofTeam = [&](std::string_view tag, bool own) -> Ref<Object> {
    for (const Ref<Object>& object : Scene::Current().FindAllWithTag(tag)) {
      const FlagIdScript* id = object->Get<FlagIdScript>();
      if (id && (id->MyID == tank_->TeamID()) == own) return object;
    }
    return {};
  };
  home_ = ofTeam(TankTags::kCar, true);
  prize_ = ofTeam(TankTags::kMoney, false);
}

std::optional<Vec2> TankBot::NearestRival(bool* carries) const {
  const Vec2 position = Self().Position();
  std::optional<Vec2> nearest;
  bool nearestCarries = false;
  for (const Ref<TankPlayer>& rival : rivals_) {
    if (!rival || !rival->Self().IsActive() || rival->IsDeath()) continue;
    const Vec2 at = rival->Self().Position();
    const bool hasFlag = rival->IsHaveFlag();
    if (!nearest || (hasFlag && !nearestCarries) ||
        (hasFlag == nearestCarries && Distance(position, at) < Distance(position, *nearest))) {
      nearest = at;
      nearestCarries = hasFlag;
    }
  }
  if (carries) *carries = nearestCarries;
  return nearest;
}

std::optional<Vec2> TankBot::Goal() {
  if (!tank_->IsFlagGame) return NearestRival();
  if (!home_ || !prize_) return std::nullopt;
  if (tank_->IsHaveFlag()) return home_->Position();
  bool carries = false;
  const std::optional<Vec2> nearest = NearestRival(&carries);
  if (carries) return nearest;
  if (prize_->IsActiveSelf()) return prize_->Position();
  return nearest;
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
  if (HeadsIntoGunFire()) return;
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
