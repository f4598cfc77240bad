/*
 * Puts a seat's tank together from its model: body, mark for the guns, controls, sound, look and
 * bonus. BuildTank creates TankPlayer early and then fills in the references that it uses while
 * playing. Parts that only some tanks have, MyFlag and Trails, stay null on the others, and
 * TankPlayer checks for that.
 */
#include "minigames/racing/tank/tank_rig.h"

#include "economy/customization/worn_effect.h"
#include "economy/customization/worn_hats.h"
#include "minigames/kit/team_controller.h"
#include "minigames/racing/tank/freeze_rotation_child.h"
#include "minigames/racing/tank/tank_bot.h"
#include "minigames/racing/tank/tank_layers.h"

namespace tumbrelin {
namespace {

constexpr float kRadius = kTankRadius;
constexpr float kLookScale = 1.1f;
constexpr float kDriveSpeed = 3;     // units a second
constexpr float kBonusSizeRate = 2;  ///< Half the part of the difference in size that a bonus closes in a second.

// The animator sits on the parent, which stays active, while its clips switch the bubble on and
// off. The opening clip runs for 0.3 s and hands over to the endless pulse; the closing one hides
// the bubble at 0.24 s, just before it ends.
Animator& AddShield(Object& tank) {
  constexpr float kPulse = 0.7f;  // seconds
  Object& shield = tank.AddChild("Shield").SetUpright().SetOrder(Order::kEffects);
  shield.AddChild("Bubble").Sprite("tankfield/shield").SetActive(false);
  const Curve on = Hold(1);
  return shield.Add<Animator>()
      .Add(Clip("TankShieldActiveAnimation", 0.3f)
               .Active("Bubble", on)
               .Scale("Bubble", {{0, 0.2f}, {0.3f, 1, Ease::OutBack}})
               .Then("Pulse"))
      .Add(Clip("Pulse", kPulse).Looping().Active("Bubble", on).Scale("Bubble", Swing(1, 1.07f, kPulse)))
      .Add(Clip("TankShieldDeactiveAnimation", 0.25f)
               .Active("Bubble", {{0, 1}, {0.24f, 0}})
               .Scale("Bubble", {{0, 1}, {0.25f, 1.5f, Ease::OutQuad}})
               .Opacity("Bubble", {{0, 1}, {0.24f, 0}}));
}

// Both emit by distance, not by time, so a tank turning on the spot leaves nothing. At 3 units a
// second that makes 21 prints and 9 puffs a second. The prints' tiny speed gives alongVelocity a
// direction to follow.
void AddTracks(Object& tank) {
  // clang-format off
  tank.AddChild("Prints").SetOrder(Order::kDecals).With<Particles>(ParticleStyle{
      .picture = "tankfield/tread", .colors = {kInk.WithAlpha(0.14f)}, .ratePerUnit = 7, .life = {1.6f},
      .speed = {0.01f}, .direction = 0, .spread = 0, .alongVelocity = true, .fadeOut = 0.7f});
  // Placed at the rear, as the tank's front is along +x.
  tank.AddChild("Dust", {-kRadius, 0}).SetOrder(Order::kShadows).With<Particles>(ParticleStyle{
      .picture = "fx/puff", .colors = {kWhite.WithAlpha(0.55f)}, .ratePerUnit = 3, .life = {0.3f, 0.5f},
      .speed = {0.2f, 0.6f}, .radius = 0.2f, .size = {0.3f, 0.5f}, .endSize = 0.3f, .rotation = {0, 360}});
  // clang-format on
}

void AddTeamMarks(TankPlayer& player, Team team) {
  Object& light = player.Self().AddChild("TeamLight").SetOrder(Order::kShadows).With<freezeRotationChild>();
  light.Add<Shapes>().Disc(Vec2(0), 0.68f, ColorOf(team).WithAlpha(0.4f));
  light.AddChild("Ring").Sprite("fx/ring", ColorOf(team)).SetScale(1.25f);

  // Hidden until TakeFlag shows it; IsHaveFlag reads this very state. It has the other team's
  // colour, since a tank never picks up its own flag.
  Object& carried = player.Self().AddChild("MyFlag").SetUpright().SetOrder(Order::kEffects).SetActive(false);
  AddWavingFlag(carried, Other(team)).SetLocalPosition({0.22f, 0.05f});
  player.MyFlag = carried;
}

}  // namespace

TankPlayer& BuildTank(Object& tank, Seat seat, bool isFlagGame) {
  const TankModel& model = TanksData3D::Instance().ModelOf(seat);
  // Collisions must not turn the tank, because its rotation is also its heading; TankPlayer alone
  // turns it, in OnFrame.
  tank.SetLayer(TankLayers::kOfSeat[seat]).With<Body>(BodySettings{.freezeRotation = true});
  tank.Add<Collider>(ColliderShape::Circle(kRadius)).SetFriction(0);
  // Collides with nothing, as TankLayers sets it up, and is there only for the guns' target
  // search. Being a child, it goes wherever the tank goes.
  tank.AddChild("Mark").SetLayer(TankLayers::MarkOf(TeamOf(seat))).CircleTrigger(kRadius / 2);
  if (Lineup::Current().IsBot(seat)) {
    tank.With<TankBot>();
  } else {
    // Points out the heading to a human player; bots have none.
    tank.AddChild("Pointer", {0.92f, 0})
        .SetLocalRotation(90)
        .SetScale(0.5f)
        .SetOrder(Order::kShadows)
        .Sprite("ui/marker", ColorOf(seat));
  }

  TankPlayer& player = tank.Add<TankPlayer>();
  player.Movespeed = kDriveSpeed;
  player.IsFlagGame = isFlagGame;
  if (isFlagGame) AddTeamMarks(player, TeamOf(seat));

  player.Source = tank.Add<AudioSource>();
  player.Source->ClipName = model.engine;
  // Silent until the first OnFrame sets the volume for standing or driving.
  player.Source->Volume = 0;
  player.Source->Loop = player.Source->PlayOnEnable = true;

  // Upright, so that the shadow keeps falling to the lower right while the tank turns.
  Object& shadow = tank.AddChild("Shadow").SetUpright().SetOrder(Order::kShadows);
  shadow.Add<Shapes>().Disc({0.06f, -0.08f}, 0.5f, kInk.WithAlpha(0.2f));
  AddTracks(tank);
  // DestroyTank looks this up among the children without a check, so every tank needs it.
  tank.AddChild("Effect").With<PlayerParticlesEffect>(seat);

  TankLook& look = AddTankLook(tank, model, ColorOf(seat));
  look.Self().SetScale(kLookScale);
  WearHat(look.HatPoint(), seat);
  player.MyTank = look;
  // Fire restarts this clip by its name. The heads jump back 0.13 units within 0.04 s and then
  // return.
  player.Anim = look.Self().Add<Animator>().Add(Clip("TankShootAnimation", 0.3f)
                                                    .X("TankHeads", {{0, 0}, {0.04f, -0.13f}, {0.3f, 0}})
                                                    .ScaleX("", {{0, 1}, {0.04f, 0.88f}, {0.3f, 1, Ease::OutBack}}));
  // Without blending, a quick second shot shows its full recoil at once.
  player.Anim->BlendTime = 0;
  if (model.bladeTrail) {
    const TrailStyle gleam{.width = 0.7f, .colors = {kWhite.WithAlpha(0.5f), kClear}};
    player.Trails = look.Self().AddChild("BladeEffect").SetOrder(Order::kShadows).With<Trail>(gleam);
  }

  // Needed on every tank, bots too: TankPlayer uses Bonus without checking it.
  player.Bonus = tank.Add<TankBonus>();
  player.Bonus->scalingRate = kBonusSizeRate;
  player.Bonus->Look = look;
  player.Bonus->ShieldAnim = AddShield(tank);
  return player;
}

// Adds only the picture, with nothing to touch. The clip drives rotation and x scale, so callers
// can set the position of the returned flag but not its rotation.
Object& AddWavingFlag(Object& parent, Team team) {
  constexpr float kWave = 0.9f;  // seconds
  Object& flag = parent.AddChild("Flag");
  flag.Add<SpriteRenderer>("tankfield/flag").Paint = ColorOf(team);
  return flag.With<Animator>(
      Clip("Wave", kWave).Looping().ScaleX("", Swing(1, 0.85f, kWave)).Rotation("", Swing(-4, 3, kWave)));
}

}  // namespace tumbrelin
