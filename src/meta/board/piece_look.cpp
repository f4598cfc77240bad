/*
 * Gives a piece its body, launcher, rocket, shield and step counter, and switches between them on
 * request. The parts are built once, when the component is attached, and later calls just show,
 * hide, turn or animate them. The constants `kStop`, `kMove`, `kHit` and `kRemote` name the clips
 * that callers ask for. When the piece has stood in `kStop` for a random while, `OnFrame` plays a
 * fidget, which returns to `kStop` by itself.
 */
#include "meta/board/piece_look.h"

#include "core/figure/figure_clips.h"
#include "core/session/palette.h"
#include "core/widgets/widgets.h"
#include "economy/customization/worn_hats.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

using namespace Rig;

Clip Punch() {
  // Draws back by 0.1 s, strikes by 0.18, holds until 0.55 and is at rest again at 0.8, the length
  // of the clip. The front arm thus goes from 50 to -30, out to 112 and back to 50.
  const auto jab = [](float rest, float drawn, float out) {
    return Curve{{0, rest}, {0.1f, drawn}, {0.18f, out, Ease::OutQuad}, {0.55f, out}, {0.8f, rest}};
  };
  return FigureClips::WithFace(PieceLook::kHit, 0.8f, Face::Fierce)
      .Then(PieceLook::kStop)
      .X(kBody, jab(0, -0.12f, 0.25f))
      .Rotation(kHips, jab(0, 12, -20))
      .Rotation(kFrontArm, jab(50, -30, 112))
      .Rotation(kFrontForearm, jab(0, 110, 0))
      .Rotation(kBackArm, jab(-50, -20, -80))
      .Rotation(kFrontLeg, Hold(42))
      .Rotation(kBackLeg, Hold(-28));
}

Clip Wave() {
  return FigureClips::Idle()
      .Named("StaticAnimation1")
      .Rotation(kFrontArm, Hold(112))
      .Rotation(kFrontForearm, {{0, 10}, {0.25f, 60}, {0.5f, 10}, {0.75f, 60}, {1, 10}, {1.4f, 40}});
}

// A looping clip would not end, so the loop has to go before the return to `kStop` can happen.
Clip Once(Clip clip) {
  clip.loops = false;
  return clip.Then(PieceLook::kStop);
}

/// Points a picture that is drawn facing right along a direction, without turning it upside down.
void Aim(Object& object, Vec2 direction) {
  // A direction to the left turns the picture by 180 degrees, and the y scale of -1 sets it
  // upright again.
  object.SetLocalRotation(AngleOf(direction)).SetScale({1, direction.x < 0 ? -1 : 1});
}

float NextFidget() { return RandomLook().Float(4.5f, 13); }

}  // namespace

void PieceLook::OnAttached() {
  BodyPlayer = AddDressedFigure(Self(), seat_, {0, -0.08f});
  BodyPlayer->Self().SetScale(kPieceScale);
  BodyPlayer->Anim()
      .Add(FigureClips::Idle().Named(kStop))
      .Add(FigureClips::Run().Named(kMove))
      .Add(Punch())
      .Add(
          FigureClips::Idle().Named(kRemote).Rotation(kFrontArm, Hold(70)).Rotation(kFrontForearm, Swing(40, 70, 1.4f)))
      .Add(Once(Wave()))
      .Add(Once(FigureClips::Cheer().Named("StaticAnimation2")));

  RocketLauncher = Self().AddChild("RocketLauncher", {0, kShoulder}).SetActive(false);
  RocketLauncher->AddChild("Tube", {0.2f, 0}).Sprite("board/launcher");
  // Seven dots show the line of fire, from 1.3 to 5.5 units along it.
  for (int dot = 1; dot <= 7; ++dot) {
    RocketLauncher->AddChild("Sight", {0.6f + 0.7f * dot, 0}).Sprite("ui/knob", ColorOf(seat_)).SetScale(0.4f);
  }

  RocketPlayer = Self().AddChild("RocketPlayer").SetActive(false).Sprite("fx/shadow");
  Object& hull = RocketPlayer->AddChild("Hull", {0, kShoulder}).Sprite("board/rocket");
  // clang-format off
  hull.AddChild("Exhaust", {-0.8f, 0}).SetOrder(Order::kItems).With<Particles>(ParticleStyle{
      .picture = "fx/puff", .colors = {Theme::kGold, Theme::kCoral, kWhite}, .rate = 45, .life = {0.25f, 0.45f},
      .speed = {2, 3}, .direction = 180, .spread = 24, .size = {0.6f, 0.9f}, .endSize = 0.2f});
  // clang-format on
  WearHat(AddHead(*RocketPlayer, ColorOf(seat_), {0, kShoulder + 0.45f}).At("Hat"), seat_);
  AudioSource& engine = RocketPlayer->Add<AudioSource>();
  engine.ClipName = "engines/jet";
  // The rocket is hidden at this point, so the engine is first heard when `RideRocket` shows it.
  engine.Loop = engine.PlayOnEnable = true;

  ShieldObject = Self().AddChild("ShieldObject", {0, 0.8f}).Sprite("board/shield").SetActive(false);
  ShieldObject->Add<BoardShieldScript>();

  Object& steps = Self().AddChild("HudSteps", {0, 2.6f}).SetOrder(Order::kLabels).SetActive(false);
  Object& disc =
      AddImage(AddPixelSpace(steps, "Pixels"), "Disc", {{}, Vec2(128)}, "ui/stick_knob", ColorOf(seat_)).Self();
  HudSteps = AddText(disc, "Count", {{0, 4}, Vec2(100)}, "0", {.size = 80});
}

