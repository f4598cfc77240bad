/*
 * Places scenery pictures under one root and sets them moving, by a looping clip or, for swimmers,
 * a looping tween. Random pace and starting points keep neighbours out of step.
 */
#include "minigames/kit/scenery.h"

namespace tumbrelin {
namespace {

Clip ClipOf(Motion motion) {
  // Sway thus takes 2.4 to 3.75 seconds; spin ignores the pace.
  const float pace = RandomLook().Float(0.8f, 1.25f);
  if (motion == Motion::Sway) return Clip("Sway", 3 * pace).Rotation("", Swing(-3, 3, 3 * pace));
  if (motion == Motion::Spin) return Clip("Spin", 9).Rotation("", {{0, 0}, {9, 360, Ease::Linear}});
  const float drift = 5 * pace;
  return Clip("Float", drift)
      .X("", Swing(-0.06f, 0.06f, drift))
      .Y("", {{0, 0}, {drift / 4, 0.05f}, {drift / 2, 0}, {drift * 3 / 4, 0.05f}, {drift, 0}})
      .Rotation("", Swing(4, -4, drift));
}

void Swim(Object& object) {
  constexpr Vec2 kOval{0.55f, 0.4f};
  const Vec2 centre = object.LocalPosition();
  const float from = RandomLook().Float(0, 360), way = RandomLook().Sign();
  const auto place = [&object, centre, way, kOval](float degrees) {
    object.SetLocalPosition(centre + Direction(degrees) * kOval);
    // The quarter turn faces along the path in either direction, and the last term wags by 7
    // degrees, 14 times a lap.
    object.SetLocalRotation(degrees + way * 90 + 7 * Direction(degrees * 14).y);
  };
  place(from);
  // A full lap ends where it began, so the loop has no jump.
  Tween::Value(object, from, from + way * 360, RandomLook().Float(7, 10), place).Eased(Ease::Linear).Loop();
}

}  // namespace

void Animate(Object& object, Motion motion) {
  if (motion == Motion::Still) return;
  if (motion == Motion::Swim) return Swim(object);
  object.Add<Animator>(ClipOf(motion).Looping());
}

Object& AddScenery(Scene& scene, std::span<const Prop> props, int order) {
  Object& root = scene.Add("Scenery").SetOrder(order);
  for (const Prop& prop : props) {
    Object& place = root.AddChild(std::string(prop.picture.substr(prop.picture.rfind('/') + 1)), prop.position);
    place.SetScale(Vec2(prop.mirrored ? -1 : 1, 1) * prop.scale);
    // A moving picture gets its own child, so that its motion leaves the prop's position and
    // mirroring alone.
    Animate((prop.motion == Motion::Still ? place : place.AddChild("Moving")).Sprite(prop.picture), prop.motion);
  }
  return root;
}

}  // namespace tumbrelin
