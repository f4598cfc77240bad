/*
 * Flies a sling's ball from launch to splash or hit. OnStep watches the speed that drag leaves it,
 * and a contact sinks a ship, scores through the controller and puts a ruin in its place. Seats
 * are read from the names of both objects, so renaming a ship or a ball changes who is hit and who
 * scores.
 */
#include "minigames/aiming/sea_battle/cannon_ball_script.h"

#include "core/minigame/game_camera.h"
#include "minigames/aiming/sea_battle/sea_battle_controller.h"
#include "minigames/aiming/sea_battle/sea_battle_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

const Color kSeaFoam = Color::Hex(0xd8f6ff);
constexpr float kShake = 0.25f;  // seconds

}  // namespace

// Each step loses drag times the distance it covers, so the sum comes to (first speed - last
// speed) / drag. From 8 at a drag of 1.2 that is (8 - 3.5) / 1.2 = 3.75, plus a little for ending
// just under 3.5. A start at or below 3.5 gives 0, and a faster one needs a drag above zero for
// the loop to end.
float CannonBallScript::Reach(float speed, float drag) {
  // The physics damps the speed of each step before it moves by it; the ball looks at its speed before each step.
  float reach = 0;
  while (speed > kSplashSpeed) {
    speed /= 1 + Time::kStep * drag;
    reach += speed * Time::kStep;
  }
  return reach;
}

void CannonBallScript::OnStart() {
  Self().DestroyAfter(LifeTime);
  Self().Require<Body>().AddImpulse(Self().Right() * ForcePower * Self().Require<Body>().Settings().mass);
}

void CannonBallScript::OnStep() {
  MoveSpeed = Length(Self().Require<Body>().Velocity());
  if (MoveSpeed <= kSplashSpeed) Splash();
}

void CannonBallScript::Splash() {
  const Vec2 at = Self().Position();
  Effects::Splash(at, kSeaFoam);
  Effects::Ring(at, 0.7f, kSeaFoam.WithAlpha(0.8f), Order::kDecals + 5);
  PlaySound(RandomLook().Pick({"sea_battle/splash1", "sea_battle/splash2"}), 0.55f);
  Self().Destroy();
}

void CannonBallScript::OnTriggerEnter(const Contact& contact) {
  Object& ship = *contact.other;
  const std::optional<Seat> colour = SeaBattleTags::SeatOfShip(ship.Name());
  if (!colour || ship.IsDoomed() || Self().IsDoomed()) return;
  if (Distance(ship.Position(), CoverAt) < CoverRadius) return;
  if (const std::optional<Seat> shooter = SeaBattleTags::SeatOfShip(Self().Name())) {
    auto& controller = RoundController::Current<SeaBattleController>();
    // Without points no number rises, but the ship still sinks.
    if (const std::optional<int> points = controller.ShipSunk(*shooter, *colour)) {
      Effects::RisingScore(ship.Position() + Vec2(0, 0.7f), *points, *shooter);
    }
  }
  ShakeCamera(kShake);
  Effects::Explosion(Self().Position(), 0.9f);
  PlaySound(RandomLook().Pick({"sea_battle/hit1", "sea_battle/hit2"}), 0.85f);
  Scene::Current().Spawn([&](Object& ruin) { ShipRuin(ruin, *colour); }, ship.Position(), ship.Rotation());
  ship.Destroy();
  Self().Destroy();
}

}  // namespace tumbrelin
