#include "minigames/aiming/fishing/fish.h"

#include "core/minigame/bots/bot_moves.h"
#include "minigames/aiming/fishing/fish_spawner.h"
#include "minigames/aiming/fishing/fishing_game_controller.h"
#include "minigames/aiming/fishing/fishing_player.h"
#include "minigames/aiming/fishing/fishing_tags.h"

namespace tumbrelin {
namespace {

constexpr std::string_view kSwimClip = "fishingFishMoveAnimation";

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
  if (!IsBoatCol || !BoatTarget) return;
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
    Controler->CatchFish(seat, other.Position());
    if (auto* rod = other.GetInParents<FishingPlayer>()) rod->Landed();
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
  Tween::Fade(Look->Self(), 0, kInBoat / 2);
  Spawner->SpawnFish();
  StartRoutine(GoIntoBoat());
}

Routine moveFishScript::GoIntoBoat() {
  co_await Wait(kInBoat);
  IsBoatCol = false;
  PathScript->SetEnabled(true);
  Self().SetActive(false);
}

}  // namespace tumbrelin
