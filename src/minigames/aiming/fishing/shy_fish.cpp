/*
 * Moves a fish that wanders between waypoints, flees jellyfish and finally leaves. While it has
 * life left, OnStep chooses between flight, steered by hand with the path agent off, and
 * wandering, steered by the agent. Puck marks a flight and Target a wander, and Flee swaps one for
 * the other. Once LifeTime runs out, OnFrame drives the exit until the finish trigger calls the
 * spawner and switches the fish off.
 */
#include "minigames/aiming/fishing/shy_fish.h"

#include "minigames/aiming/fishing/fish_spawner.h"
#include "minigames/aiming/fishing/fishing_tags.h"

namespace tumbrelin {

void FishTestScript::OnCreated() { Path = Scene::Current().FindWithTag(FishingTags::kBall); }

// A fish that the scene places rather than pools starts as a pool would hand it out.
void FishTestScript::OnStart() {
  WayPoints.clear();
  if (Path) Path->Visit([this](Object& point) { WayPoints.push_back(point.Position()); });
  layerMask = ~MaskOf(kIgnoredLayer);
  OnObjectSpawn();
}

void FishTestScript::OnObjectSpawn() {
  Fasttimer = 0;
  Puck = nullptr;
  // With no target, the next OnStep that is free to wander draws a waypoint and switches the agent
  // on, even if an earlier flight left it off.
  Target.reset();
  LifeTime = static_cast<float>(Random().Int(10, 29));
  IsMove = true;
  MinSpeed = Random().Float(1, 1.5f);
  MaxSpeed = Random().Float(2.2f, 3.5f);
  StartCount = Random().Int(0, 1);
  ResetCount = Random().Int(1, 6);
  IDnum = Random().Int(0, static_cast<int>(id.size()) - 1);
  Look->SetPicture("fishing/" + std::string(id[IDnum]));
  Anim->Play("fishingFishMoveAnimation");
}

void FishTestScript::OnStep() {
  // Keeps wandering and the look for jellyfish from replacing the exit that OnFrame has chosen.
  if (LifeTime <= 0 || WayPoints.empty()) return;
  if (!IsMove) {
    Anim->Stop();
    PathScript->Stop();
    PathScript->SetEnabled(false);
    return;
  }
  const Vec2 from = Self().Position() + Rotated(frontSensorPos, Self().Rotation());
  for (Vec2 way : {Self().Up(), -Self().Up(), Self().Right(), -Self().Right()}) {
    const auto hit = Physics::Raycast(from, way, kLook, {.layers = layerMask});
    // Each sighting restarts the 1.5 seconds, so the flight outlasts the last sighting by that
    // long.
    if (hit && hit->object->HasTag(FishingTags::kBox)) Flee(*hit->object);
  }
  Fasttimer -= Time::Delta();
  if (Fasttimer <= 0) {
    Puck = nullptr;
    Fasttimer = 0;
  }
  if (Puck) {
    Anim->Speed = 2.5f;
    const Vec2 to = Puck->Position() - Self().Position();
    Self().SetRotation(LerpAngle(Self().Rotation(), AngleOf(to) + 90, Time::Delta()));
    Self().Move(-Normalized(to) * speed * Time::Delta());
    return;
  }
  if (Target) return Wander();
  NewWaypoint();
  PathScript->SetEnabled(true);
}

void FishTestScript::Flee(Object& jellyfish) {
  PathScript->Stop();
  PathScript->SetEnabled(false);
  Target.reset();
  Puck = jellyfish;
  Fasttimer = kFlight;
}

void FishTestScript::Wander() {
  const bool fast = StartCount <= 0;
  PathScript->MaxSpeed = fast ? MaxSpeed : MinSpeed;
  Anim->Speed = fast ? 2 : 1;
  if (Distance(Self().Position(), *Target) >= kReached) return;
  // With StartCount 0 and ResetCount 3, one fast leg is followed by two slow ones at counts 1 and
  // 2; the third arrival resets the count and the next leg is fast.
  if (++StartCount >= ResetCount) {
    ResetCount = Random().Int(1, 6);
    StartCount = 0;
  }
  NewWaypoint();
  MinSpeed = Random().Float(1, 1.5f);
  MaxSpeed = 2;
}

void FishTestScript::NewWaypoint() {
  Target = Random().Pick(WayPoints);
  PathScript->GoTo(*Target);
}

// Its way out is drawn once: drawn afresh in every frame, between ways out on either side, it would never leave.
void FishTestScript::OnFrame() {
  if (LifeTime > 0) {
    LifeTime -= Time::Delta();
    if (LifeTime > 0 || EndPosition.empty()) return;
    PathScript->GoTo(Random().Pick(EndPosition));
  }
  PathScript->SetEnabled(true);
  PathScript->MaxSpeed = kExitSpeed;
  Anim->Speed = 2;
}

void FishTestScript::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(FishingTags::kBox)) return Flee(*contact.other);
  if (!contact.other->HasTag(FishingTags::kFinish)) return;
  Spawner->SpawnFish();
  Self().SetActive(false);
}

}  // namespace tumbrelin
