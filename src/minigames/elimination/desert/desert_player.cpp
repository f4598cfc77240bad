/*
 * Plays one seat in both the dynamite and the avalanche round. The stick travels by touch:
 * DynamiteOn receives it and names the new holder to the controller, a short arming time follows,
 * and the next contact hands it on through PassTo. Think steers a bot, which chases with the
 * stick, flees from its holder, or in the snow dodges what rolls down. A fuse that burns out ends
 * in DestroyPlayer, which reports the seat as out before the object goes.
 */
#include "minigames/elimination/desert/desert_player.h"

#include "core/minigame/game_camera.h"
#include "core/session/achievement_gate.h"
#include "minigames/elimination/desert/desert_game_controller.h"
#include "minigames/elimination/desert/desert_layers.h"
#include "minigames/elimination/desert/desert_tags.h"
#include "minigames/elimination/desert/rolling.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/thrown_figure.h"

namespace tumbrelin {
namespace {

constexpr float kSideRayTurn = 30;  // degrees
constexpr float kLeastPush = 0.00001f;
constexpr float kCarShove = 4;  // impulse, out of the car's lane

// How a bot in the avalanche reads what rolls at it. Units, and seconds.
constexpr float kDodgeLookAhead = 7;
constexpr float kDodgeClearance = 0.75f;

DesertGameController& Controller() { return RoundController::Current<DesertGameController>(); }

}  // namespace

void DesertPlayer::DynamiteOn() {
  BombPrefab->SetActive(true);
  if (BombMark) BombMark->SetActive(true);
  Controller().SetBombPlayerName(Owner);
  PlaySound("desert/catch", 0.8f);
  Tween::Punch(*BombPrefab, 0.5f, 0.4f);
  // Until this fires IsHaveBomb stays false, so the catcher cannot hand the stick straight back in
  // the very contact that brought it.
  CallAfter(kArming, &DesertPlayer::BombActive);
}

// Asks again instead of just setting true, as the delay may end when the stick is no longer here.
void DesertPlayer::BombActive() { IsHaveBomb = HoldsStick(); }

void DesertPlayer::OnContactEnter(const Contact& contact) {
  if (!contact.other->HasTag(DesertTags::kPlayer)) return;
  if (IsHaveBomb && Controller().IsStart()) {
    if (auto* other = contact.other->GetInParents<DesertPlayer>()) PassTo(*other);
  }
  const Vec2 away = Self().Position() - contact.point;
  // The bounce applies to any touch between players, with or without a stick. The length check
  // keeps a contact point right at the centre from being normalized into a meaningless direction.
  if (Length(away) > kLeastPush) Self().Require<Body>().AddImpulse(Normalized(away) * force);
}

void DesertPlayer::PassTo(DesertPlayer& other) {
  other.DynamiteOn();
  BombPrefab->SetActive(false);
  if (BombMark) BombMark->SetActive(false);
  IsHaveBomb = false;
  Effects::Hit((Self().Position() + other.Self().Position()) / 2.f + Vec2(0, 0.5f), 0.6f);
  PlaySound("desert/pass", 0.7f);
  // The increment comes last, so only passes by a solo human with the achievement still open are
  // counted, and the equality unlocks it once, on exactly the pass that reaches the number.
  if (IsSoloHuman() && Achievements::IsOpenToSolo(kPassAchievement) && ++BombCount == kPassesNeeded) {
    Achievements::UnlockSolo(kPassAchievement);
  }
}

void DesertPlayer::OnTriggerEnter(const Contact& contact) {
  // Only the collider on the player's own object counts; one on a child object does not get it run
  // over.
  if (contact.other->HasTag(DesertTags::kCar) && &contact.ownCollider->Self() == &Self()) HitByCar(contact);
}

void DesertPlayer::HitByCar(const Contact& contact) {
  PlaySound(RandomLook().Pick({"fx/bump1", "fx/bump2"}));
  if (!Stun(kDizzy)) return;
  PlaySound("desert/horn", 0.6f, RandomLook().Float(0.9f, 1.1f));
  Effects::Hit(contact.point + Vec2(0, 0.4f));
  Effects::Dust(Self().Position(), DustColor);
  ShakeCamera(0.1f);
  // Thrown clear of the lane, to the side of the car that it was on.
  const float side = Self().Position().y >= contact.other->Position().y ? 1.f : -1.f;
  Self().Require<Body>().AddImpulse({0, side * kCarShove});
}

void DesertPlayer::DestroyPlayer() {
  // The slope's stones roll on after the round, past a winner who stays to cheer.
  if (Controller().IsGameOver() || std::exchange(destroyed_, true)) return;
  const Vec2 place = Self().Position();
  // A blast throws the figure upwards with a random lean, while a stone knocks it to the left, the
  // way the stones roll.
  ThrowOutFigure(place, Owner, !IsSnowGame, IsSnowGame ? Vec2(-1, 0.5f) : Vec2(RandomLook().Float(-0.7f, 0.7f), 1));
  if (!IsSnowGame) {
    ShakeCamera(0.25f);
    Effects::Explosion(place, 1.3f);
    PlaySound("fx/explosion");
    Scene::Current().Spawn(
        [](Object& scorch) {
          scorch.SetName("Scorch").SetOrder(Order::kDecals).Sprite("fx/scorch").SetScale(1.3f);
          scorch.DestroyAfter(6);
        },
        place);
  } else {
    ShakeCamera(0.12f);
    Effects::Shards(place, {kWhite, Color::Hex(0xcfe6f2)});
    Effects::Poof(place, kWhite, 1.3f);
    PlaySound("fx/crunch");
  }
  PlaySound("round/out", 0.6f);
  Controller().AddName(Owner);
  Self().Destroy();
}

void DesertPlayer::Think() {
  if (IsSnowGame) return DodgeRolling();
  Object* target = Target();
  if (!target) return Roam();
  // CanMove is true while a car is in sight, and the holder then waits for it to pass instead of
  // chasing.
  CanMove = SeesCar();
  if (HoldsStick()) {
    if (!CanMove) Chase(*target);
    return;
  }
  const std::optional<Seat> holder = Controller().BombPlayerName;
  // Before the first stick there is no holder, so the reference stays empty and the bot roams.
  const Ref<SeatPlayer>& threat = holder ? Controller().Player[*holder] : Ref<SeatPlayer>();
  if (threat && Length(threat->Self().Position() - Self().Position()) < PanicDistance) {
    return KeepAway(threat->Self().Position());
  }
  Roam();
}

bool DesertPlayer::SeesCar() {
  const Vec2 right = Heading(), up = Self().Up();
  const Vec2 origin = Self().Position() + right * frontSensorPos.x + up * frontSensorPos.y;
  const QueryFilter filter{.ignore = &Self().Require<Body>()};
  const auto isCar = [&](Vec2 from, Vec2 way, float length) {
    const auto hit = Physics::Raycast(from, way, length, filter);
    return hit && hit->object->HasTag(DesertTags::kCar);
  };
  // One ray runs straight ahead, and two start to either side and splay outwards by 30 degrees.
  // The filter leaves out the bot's own body, which the rays might otherwise hit first.
  const bool seen = isCar(origin, right, FrontSight) |
                    isCar(origin + up * FrontSideSensorPosition, Rotated(right, kSideRayTurn), SensorLenght) |
                    isCar(origin - up * FrontSideSensorPosition, Rotated(right, -kSideRayTurn), SensorLenght);
  if (seen) Self().Require<Body>().SetVelocity(Vec2(0));
  return seen;
}

void DesertPlayer::Chase(const Object& target) {
  const Vec2 way = target.Position() - Self().Position();
  Aim(way);
  // The product of two draws spreads wider than one: bounds of 0.8 and 1.2 would give a pace from
  // 0.64 to 1.44, mostly near the middle.
  const float pace = Random().Float(ChasePaceLeast, ChasePaceMost) * Random().Float(ChasePaceLeast, ChasePaceMost);
  WalkTo(target.Position(), MoveSpeed * pace);
}

// Each axis gives 0 beyond WallMargin and rises to 1 at the wall, pointing inwards. With a margin
// of 2, standing 0.5 from the left wall gives x = 1 - 0.25 = 0.75.
Vec2 DesertPlayer::AwayFromWalls() const {
  const Vec2 p = Self().Position();
  const auto push = [this](float fromLow, float fromHigh) {
    return std::max(0.f, 1 - fromLow / WallMargin) - std::max(0.f, 1 - fromHigh / WallMargin);
  };
  return {push(p.x - Field.min.x, Field.max.x - p.x), push(p.y - Field.min.y, Field.max.y - p.y)};
}

void DesertPlayer::KeepAway(Vec2 threat) {
  const Vec2 away = Normalized(Self().Position() - threat);
  // Walls weigh double, so close to one they outweigh the flight. With the threat due left and the
  // right wall half a margin away, (1, 0) + 2 * (-0.5, 0) cancels out, and the bot turns to (0,
  // 1).
  Vec2 way = away + 2.f * AwayFromWalls();
  // Pressed into a wall, it slips along it, to the side away from the threat.
  if (Length(way) < 0.3f) way = Vec2(-away.y, away.x);
  Walk(Normalized(way) * FleePace);
}

void DesertPlayer::DodgeRolling() {
  // A bot looks up the slope only now and then, and keeps to what it decided in between.
  dodge_wait_ -= Time::Delta();
  if (dodge_wait_ <= 0) {
    dodge_wait_ = DodgeEvery;
    dodge_ = ChooseDodge();
  }
  Walk(dodge_);
}

// Works out where each stone will be when it reaches the bot's x, and compares that with where the
// bot could be by then.
Vec2 DesertPlayer::ChooseDodge() const {
  struct Threat {
    float seconds, y, vy, reach;
  };
  const Vec2 p = Self().Position();
  const Vec2 lookSize{kDodgeLookAhead, 2 * (kDodgeClearance + 2.5f)};
  std::vector<Threat> threats;
  // The box reaches from 0.5 behind the bot to 6.5 ahead, and 3.25 up and down.
  for (Collider* collider : Physics::OverlapBox(p + Vec2(kDodgeLookAhead / 2 - 0.5f, 0), lookSize, 0,
                                                {.layers = MaskOf(DesertLayers::kRolling)})) {
    const Object& rolling = collider->Self();
    const Body* body = rolling.GetInParents<Body>();
    const Rolling* shape = rolling.GetInParents<Rolling>();
    // Dropping what is slow or rolling away also keeps the division below from a zero or positive
    // speed.
    if (!body || !shape || body->Velocity().x > -0.2f) continue;
    const float seconds = (rolling.Position().x - p.x) / -body->Velocity().x;
    // A stone that passed less than 0.2 s ago still counts, as if it were level with the bot,
    // because its body may not be clear yet.
    if (seconds < -0.2f || seconds > DodgeWarning) continue;
    threats.push_back({std::max(seconds, 0.f), rolling.Position().y, body->Velocity().y, shape->HalfHeight});
  }
  // Of standing, going up and going down, the one that leaves the widest gap to what comes.
  const auto gap = [&](float way) {
    float least = std::numeric_limits<float>::max();
    for (const Threat& threat : threats) {
      // Clamped to the field, so walking into its edge earns no gap. At y 0 with speed 3, a stone
      // of HalfHeight 1 due in 1 s on the same line gives -1 for standing, a hit, and 2 for going
      // up if the field allows.
      const float y = std::clamp(p.y + way * MoveSpeed * threat.seconds, Field.min.y, Field.max.y);
      least = std::min(least, std::abs(y - threat.y - threat.vy * threat.seconds) - threat.reach);
    }
    return least;
  };
  // With no threats the gap is the largest float, so the bot drifts back to its home row: 1 unit
  // off gives 0.3 of its pace, capped at 0.5.
  if (gap(0) > kDodgeClearance) return {0, std::clamp((Home.y - p.y) * 0.3f, -0.5f, 0.5f)};
  float best = 0, widest = gap(0);
  for (float way : {1.f, -1.f}) {
    // Strictly greater, so on a tie the bot stands still, and up is preferred to down.
    if (const float g = gap(way); g > widest) {
      widest = g;
      best = way;
    }
  }
  return {0, best};
}

}  // namespace tumbrelin
