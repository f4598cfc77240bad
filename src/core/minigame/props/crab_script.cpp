/*
 * Drives a crab between random points through its `PathAgent`. Each frame it counts down a rest,
 * picks a target if it has none, walks on, or on arrival decides between resting and another
 * point.
 */
#include "core/minigame/props/crab_script.h"

#include "core/minigame/props/paths.h"
#include "engine/base/random.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

constexpr float kSlowestStart = 1.5f, kSlowest = 1.2f, kFastest = 2.8f;  // units a second
constexpr float kReach = 0.5f;

}  // namespace

void CrabScript::OnStart() {
  WayPoints = WaypointsOf(*Path);
  // `WaypointsOf` leaves out the path object itself; with it there is a point to pick even when
  // nothing lies below.
  WayPoints.insert(WayPoints.begin(), Path);
  agent_ = Self().Require<PathAgent>();
  agent_->MaxSpeed = Random().Float(kSlowestStart, kFastest);
}

void CrabScript::OnFrame() {
  if (WaitTime > 0) {
    WaitTime -= Time::Delta();
    return;
  }
  // The only branch that enables the agent again after `Rest`, so it relies on no target being
  // left then.
  if (!agent_->Target) {
    Anim->Play("CrabStillAnim");
    agent_->Target = Random().Pick(WayPoints);
    return agent_->SetEnabled(true);
  }
  Anim->Play("CrabMovingAnimation");
  // A point that cannot be reached must not keep it treading on the spot.
  if (Distance(Self().Position(), agent_->Target->Position()) > kReach && !agent_->HasArrived()) return;
  // An even chance to rest; otherwise it goes on at a new speed, perhaps to the same point.
  if (Random().Chance(0.5f)) return Rest();
  agent_->Target = Random().Pick(WayPoints);
  agent_->MaxSpeed = Random().Float(kSlowest, kFastest);
}

void CrabScript::Rest() {
  Anim->Play(Random().Pick({"CrabStillAnim", "CrabEatingAnimation"}));
  WaitTime = Random().Int(2, 3);
  agent_->Stop();
  agent_->SetEnabled(false);
}

}  // namespace tumbrelin
