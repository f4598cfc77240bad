/*
 * Builds the clips that figures play on the standings stage and registers them under numbered
 * names. `Steps` turns short lists of poses into looping curves, and each dance is a chain of such
 * lists over one length. `Teach` first adds the trophy and tears as hidden children of the figure,
 * then adds the clips, two of which switch those parts on.
 */
#include "meta/tournament/dances.h"

#include "core/figure/figure_clips.h"
#include "engine/engine.h"

namespace tumbrelin::Dances {
namespace {

using namespace Rig;
using Poses = std::initializer_list<float>;

// Clips find these parts by path, so the last name in each must match the child that `Teach` adds.
const std::string kTrophy = kHand + "/Trophy";
const std::string kTears = kHead + "/Tears";

/// A looping clip written as poses, spread evenly over its length.
class Steps {
 public:
  Steps(float seconds, Face face, Ease ease = Ease::InOutSine)
      : clip_(FigureClips::WithFace({}, seconds, face).Looping()), ease_(ease) {
    // A standing pose for a clip that doesn't set the legs itself, as `Robot` doesn't.
    Legs({-20}, {12}, {22}, {-16});
  }

  Steps& Turn(const std::string& joint, Poses degrees) { return Track(joint, Clip::Channel::Rotation, degrees); }
  Steps& Slide(const std::string& joint, Poses units) { return Track(joint, Clip::Channel::X, units); }
  Steps& Hop(Poses units) { return Track(kBody, Clip::Channel::Y, units); }
  Steps& Twirl(Poses widths) { return Track(kBody, Clip::Channel::ScaleX, widths); }
  Steps& Show(const std::string& part) { return Track(part, Clip::Channel::Active, {1}); }
  Steps& Arms(Poses back, Poses backForearm, Poses front, Poses frontForearm) {
    return Turn(kBackArm, back)
        .Turn(kBackForearm, backForearm)
        .Turn(kFrontArm, front)
        .Turn(kFrontForearm, frontForearm);
  }
  Steps& Legs(Poses back, Poses backShin, Poses front, Poses frontShin) {
    return Turn(kBackLeg, back).Turn(kBackShin, backShin).Turn(kFrontLeg, front).Turn(kFrontShin, frontShin);
  }

  operator Clip() const { return clip_; }

 private:
  // Spreads the poses evenly, then repeats the first at the end so that the loop closes without a
  // jump. Two poses {9, -9} over 0.9 seconds give 9 at 0, -9 at 0.45 and 9 at 0.9. A single pose
  // gives two equal keys, which hold the joint still. The list must not be empty, since its first
  // pose is read.
  Steps& Track(const std::string& path, Clip::Channel channel, Poses poses) {
    Curve curve;
    // The curve's size before the push serves as the index of the pose.
    for (float pose : poses) curve.push_back({clip_.length * curve.size() / poses.size(), pose, ease_});
    curve.push_back({clip_.length, *poses.begin(), ease_});
    clip_.With(path, channel, std::move(curve));
    return *this;
  }

