/*
 * Defines the figure's clips as curves on the Rig's joints and gathers them in a list that
 * Figure::OnAttached adds to its animator. A limb hangs at 0 and is level at 90, in front if
 * positive and behind if negative. The trunk and the head stand up from their joints, so for them
 * a negative angle leans forward. Angles add up along the chain: an arm at 52 with its forearm at
 * -22 leaves the forearm at 30.
 */
#include "core/figure/figure_clips.h"

namespace tumbrelin::FigureClips {

using namespace Rig;

// A face stays until another is set, so the clips here name their own; otherwise Idle after Blow
// would keep the fierce one. The clip must play on an object that has a Figure.
Clip WithFace(std::string name, float seconds, Face face) {
  return Clip(std::move(name), seconds).At(0, [face](Object& figure) { figure.Require<Figure>().SetFace(face); });
}

Clip Idle() {
  // The swings take the clip's length as their period, so that the end of the loop meets its
  // start.
  constexpr float kBreath = 1.4f;
  return WithFace(kIdle, kBreath, Face::Smile)
      .Looping()
      .ScaleY(kBody, Swing(1, 0.96f, kBreath))
      .ScaleX(kBody, Swing(1, 1.02f, kBreath))
      .Rotation(kHead, Swing(-2, 3, kBreath))
      .Rotation(kBackLeg, Hold(-20))
      .Rotation(kBackShin, Hold(12))
      .Rotation(kFrontLeg, Hold(22))
      .Rotation(kFrontShin, Hold(-16))
      .Rotation(kBackArm, Swing(-52, -60, kBreath))
      .Rotation(kBackForearm, Hold(28))
      .Rotation(kFrontArm, Swing(52, 60, kBreath))
      .Rotation(kFrontForearm, Hold(-22));
}

Clip Run() {
  constexpr float kStride = 0.5f, kQuarter = kStride / 4;
  // The last key repeats the first to close the loop. The shins go through the same four values
  // half a stride apart: -45 comes at 0 in front and at 0.25 s behind.
  const auto beats = [](float a, float b, float c, float d) {
    return Curve{{0, a}, {kQuarter, b}, {2 * kQuarter, c}, {3 * kQuarter, d}, {kStride, a}};
  };
  return WithFace(kRun, kStride, Face::Smile)
      .Looping()
      .Y(kBody, beats(0.05f, -0.03f, 0.05f, -0.03f))
      .Rotation(kHips, Hold(-9))
      .Rotation(kHead, beats(7, 2, 7, 2))
      .Rotation(kFrontLeg, Swing(72, -42, kStride))
      .Rotation(kFrontShin, beats(-45, -15, -55, -105))
      .Rotation(kBackLeg, Swing(-42, 72, kStride))
      .Rotation(kBackShin, beats(-55, -105, -45, -15))
      .Rotation(kFrontArm, Swing(25, 85, kStride))
      .Rotation(kFrontForearm, Hold(70))
      .Rotation(kBackArm, Swing(-40, -95, kStride))
      .Rotation(kBackForearm, Hold(65));
}

// Keeps Run's legs, head and bob, but holds the arms still, raised above level at 108 and -108,
// and leans the trunk less.
Clip Carry() {
  return Run()
      .Named(kCarry)
      .Rotation(kHips, Hold(-3))
      .Rotation(kFrontArm, Hold(108))
      .Rotation(kFrontForearm, Hold(50))
      .Rotation(kBackArm, Hold(-108))
      .Rotation(kBackForearm, Hold(-50));
}

Clip Blow() {
  // Raised by 0.24 s, struck 0.09 s later, held until 0.55 s and back at rest by 0.8 s, the clip's
  // length. The thighs rest at -20 and 22 as in Idle, which follows, so they do not jump.
  const auto blow = [](float rest, float raised, float struck) {
    return Curve{
        {0, rest}, {0.24f, raised, Ease::OutQuad}, {0.33f, struck, Ease::InQuad}, {0.55f, struck}, {0.8f, rest}};
  };
  return WithFace(kSwing, 0.8f, Face::Fierce)
      .Then(kIdle)
      .ScaleY(kBody, blow(1, 1.1f, 0.88f))
      .Rotation(kHips, blow(0, 16, -22))
      .Rotation(kBackLeg, blow(-20, -35, -20))
      .Rotation(kFrontLeg, blow(22, 15, 65))
      .Rotation(kFrontShin, blow(-16, -16, -45))
      .Rotation(kFrontArm, blow(55, 135, 95))
      .Rotation(kFrontForearm, blow(0, 45, 0))
      .Rotation(kBackArm, blow(-55, -40, -95))
      .Rotation(kBackForearm, Hold(35));
}

Clip Dizzy() {
  // The head turns against the body, 16 when that is at -9, so it ends up 7 from upright.
  constexpr float kSway = 0.8f;
  return WithFace(kDizzy, kSway, Face::Dizzy)
      .Looping()
      .Y(kHips, Hold(-0.04f))
      .Rotation(kBody, Swing(-9, 9, kSway))
      .Rotation(kHead, Swing(16, -16, kSway))
      .Rotation(kBackLeg, Hold(-38))
      .Rotation(kBackShin, Hold(42))
      .Rotation(kFrontLeg, Hold(38))
      .Rotation(kFrontShin, Hold(-42))
      .Rotation(kBackArm, Swing(-30, -75, kSway))
      .Rotation(kFrontArm, Swing(75, 30, kSway));
}

Clip Tumble() {
  constexpr float kFall = 0.55f;
  // Neither loops nor names a next clip. The body turns 84 backwards about the feet, which slide
  // 0.7 forward, so the fallen figure, a unit and a half long, lies across its own place.
  const auto flung = [](float high, float down) { return Curve{{0, 0}, {0.2f, high}, {kFall, down, Ease::OutBounce}}; };
  return WithFace(kTumble, kFall, Face::Dizzy)
      .X(kBody, flung(0.3f, 0.7f))
      .Y(kBody, flung(0.6f, 0.2f))
      .Rotation(kBody, flung(60, 84))
      .Rotation(kBackLeg, flung(40, -15))
      .Rotation(kFrontLeg, flung(85, 50))
      .Rotation(kFrontShin, flung(-10, -60))
      .Rotation(kBackArm, flung(-120, -50))
      .Rotation(kFrontArm, flung(120, 70));
}

Clip Flail() {
  constexpr float kKick = 0.22f;
  return WithFace(kFlail, kKick, Face::Shock)
      .Looping()
      .Rotation(kBackLeg, Swing(-55, -10, kKick))
      .Rotation(kFrontLeg, Swing(10, 60, kKick))
      .Rotation(kFrontShin, Hold(-35))
      .Rotation(kBackArm, Swing(-125, -80, kKick))
      .Rotation(kBackForearm, Hold(-30))
      .Rotation(kFrontArm, Swing(80, 125, kKick))
      .Rotation(kFrontForearm, Hold(30));
}

Clip Cheer() {
  constexpr float kHop = 0.62f;
  // Up by 0.28 s and down by 0.52 s, then 0.1 s in the crouch before the next hop. There a thigh
  // at 52 with its shin at -55 keeps the shin nearly upright.
  const auto hop = [](float crouched, float high) {
    return Curve{{0, crouched}, {0.28f, high, Ease::OutQuad}, {0.52f, crouched, Ease::InQuad}, {kHop, crouched}};
  };
  return WithFace(kCheer, kHop, Face::Joy)
      .Looping()
      .Y(kBody, hop(-0.06f, 0.24f))
      .ScaleY(kBody, hop(0.94f, 1.05f))
      .ScaleX(kBody, hop(1.05f, 0.97f))
      .Rotation(kHead, hop(-4, 7))
      .Rotation(kBackLeg, hop(-52, -26))
      .Rotation(kBackShin, hop(55, -8))
      .Rotation(kFrontLeg, hop(52, 26))
      .Rotation(kFrontShin, hop(-55, 8))
      .Rotation(kBackArm, hop(-82, -108))
      .Rotation(kBackForearm, hop(-60, -24))
      .Rotation(kFrontArm, hop(82, 108))
      .Rotation(kFrontForearm, hop(60, 24));
}

Clip Sulk() {
  // The hips and the head sink together: at the lowest the head leans 12 + 20 = 32 forward.
  constexpr float kSigh = 2;
  return WithFace(kSulk, kSigh, Face::Sad)
      .Looping()
      .ScaleY(kBody, Swing(0.97f, 0.92f, kSigh))
      .Rotation(kHips, Swing(-7, -12, kSigh))
      .Rotation(kHead, Swing(-10, -20, kSigh))
      .Rotation(kBackLeg, Hold(-6))
      .Rotation(kFrontLeg, Hold(26))
      .Rotation(kFrontShin, Hold(-14))
      .Rotation(kBackArm, Hold(-24))
      .Rotation(kBackForearm, Hold(20))
      .Rotation(kFrontArm, Swing(42, 46, kSigh))
      .Rotation(kFrontForearm, Hold(-24));
}

const std::vector<Clip>& All() {
  // Built on the first call and shared by later ones. A new clip has to be listed here for
  // Figure::OnAttached to add it.
  static const std::vector<Clip> clips{Idle(), Run(), Carry(), Blow(), Dizzy(), Tumble(), Flail(), Cheer(), Sulk()};
  return clips;
}

}  // namespace tumbrelin::FigureClips
