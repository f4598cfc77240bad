/*
 * Moves a figure between fetching and carrying. IsHaveChikken is the switch: PickUp sets it,
 * Delivered and HitMoney clear it, and Think, OnFrame and the contact handler choose by it. For a
 * bot, Think first has LookForCars set CanMove, which is true while a car is in the way, and then
 * decides whether to walk or wait; the walking itself is left to Walker.
 */
#include "minigames/timed/chicken/chikken_player.h"

#include "core/minigame/object_poller.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "economy/customization/worn_effect.h"
#include "minigames/timed/chicken/chicken_tags.h"

namespace tumbrelin {
namespace {

constexpr int kCarAchievement = 20, kCarTarget = 50;
constexpr int kBankAchievement = 4, kBankRun = 5;
constexpr float kSideRayTurn = 30;  // degrees
constexpr float kCarLane = 0.75f;   // units either side of a car's line that its hull and a figure cover

}  // namespace

void ChikkenPlayer::OnCreated() {
  Walker::OnCreated();
  // Only a solo human's run counts.
  if (IsAIPlayer) IsNeedAchieve = false;
}

void ChikkenPlayer::OnFrame() {
  RunClip = IsHaveChikken ? FigureClips::kCarry : FigureClips::kRun;
  Walker::OnFrame();
  // Five deliveries with no car hit between them: Delivered raises the count, HitByCar clears it.
  if (IsNeedAchieve && BankAchieveCount == kBankRun && Achievements::IsOpenToSolo(kBankAchievement)) {
    Achievements::Unlock(kBankAchievement);
    IsNeedAchieve = false;
  }
}

// Two draws bound a third, so speeds gather round the middle of the range. A MoveSpeed of 2.8 with
// parts 0.6 to 0.75 gives 1.68 to 2.1.
float ChikkenPlayer::Pace(float least, float most) const {
  const float a = Random().Float(least, most), b = Random().Float(least, most);
  return Random().Float(MoveSpeed * std::min(a, b), MoveSpeed * std::max(a, b));
}

void ChikkenPlayer::LookForCars() {
  CanMove = false;
  const Vec2 ahead = Heading(), side{-ahead.y, ahead.x};
  const Vec2 from = Self().Position() + ahead * frontSensorPos.x + side * frontSensorPos.y;
  const QueryFilter filter{.triggers = false};
  const auto seesCar = [&](Vec2 start, Vec2 direction, float length) {
    const std::optional<RayHit> hit = Physics::Raycast(start, direction, length, filter);
    return hit && hit->object->HasTag(ChickenTags::kCar);
  };
  CanMove = seesCar(from, ahead, Physics::kFar) ||
            seesCar(from + side * FrontSideSensorPosition, Rotated(ahead, kSideRayTurn), SensorLenght) ||
            seesCar(from - side * FrontSideSensorPosition, Rotated(ahead, -kSideRayTurn), SensorLenght);
  // A figure already in a car's path skips the kerb check, since waiting there would get it hit.
  // With a kerbStep of 0.9 the places looked at lie 0.9 and 1.8 ahead.
  if (Bot.kerbLook > 0 && !CarComingAt(Self().Position())) {
    // Both lanes of a road, before it sets foot on the first.
    const Vec2 at = Self().Position();
    CanMove = CanMove || CarComingAt(at + ahead * Bot.kerbStep) || CarComingAt(at + ahead * 2.f * Bot.kerbStep);
  }
}

bool ChikkenPlayer::CarComingAt(Vec2 place) {
  Physics::OverlapCircle(place, Bot.kerbLook, {.triggers = false}, near_);
  return std::ranges::any_of(near_, [place](const Collider* hull) {
    const Object* car = hull->Self().Parent();
    if (!hull->Self().HasTag(ChickenTags::kCar) || !car) return false;
    const Vec2 towards = car->Up(), off = place - car->Position();
    // The dot product is how far the place lies ahead of the car: 3 for a car three units short of
    // it, -1 for one a unit past, which no longer counts. The cross product is the sideways
    // distance, so a car in a lane 0.9 away is ignored.
    return Dot(off, towards) > -kCarLane && std::abs(Cross(towards, off)) < kCarLane;
  });
}

void ChikkenPlayer::Think() {
  LookForCars();
  if (IsHaveChikken) {
    // Makes the bot dawdle afresh once its hands are empty.
    lookTimer = 0;
    // With a load it waits for the car to pass.
    if (CanMove || !HomeTransform) return;
    return WalkTo(HomeTransform->Position(), Pace(Bot.homeLeast, Bot.homeMost));
  }
  const Object* thing = Sense ? Sense() : Target();
  if (!thing) return;
  lookTimer += Time::Delta();
  if (lookTimer < Bot.lookTime || (CanMove && (Bot.waitsWhenBlocked || Bot.kerbLook > 0))) return;
  WalkTo(thing->Position(), Pace(Bot.fetchLeast, Bot.fetchMost));
}

void ChikkenPlayer::OnContactEnter(const Contact& contact) {
  if (!IsMove) return;
  if (contact.other->HasTag(kPlayerTag)) {
    const Vec2 away = Self().Position() - contact.point;
    // A contact at the figure's very position gives no direction to push in.
    if (Length(away) > 0.00001f) Self().Require<Body>().AddForce(Normalized(away) * force);
  } else if (contact.otherCollider->Self().HasTag(ChickenTags::kChikken) && !IsHaveChikken) {
    PickUp(contact.otherCollider->Self());
  } else if (contact.other->HasTag(ChickenTags::kCar)) {
    HitByCar();
  }
}

void ChikkenPlayer::PickUp(Object& thing) {
  PlaySound(isBankGame ? "chicken/money" : RandomLook().Pick({"chicken/cluck1", "chicken/cluck2"}), 0.7f);
  // Set at once, so a second thing touched in the same step is left lying.
  IsHaveChikken = true;
  Object& load = ChikkenTransform->AddChild("Carried");
  ChikkenObject(load);
  carried_ = load;
  ObjectPoller::Instance().SpawnFromPool(ChickenTags::kSpark, thing.Position(), thing.Rotation());
  if (PickedUp) PickedUp(thing);
  thing.SetActive(false);
}

void ChikkenPlayer::HitByCar() {
  if (Self().Name() == ObjectNameOf(Seat::Red)) {
    Achievements::CountSolo(kCarAchievement, Keys::kCarAchieveCount, kCarTarget);
  }
  if (IsNeedAchieve) BankAchieveCount = 0;
  if (IsHaveChikken) return HitMoney();
  if (auto* effect = Self().GetInChildren<PlayerParticlesEffect>()) effect->DeactivateParticle();
  HitController->StickmanHit();
}

void ChikkenPlayer::HitMoney() {
  IsHaveChikken = false;
  if (Object* load = carried_.Get()) load->Destroy();
  carried_ = nullptr;
  ObjectPoller::Instance().SpawnFromPool(ChickenTags::kSpark, ChikkenTransform->Position(), 0);
  HitController->StickmanHitMoney();
}

void ChikkenPlayer::Delivered() {
  // The load destroys itself after this call, so only the flag and the run change here.
  IsHaveChikken = false;
  if (IsNeedAchieve) ++BankAchieveCount;
}

}  // namespace tumbrelin
