/*
 * Drives a robot between two states, patrol and chase, told apart by IsAlarm. Each step steers the
 * patrol and casts four rays; a ray that meets a prisoner starts the chase through RaiseAlarm, and
 * rays that meet other things wear it down until ResetState ends it. Movement itself is left to
 * PathScript, which gets its target and top speed from here.
 */
#include "minigames/timed/prison/police_robot_script.h"

#include "minigames/kit/effects.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

LayerMask PoliceRobotScript::CreateLayerMask(bool aExclude, std::span<const int> aLayers) {
  LayerMask mask = 0;
  for (int layer : aLayers) mask |= MaskOf(layer);
  // With layers 20 and 28 and aExclude true, every bit is set but those two.
  return aExclude ? ~mask : mask;
}

void PoliceRobotScript::OnStart() {
  layerMask = CreateLayerMask(true, kOwnLayers);
  nodes.clear();
  for (const Object* node : Path->Children()) nodes.push_back(node->Position());
  PathScript->MaxSpeed = kPatrolSpeed;
}

void PoliceRobotScript::OnStep() {
  PathScript->SetEnabled(IsMove);
  if (!IsMove) return;
  const Vec2 position = Self().Position();
  if (!IsAlarm && !nodes.empty()) {
    // The index wraps round: with four nodes, 3 is followed by 0.
    if (Distance(position, nodes[curnode]) < kNodeReach) curnode = (curnode + 1) % static_cast<int>(nodes.size());
    // Skipped during a chase, so the prisoner stays the target; curnode is kept, and the patrol
    // later resumes at that node.
    PathScript->GoTo(nodes[curnode]);
  }
  const Vec2 ahead = Self().Right(), right = -Self().Up();
  Look(position, ahead);
  Look(position, -ahead);
  Look(position + right * FrontSideSensorPosition, right);
  Look(position - right * FrontSideSensorPosition, -right);
}

void PoliceRobotScript::Look(Vec2 from, Vec2 direction) {
  const std::optional<RayHit> hit =
      Physics::Raycast(from, direction, SensorLenght, {.layers = layerMask, .triggers = false});
  if (!hit) return;
  if (hit->object->GetInParents<SeatPlayer>()) {
    if (!IsAlarm) RaiseAlarm(hit->collider->Self());
    return;
  }
  if (!IsAlarm) return;
  // This runs once for each ray that hits, so one ray on a wall uses up the 10 seconds in 10, and
  // two rays in 5. Rays that meet nothing or a prisoner leave the timer as it is.
  AngryTimer -= Time::kStep;
  if (AngryTimer <= 0) ResetState();
}

void PoliceRobotScript::RaiseAlarm(Object& prisoner) {
  AngryTimer = kAngerTime;
  // Relies on the check in Look that a SeatPlayer stands above what was hit.
  PathScript->Target = prisoner.GetInParents<SeatPlayer>()->Self();
  PathScript->MaxSpeed = kChaseSpeed;
  PlaySound("prison/alarm", 0.7f);
  AngryEyes->SetActive(true);
  TorchSprite->Tint = AngryColor;
  IsAlarm = true;
  Effects::RisingText(Self().Position() + Vec2(0, 1.3f), "!", AngryColor, 1.4f);
}

void PoliceRobotScript::StopPatrol() {
  IsMove = false;
  // At once, before its legs take another step.
  PathScript->Stop();
  PathScript->SetEnabled(false);
}

void PoliceRobotScript::ResetState() {
  AngryEyes->SetActive(false);
  TorchSprite->Tint = GoodLight;
  PathScript->MaxSpeed = kPatrolSpeed;
  IsAlarm = false;
}

void PoliceRobotScript::ZapHit() {
  const Vec2 at = Self().Position() + Self().Right() * 0.8f;
  Effects::Hit(at, 0.9f);
  Effects::Sparkle(at, Color::Hex(0x7fe3ff));
  PlaySound("prison/zap", 0.9f);
}

// Mirrors the picture when the robot faces left.
void PoliceRobotScript::OnLateFrame() { Picture->SetScale({Self().Right().x < 0 ? -1.f : 1.f, 1}); }

}  // namespace tumbrelin
