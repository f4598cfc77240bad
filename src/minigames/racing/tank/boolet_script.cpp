/*
 * Launches shells and bolts and plays out what they hit. BuildShell gives an object its body,
 * trail and painted picture and returns the script, so that the caller can set the team and the
 * hole before OnStart gives the single impulse that carries it. OnTriggerEnter bursts the shell,
 * hands the hit on to a tank, a crate or a car on wheels, and in the end destroys the shell unless
 * it has met a base.
 */
#include "minigames/racing/tank/boolet_script.h"

#include "core/minigame/game_camera.h"
#include "core/minigame/seat_painters.h"
#include "minigames/kit/effects.h"
#include "minigames/racing/tank/tank_player.h"
#include "minigames/racing/tank/tank_remains.h"
#include "minigames/racing/tank/tank_tags.h"

namespace tumbrelin {
namespace {

void BreakCrate(Object& crate) {
  const Color color = crate.Require<Debris>().Tint;
  Effects::Shards(crate.Position(), {color, Mix(color, kInk, 0.25f)});
  PlaySound("fx/crunch", 0.7f, RandomLook().Float(0.9f, 1.15f));
  crate.Destroy();
}

// The wreck is an object of the scene and no child of the car, so it stays behind, turned as the
// car was, when the car goes.
void WreckCar(Object& car) {
  ShakeCamera();
  Effects::Explosion(car.Position());
  PlaySound("fx/explosion", 0.6f, 1.2f);
  Scene::Current()
      .Add("CarWreck", car.Position())
      .SetRotation(car.Rotation())
      .Sprite("tankfield/car_wreck", Order::kDecals);
  car.Destroy();
}

}  // namespace

void BooletScript::OnStart() { Self().Require<Body>().AddImpulse(Self().Right() * ForcePower); }

void BooletScript::OnTriggerEnter(const Contact& contact) {
  Object& other = *contact.other;
  // Water returns before the burst, so a shell over a pool makes no sound and leaves no hole.
  if (other.HasTag(TankTags::kWater)) return;
  Effects::Explosion(Self().Position(), 0.36f);
  PlaySound("fx/explosion-small", 0.4f, RandomLook().Float(0.9f, 1.25f));

  // Two bolts may reach the same thing in one step.
  if (!other.IsDoomed()) {
    if (other.HasTag(kPlayerTag)) SeatPlayer::Of<TankPlayer>(contact)->TakeHit(Self().Name(), BulletTeamId);
    if (other.HasTag(TankTags::kHazard)) BreakCrate(other);
    if (other.HasTag(TankTags::kWheels)) WreckCar(other);
  }
  if (LeavesHole) Scene::Current().Spawn(BuildHole, Self().Position(), Self().Rotation());
  // A base still shows the burst, and a hole if one is left, at the point where the shell enters
  // it.
  if (!other.HasTag(TankTags::kCar)) Self().Destroy();
}

BooletScript& BuildShell(Object& shell, std::string_view picture, float speed, Color color) {
  constexpr float kRadius = 0.1f;
  shell.SetOrder(Order::kEffects - 1).With<Body>(BodySettings{.freezeRotation = true}).CircleTrigger(kRadius);
  shell.With<Trail>(TrailStyle{.time = 0.16f, .width = 0.16f, .colors = {color.WithAlpha(0.7f), kClear}});
  PaintDrawable(shell.AddChild("Picture").SetScale(1.5f).Add<SpriteRenderer>(picture), color);
  BooletScript& script = shell.Add<BooletScript>();
  // OnStart reads this as its impulse, so it has to be set before the script starts.
  script.ForcePower = speed;
  return script;
}

void ShowMuzzleFlash(std::string_view picture, Vec2 position, float degrees) {
  constexpr float kSeconds = 0.12f;
  Object& flash = Scene::Current().Add("Flash", position).SetRotation(degrees).Sprite(picture, Order::kEffects);
  Tween::Scale(flash.SetScale(0.7f), 1.4f, kSeconds);
  flash.DestroyAfter(kSeconds);
}

}  // namespace tumbrelin