void PieceLook::OnEnabled() {
  Play(kStop);
  GrowIn();
}

void PieceLook::OnFrame() {
  // The launcher and clips other than `kStop` hold the fidget timer where it is.
  if (!BodyPlayer->Anim().IsPlaying(kStop) || RocketLauncher->IsActiveSelf()) return;
  StaticTimer += Time::Delta();
  if (StaticTimer >= NeedStatickTimer) Play(RandomLook().Pick({"StaticAnimation1", "StaticAnimation2"}));
}

// Restarts the wait for a fidget too, so that none follows at once on a requested clip.
void PieceLook::Play(std::string_view clip) {
  BodyPlayer->Anim().Play(clip);
  StaticTimer = 0;
  NeedStatickTimer = NextFidget();
}

// Ends a walk and nothing else, so a punch or the remote pose is not cut short.
void PieceLook::Halt() {
  if (BodyPlayer->Anim().IsPlaying(kMove)) Play(kStop);
}

// Meant for each frame of a walk: the step timer advances by one frame per call. It plays the clip
// directly, so the fidget timer is not reset until `Halt`.
void PieceLook::Stride() {
  constexpr float kStepEvery = 0.25f;  // seconds
  BodyPlayer->Anim().Play(kMove);
  if ((StepTimer += Time::Delta()) < kStepEvery) return;
  StepTimer = 0;
  PlaySound(RandomLook().Pick({"fx/step1", "fx/step2"}));
  Effects::Dust(Self().Position());
}

void PieceLook::Face(Vec2 direction) {
  // Without a direction the piece keeps its last heading.
  if (Normalized(direction) == Vec2(0)) return;
  heading_ = Normalized(direction);
  BodyPlayer->Look(heading_);
  Aim(*RocketLauncher, heading_);
  Aim(RocketPlayer->At("Hull"), heading_);
}

void PieceLook::TurnTowards(Vec2 direction, float rate) {
  // Closes a share of the remaining angle: at rate 4, a frame of 0.05 s covers a fifth of it, so
  // the turn slows as it nears its goal.
  Face(Direction(LerpAngle(AngleOf(heading_), AngleOf(direction), rate * Time::Delta())));
}

void PieceLook::ShowSteps(int steps) {
  HudSteps->Set(steps);
  Tween::Punch(Self().At("HudSteps").SetActive(steps > 0), 0.35f);
}

void PieceLook::HoldLauncher(bool holds) {
  RocketLauncher->SetActive(holds);
  Play(holds ? kRemote : kStop);
  if (holds) Effects::Poof(RocketLauncher->Position());
}

void PieceLook::RideRocket(bool rides) {
  RocketPlayer->SetActive(rides);
  BodyPlayer->Self().SetActive(!rides);
  Effects::Poof(Self().Position() + Vec2(0, kShoulder), kWhite, 1.5f);
  PlaySound(rides ? "board/lift-off" : "board/landing");
}

void PieceLook::GrowIn() {
  // A `Vanish` still under way would go on shrinking and turning the piece, so its tweens end
  // before the reset.
  Tween::KillAll(Self());
  Tween::Scale(Self().SetLocalRotation(0).SetScale(0), 1, 0.35f).Eased(Ease::OutBack);
}

// Leaves the piece at scale 0 after one and a half turns, still active; `GrowIn` restores both
// scale and rotation.
void PieceLook::Vanish() {
  constexpr float kSeconds = 0.5f;
  Tween::Scale(Self(), 0, kSeconds).Eased(Ease::InBack);
  Tween::Rotate(Self(), 540, kSeconds).Eased(Ease::InQuad);
}

}  // namespace tumbrelin
