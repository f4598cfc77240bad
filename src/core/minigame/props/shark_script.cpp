/*
 * Steers an object from point to point by turning it gradually while it moves along its own right
 * axis. `OnStart` must fill `nodes` first, as each step does nothing without them.
 */
#include "core/minigame/props/shark_script.h"

#include "core/minigame/props/paths.h"
#include "engine/physics/body.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

constexpr float kMostMoveSpeed = 3;
constexpr float kReach = 7.5f, kBombGameReach = 4.7f;

}  // namespace

void SharkScript::OnStart() {
  nodes = WaypointsOf(*Path);
  if (!Self().Get<Body>()) Self().Add<Body>(BodySettings{.type = BodyType::Kinematic});
}

void SharkScript::OnStep() {
  if (nodes.empty()) return;
  Object& self = Self();
  const Vec2 node = nodes.at(curnode)->Position();
  // The step's seconds are the share of the angle still to turn: 90 degrees off at 0.02 s turns by
  // 1.8.
  self.SetRotation(LerpAngle(self.Rotation(), AngleOf(node - self.Position()), Time::Delta()));
  if (MoveSpeed <= (IsBats ? MaxSpeed : kMostMoveSpeed)) self.Move(self.Right() * speed * Time::Delta());
  if (Distance(self.Position(), node) < (IsBombGame ? kBombGameReach : kReach)) {
    curnode = (curnode + 1) % std::ssize(nodes);
  }
}

void SharkScript::OnTriggerEnter(const Contact& contact) {
  if (IsShip && contact.other->HasTag("Finish")) Self().Destroy();
}

}  // namespace tumbrelin