  Clip clip_;
  Ease ease_;
};

Clip Disco() {
  return Steps(0.9f, Face::Joy, Ease::OutCubic)
      .Arms({-60}, {95}, {128, 20}, {5, -55})
      .Legs({-10, -40}, {0, 40}, {42, 12}, {-40, 0})
      .Slide(kHips, {0.05f, -0.05f})
      .Turn(kHips, {9, -9})
      .Turn(kHead, {10, -10});
}

Clip ArmSwing() {
  return Steps(0.5f, Face::Fierce)
      .Arms({-75, 45}, {-10, 10}, {-45, 75}, {-10, 10})
      .Legs({-38, -4}, {12}, {4, 38}, {-12})
      .Slide(kHips, {0.1f, -0.1f})
      .Turn(kHips, {12, -12})
      .Turn(kHead, {-12, 12});
}

Clip JumpingJacks() {
  return Steps(0.7f, Face::Joy)
      .Arms({-22, -120}, {0, -25}, {22, 120}, {0, 25})
      .Legs({-5, -48}, {0}, {5, 48}, {0})
      .Hop({0, 0.2f, -0.1f, 0.2f});
}

Clip Pirouette() {
  return Steps(1.5f, Face::Joy)
      .Arms({-95, -110}, {-15, -45}, {95, 110}, {15, 45})
      .Legs({-85}, {100}, {0}, {0})
      .Twirl({1, -1, 1, -1, 1, 1})
      .Hop({0.03f, 0.08f, 0.08f, 0.08f, 0, 0.3f});
}

// Eight widths give a key every 0.2 seconds, and equal neighbours hold still: the figure faces one
// way until 0.6, has flipped by 0.8, and flips back between 1.4 and 1.6.
Clip Robot() {
  return Steps(1.6f, Face::Fierce, Ease::OutExpo)
      .Arms({-90, -90, -30, -90}, {90, -75, 90, 90}, {90, 90, 90, 25}, {75, -90, 0, 90})
      .Turn(kHips, {0, 0, -22, 14})
      .Turn(kHead, {12, -12, 0, -16})
      .Twirl({1, 1, 1, 1, -1, -1, -1, -1});
}

Clip HighKicks() {
  return Steps(1.1f, Face::Joy)
      .Arms({-70, -110}, {90, -20}, {110, 70}, {20, -90})
      .Legs({-8, 0, -8, -105}, {10, 0, 10, 0}, {8, 105, 8, 0}, {-10, 0, -10, 0})
      .Turn(kHips, {0, 14, 0, -14})
      .Hop({-0.02f, 0.14f, -0.02f, 0.14f});
}

Clip Backflip() {
  constexpr float kLength = 1.3f;
  const Clip jump = Steps(kLength, Face::Joy)
                        .Arms({-50, -20, -120, -60, -60, -115}, {0}, {50, 20, 120, 60, 60, 115}, {0})
                        .Legs({-20, -50, 50, 70, -50, -20}, {12, 60, -90, -100, 60, 12}, {22, 55, 80, 90, 55, 22},
                              {-16, -65, -100, -110, -65, -16})
                        .Hop({0, -0.1f, 0.75f, 0.75f, -0.1f, 0});
  // The somersault is keyed by hand, because `Turn` would end on its first pose and unwind the
  // spin. Here 360 looks the same as 0, so the loop restarts unseen. The turn from 0.25 to 0.85
  // seconds spans the leap, whose crouches fall at about 0.22 and 0.87.
  return Clip(jump).Rotation(kHips, {{0.25f, 0}, {0.85f, 360}});
}

// The legs repeat their two poses three times while the body slides across and back once, so there
// are three strides to a loop.
Clip Glide() {
  return Steps(2, Face::Smile, Ease::Linear)
      .Arms({-45}, {60}, {100}, {75})
      .Legs({-35, 20, -35, 20, -35, 20}, {0, -60, 0, -60, 0, -60}, {30, -30, 30, -30, 30, -30},
            {-65, 0, -65, 0, -65, 0})
      .Slide(kBody, {0.28f, -0.28f})
      .Turn(kHips, {-10})
      .Turn(kHead, {-6, 6, -6, 6, -6, 6});
}

Clip Chicken() {
  return Steps(0.8f, Face::Shock)
      .Arms({-45, -105, -45, -105, -45, -105}, {125}, {45, 105, 45, 105, 45, 105}, {-125})
      .Legs({-55, -25}, {75, 25}, {55, 25}, {-75, -25})
      .Hop({-0.09f, 0})
      .Slide(kHead, {0.09f, -0.04f, 0.09f, -0.04f})
      .Turn(kHips, {-14, 2});
}

// The shins take turns: at 0 seconds the back one is folded at 115 and the front one straight, and
// at 0.4 they have changed over, both times at the bottom of the hop.
Clip SquatKicks() {
  return Steps(0.8f, Face::Joy)
      .Arms({-92}, {-8, 15}, {92}, {15, -8})
      .Legs({-70, -45, -88, -45}, {115, 70, 0, 70}, {88, 45, 70, 45}, {0, -70, -115, -70})
      .Hop({-0.16f, 0.02f, -0.16f, 0.02f})
      .Turn(kHead, {8, -8});
}

Clip Sob() {
  return Steps(0.36f, Face::Sad)
      .Arms({-85, -95}, {-105}, {85, 95}, {105})
      .Legs({-8}, {-6}, {10}, {4})
      .Hop({0, -0.025f})
      .Turn(kHead, {10, 15})
      .Show(kTears);
}

Clip SitDown() {
  return Steps(2.2f, Face::Sad)
      .Arms({-40}, {10}, {35, 45}, {25, 10})
      .Legs({-80}, {0, -14}, {82}, {14, 0})
      .Hop({-0.32f})
      .Turn(kHips, {-4, -12})
      .Turn(kHead, {-10, -22});
}

}  // namespace

void Teach(Figure& figure) {
  Object& trophy = figure.Joint(kHand).AddChild("Trophy").SetUpright().SetActive(false).SetOrder(Order::kEffects);
  trophy.AddChild("Cup", {0.12f, 0.26f}).Sprite("ui/trophy").SetScale(0.42f).SetLocalRotation(-12);
  // clang-format off
  figure.Joint(kHead).AddChild("Tears", {0.1f, 0.3f}).SetActive(false).With<Particles>(ParticleStyle{
      .picture = "fx/drop", .colors = {Color::Hex(0x8fe3ff)}, .rate = 14, .life = {0.5f}, .speed = {1, 1.6f},
      .spread = 150, .size = {0.2f, 0.3f}, .gravity = {0, -6}});
  // clang-format on

  Animator& animator = figure.Anim();
  // A clip's number is its place in the list. The standings draw numbers up to `kCount` and
  // `kSadCount`, so the lists must keep 10 and 3 entries, or a draw could name a clip that was not
  // added here. The first sad clip is also the one that losers play at the crowning.
  int number = 0;
  for (auto dance :
       {Disco, ArmSwing, JumpingJacks, Pirouette, Robot, HighKicks, Backflip, Glide, Chicken, SquatKicks}) {
    animator.Add(dance().Named(Name(++number)));
  }
  number = 0;
  for (auto sad : {FigureClips::Sulk, Sob, SitDown}) animator.Add(sad().Named(SadName(++number)));
  animator.Add(FigureClips::Cheer().Named(kWinner).Active(kTrophy, Hold(1)));
}

}  // namespace tumbrelin::Dances
