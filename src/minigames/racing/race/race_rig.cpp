/*
 * Assembles a seat's car: a physics body on the car itself, a collider on a child, then its look,
 * particles, sounds and scripts. `BuildRaceCar` sets the order and the helpers above it hang
 * children on the car. The `RaceCar` component has to be added before the look, hat, white body
 * and tyre marks, because those are stored in it or reached through it. The circuit supplies the
 * seat's nodes and, if it has one, the teleport exit.
 */
#include "minigames/racing/race/race_rig.h"

#include "core/session/match.h"
#include "core/session/palette.h"
#include "economy/customization/worn_effect.h"
#include "economy/customization/worn_hats.h"
#include "minigames/racing/race/race_tags.h"
#include "minigames/racing/race/sorting_order_script.h"
#include "minigames/racing/race/teleport_script.h"

namespace tumbrelin {
namespace {

// The body, whose mass and drag set how quickly a car gets going and how far a boost carries it.
constexpr float kMass = 3;
constexpr float kDrag = 0.6f;
// Length along the heading, then width. The collider, the shadow and the white body all take their
// measure from it.
constexpr Vec2 kSize{0.98f, 0.46f};  // units
/// A bot's engine is a little stronger than the car's own.
constexpr float kBotForce = 0.5f;

void AddExhaust(Object& car, const CarModel& model) {
  // clang-format off
  car.AddChild("Exhaust", model.exhaust).SetOrder(Order::kShadows).With<Particles>(ParticleStyle{
      .picture = "fx/puff", .colors = {kWhite.WithAlpha(0.5f)}, .ratePerUnit = 2.5f, .life = {0.3f, 0.55f},
      .speed = {0.2f, 0.5f}, .direction = 180, .spread = 40, .size = {0.2f, 0.35f}, .endSize = 1.8f,
      .rotation = {0, 360}});
  // clang-format on
}

// Fills the car's `Skids`, one for each rear wheel, and its `Flame`. All of them are built with
// emission off, so a new car leaves no marks and shows no flame.
void AddTyreMarks(RaceCar& player, const CarModel& model) {
  for (std::size_t i = 0; i < model.rearWheels.size(); ++i) {
    // clang-format off
    player.Skids.push_back(player.Self().AddChild("Skid" + std::to_string(i), model.rearWheels[i])
        .SetOrder(Order::kDecals + 3).Add<Particles>(ParticleStyle{
            .picture = "fx/dot", .colors = {kInk.WithAlpha(0.22f)}, .ratePerUnit = 14, .life = {1.2f},
            .speed = {0}, .size = {0.28f}, .fadeOut = 0.6f}));
    // clang-format on
    player.Skids.back()->Emitting = false;
  }
  // clang-format off
  player.Flame = player.Self().AddChild("Flame", model.exhaust).SetOrder(Order::kEffects).Add<Particles>(ParticleStyle{
      .picture = "fx/flame", .colors = {Color::Hex(0xffc23e), Color::Hex(0xff7a1f)}, .rate = 40, .life = {0.12f, 0.22f},
      .speed = {1.5f, 2.5f}, .direction = 180, .spread = 25, .size = {0.35f, 0.5f}, .endSize = 0.3f});
  // clang-format on
  player.Flame->Emitting = false;
}

Object& AddWhiteBody(Object& car) {
  Object& white = car.AddChild("WhiteBody").SetActive(false);
  // Reaches 0.04 beyond the body on each side: half of 0.98 by 0.46 is 0.49 by 0.23, so the
  // corners lie at 0.53 and 0.27.
  white.Add<Shapes>().Rectangle({-kSize / 2.f - 0.04f, kSize / 2.f + 0.04f}, kWhite.WithAlpha(0.8f), 0.2f);
  return white;
}

}  // namespace

RaceCar& BuildRaceCar(Object& car, Seat seat, const Circuit& circuit) {
  const CarModel& model = CarsData3D::Instance().ModelOf(seat);
  const bool isBot = Lineup::Current().IsBot(seat);
  // With rotation frozen, a bump can push the car but not spin it; its heading is left to code.
  car.With<Body>(BodySettings{.mass = kMass, .drag = kDrag, .freezeRotation = true});
  // The collider sits on this child, so the tag and the collision layer that others meet are the
  // child's, not the car's.
  Object& wheels = car.AddChild("Wheels").SetTag(RaceTags::kWheels);
  wheels.Add<Collider>(ColliderShape::Capsule(kSize)).SetFriction(0.05f).SetBounciness(0.35f);

  Object& shadow = car.AddChild("Shadow").SetOrder(Order::kShadows);
  shadow.Add<Shapes>().Rectangle({-kSize / 2.f + Vec2(0.05f, -0.1f), kSize / 2.f + Vec2(0.05f, -0.1f)},
                                 kInk.WithAlpha(0.22f), 0.2f);
  AddExhaust(car, model);
  car.AddChild("Effect").With<PlayerParticlesEffect>(seat);

  RaceCar& player = car.Add<RaceCar>();
  // A bot in the same model gets 0.5 on top of the model's speed.
  player.speed = model.speed + (isBot ? kBotForce : 0);
  player.nodes = circuit.nodes[seat];
  player.Look = AddCarLook(car, model, ColorOf(seat));
  constexpr float kRumble = 0.16f;  // seconds
  player.Anim = player.Look->Self().Add<Animator>(Clip("RaceCarAnimation", kRumble)
                                                      .Looping()
                                                      .ScaleY("", Swing(1, 0.95f, kRumble))
                                                      .ScaleX("", Swing(1, 1.02f, kRumble)));
  WearHat(player.Look->HatPoint(), seat);
  player.WhiteBody = {AddWhiteBody(car)};
  AddTyreMarks(player, model);

  player.Source = car.Add<AudioSource>();
  player.Source->ClipName = model.engine;
  player.Source->Loop = player.Source->PlayOnEnable = true;
  // A source of its own, so that a skid does not have to take the engine loop's clip away.
  player.SkidSource = car.Add<AudioSource>();

  // Without this reference a lift onto the bridge would change the car's layer but leave its
  // collider on the road's.
  car.Add<SortingOrderScript>().ChildObject = wheels;
  // A circuit with no exit gets no script, so its cars never jump to the default point.
  if (circuit.teleportExit) {
    TeleportScript& teleport = car.Add<TeleportScript>();
    teleport.TransformPoint = *circuit.teleportExit;
    teleport.ExitHeading = circuit.exitHeading;
  }
  return player;
}

}  // namespace tumbrelin
