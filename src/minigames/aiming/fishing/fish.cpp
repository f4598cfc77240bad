#include "minigames/aiming/fishing/fish.h"

#include <numbers>

#include "core/minigame/bots/bot_moves.h"
#include "minigames/aiming/fishing/fish_spawner.h"
#include "minigames/aiming/fishing/fishing_game_controller.h"
#include "minigames/aiming/fishing/fishing_player.h"
#include "minigames/aiming/fishing/fishing_tags.h"

namespace tumbrelin {
namespace {

constexpr std::string_view kSwimClip = "fishingFishMoveAnimation";

// The leap aboard.
constexpr float kLeapHeight = 1.1f;   // units, at the top of the arc
constexpr float kLeapGrowth = 0.35f;  ///< Of its size, at the top: nearer the eye.
constexpr float kOnDeck = 0.85f;      ///< Its size lying in the boat.
constexpr float kDeckFrom = 0.45f;    ///< Units from the middle of the deck, where the angler sits...
constexpr float kDeckTo = 0.65f;      ///< ...towards either end.
constexpr float kDeckTurn = 15;       ///< Degrees off lying along the boat.
constexpr float kFadeFrom = 0.7f;     // seconds into the time in the boat

}  // namespace

void moveFishScript::OnCreated() {
  WayPoints.clear();
  if (Object* root = Scene::Current().FindWithTag(FishingTags::kBall)) {
    root->Visit([this](Object& point) { WayPoints.push_back(point.Position()); });
  }
}

void moveFishScript::OnObjectSpawn() {
  StopRoutines();
  MyCol->SetEnabled(true);
  IsDie = false;
  IsBoatCol = false;
  EndTarget.reset();
  Target.reset();
  BoatTarget = nullptr;
  catcher_ = nullptr;
  Self().SetOrder(Order::kItems);
  Tween::KillAll(Self());
  Self().SetScale(1);
  Look->Self().SetLocalPosition(Vec2(0));
  Self().At("Shade").SetOpacity(1);
  LifeTime = static_cast<float>(Random().Int(kLifeTime[0], kLifeTime[1]));
  MinSpeed = Random().Float(kFirstSlow[0], kFirstSlow[1]);
  MaxSpeed = Random().Float(kFirstFast[0], kFirstFast[1]);
  StartCount = 0;
  ResetCount = Random().Int(kRunLength[0], kRunLength[1]);
  IDnum = Random().Int(0, static_cast<int>(id.size()) - 1);
  Look->SetPicture("fishing/" + std::string(id[IDnum]));
  Tween::KillAll(Look->Self());
  Look->Self().SetOpacity(1);
  Anim->Play(kSwimClip);
  PathScript->SetEnabled(true);
  PathScript->Teleport(Self().Position());
}

void moveFishScript::OnStep() {
  if (IsBoatCol) return;
  Hook = HookObject->Puck;
  if (Hook) return FollowHook();
  if (LifeTime > 0) return Wander();
  LeaveWater();
}

void moveFishScript::Wander() {
  PathScript->SetEnabled(true);
  LifeTime -= Time::Delta();
  if (!Target) return NewWaypoint();
  // A run is one fast leg and then slow ones.
  if (StartCount <= 0) {
    SwimSpeed(MaxSpeed, 2);
  } else {
    SwimSpeed(MinSpeed, 1);
  }
  if (Distance(Self().Position(), *Target) >= kReached) return;
  if (++StartCount >= ResetCount) {
    ResetCount = Random().Int(kRunLength[0], kRunLength[1]);
    StartCount = 0;
  }
  NewWaypoint();
  MinSpeed = Random().Float(kSlow[0], kSlow[1]);
  MaxSpeed = kFast;
}

void moveFishScript::LeaveWater() {
  if (!IsDie) {
    EndTarget = Random().Pick(EndPosition);
    IsDie = true;
    return;
  }
  PathScript->GoTo(*EndTarget);
  PathScript->SetEnabled(true);
  SwimSpeed(kExitSpeed, 2);
}

void moveFishScript::NewWaypoint() {
  Target = Random().Pick(WayPoints);
  PathScript->GoTo(*Target);
}

void moveFishScript::SwimSpeed(float speed, float animation) {
  PathScript->MaxSpeed = speed;
  Anim->Speed = animation;
}

void moveFishScript::FollowHook() {
  PathScript->Stop();
  PathScript->SetEnabled(false);
  Anim->Speed = 2;
  Target.reset();
  const Vec2 to = Hook->Position() - Self().Position();
  // Its head is its up axis.
  if (to != Vec2(0)) Self().SetRotation(LerpAngle(Self().Rotation(), AngleOf(to) - 90, kHookTurn * Time::Delta()));
  StepTowards(Self(), Hook->Position(), kHookSpeed);
}

void moveFishScript::OnFrame() {
  if (!IsBoatCol || !BoatTarget || catcher_) return;
  const Vec2 to = BoatTarget->Position() - Self().Position();
  if (to != Vec2(0)) Self().SetRotation(LerpAngle(Self().Rotation(), AngleOf(to) - 90, kBoatTurn * Time::Delta()));
  StepTowards(Self(), BoatTarget->Position(), kBoatSpeed);
}

void moveFishScript::OnTriggerEnter(const Contact& contact) {
  Object& other = *contact.other;
  if (other.HasTag(FishingTags::kFinish)) {
    Spawner->SpawnFish();
    Self().SetActive(false);
    return;
  }
  if (!other.HasTag(FishingTags::kGround)) return;
  for (Seat seat : kSeats) {
    if (other.Name() != FishingTags::kBoats[seat]) continue;
    Controler->CatchFish(seat, Self().Position());
    catcher_ = other.GetInParents<FishingPlayer>();
    catch_seat_ = Index(seat);
  }
  EnterBoat(other);
}

// Any "Ground" takes the fish, a boat or not.
void moveFishScript::EnterBoat(Object& boat) {
  PathScript->Stop();
  PathScript->SetEnabled(false);
  ObjectPoller::Instance().SpawnFromPool(FishingTags::kPop, Self().Position(), Self().Rotation());
  BoatTarget = boat;
  IsBoatCol = true;
  MyCol->SetEnabled(false);
  Spawner->SpawnFish();
  StartRoutine(GoIntoBoat());
  if (catcher_ && catcher_->Hull) {
    const Vec2 deck =
        catcher_->Hull->Position() + Vec2(RandomLook().Sign() * RandomLook().Float(kDeckFrom, kDeckTo), 0);
    StartRoutine(LeapAboard(deck));
  } else {
    // A bank takes it under.
    Tween::Fade(Look->Self(), 0, kInBoat / 2);
  }
}

// Out of the water in an arc, tumbling and growing as it comes nearer the eye, while its shadow stays on the water;
// then it flops onto the deck, lies there a moment and is put away.
Routine moveFishScript::LeapAboard(Vec2 deck) {
  Object& look = Look->Self();
  Object& shade = Self().At("Shade");
  const Vec2 from = Self().Position();
  const float turn = Self().Rotation();
  // A turn and more, to lie along the boat.
  const float lying = RandomLook().Sign() * 90 + RandomLook().Float(-kDeckTurn, kDeckTurn);
  const float tumble = DeltaAngle(turn, lying) + 360 * RandomLook().Sign();
  Self().SetOrder(Order::kActors + 3);
  Anim->Speed = 3;
  for (float t = 0; t < kLeapTime; t += Time::Delta()) {
    const float k = t / kLeapTime;
    const float arc = std::sin(std::numbers::pi_v<float> * k);
    Self().SetPosition(from + (deck - from) * (k * (2 - k)));
    Self().SetRotation(turn + tumble * k);
    look.SetPosition(Self().Position() + Vec2(0, kLeapHeight * arc));
    Self().SetScale(1 + kLeapGrowth * arc);
    shade.SetOpacity(1 - k);
    co_await NextFrame();
  }
  Self().SetPosition(deck);
  look.SetLocalPosition(Vec2(0));
  Self().SetScale(kOnDeck);
  Anim->Speed = 4;  // flapping on the boards
  Tween::Punch(Self(), 0.3f, 0.3f);
  catcher_->Landed();
  Controler->CheerCatch(static_cast<Seat>(catch_seat_), deck);
  co_await Wait(kFadeFrom - kLeapTime);
  Tween::Fade(look, 0, kInBoat - kFadeFrom);
}

Routine moveFishScript::GoIntoBoat() {
  co_await Wait(kInBoat);
  IsBoatCol = false;
  PathScript->SetEnabled(true);
  Self().SetActive(false);
}

}  // namespace tumbrelin
