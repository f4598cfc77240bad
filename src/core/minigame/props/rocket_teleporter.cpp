/*
 * Lays four trigger strips round the camera's view at the start, and moves a rocket that touches
 * one to the opposite side. The strips only wake the handler; the rocket's position and velocity,
 * held against `half_view_`, decide which axes wrap.
 */
#include "core/minigame/props/rocket_teleporter.h"

#include <cctype>

#include "engine/physics/body.h"
#include "engine/render/camera.h"

namespace tumbrelin {

void RocketTeleporter::OnStart() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  half_view_ = camera->View().Size() / 2.f;
  const Vec2 edge = half_view_ + offset;
  for (const float side : {1.f, -1.f}) {
    Self().BoxTrigger({2 * edge.x, offset / 2}, {0, side * edge.y});
    Self().BoxTrigger({offset / 2, 2 * edge.y}, {side * edge.x, 0});
  }
}

void RocketTeleporter::OnTriggerEnter(const Contact& contact) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  if (!contact.otherBody || std::ranges::search(contact.other->Name(), rocketName, {}, lower, lower).empty()) return;
  Body& rocket = *contact.otherBody;
  const Vec2 position = rocket.Self().Position();
  // Each axis on its own, and only outwards: else a rocket is lost through a corner, or sent straight back.
  Vec2 wrapped = position;
  for (const int axis : {0, 1}) {
    if (std::abs(position[axis]) > half_view_[axis] && position[axis] * rocket.Velocity()[axis] > 0)
      wrapped[axis] *= -1;
  }
  // With a half view of 10 and an offset of 1, a rocket leaving rightwards at 10.8 lands at -10.8
  // + 1 = -9.8, back inside.
  if (wrapped != position) rocket.Teleport(wrapped + Normalized(rocket.Velocity()) * offset);
}

}  // namespace tumbrelin
