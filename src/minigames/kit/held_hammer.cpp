#include "minigames/kit/held_hammer.h"

namespace tumbrelin {
namespace {

// Angles are in degrees from the side that the figure faces; 90 is straight up.
constexpr float kHammerLength = 0.8f;  // units, from the grip to the middle of the head
constexpr float kHandlePicture = 86 / kPixelsPerUnit;
constexpr float kCarried = 72, kRaised = 128, kDrooping = -25, kTriumph = 88, kDragged = -78;
constexpr float kSettleRate = 14;       ///< The part of the way to a new pose that is closed in a second.
constexpr float kIntoTheField = 0.45f;  ///< The least upward part of a heading whose blow lands behind the figure.
// Seconds into the swing: raised by the first, down by the blow, held, and back by the last.
constexpr float kRaisedAt = 0.24f, kBlowAt = 0.33f, kHeldUntil = 0.55f, kBackAt = 0.8f;

float Blend(float from, float to, float part, Ease ease) { return from + (to - from) * Eased(ease, part); }

float RestingAngle(HeldHammer::Mood mood) {
  switch (mood) {
    case HeldHammer::Mood::Won:
      return kTriumph;
    case HeldHammer::Mood::Lost:
      return kDragged;
    case HeldHammer::Mood::Reeling:
      return kDrooping;
    case HeldHammer::Mood::Carried:
      break;
  }
  return kCarried;
}

}  // namespace

void HeldHammer::Follow(Vec2 heading, Vec2 strike, bool swinging, Mood ending, bool reeling) {
  Look->Look(heading);
  const bool over = ending != Mood::Carried;
  Pose(heading, strike, swinging, over ? ending : reeling ? Mood::Reeling : Mood::Carried);
}

HeldHammer& AddHeldHammer(Object& player, Figure& look) {
  Object& hammer = player.AddChild("Hammer").SetUpright();
  hammer.AddChild("Handle").Sprite("hammer/handle");
  hammer.AddChild("Head").Sprite("hammer/head");
  HeldHammer& held = hammer.Add<HeldHammer>();
  held.Look = look;
  return held;
}

void HeldHammer::Pose(Vec2 heading, Vec2 strike, bool swinging, Mood mood) {
  const Vec2 owner = Self().Parent()->Position();
  const float facing = Look->Joint("Facing").Scale().x < 0 ? -1.f : 1.f;
  const Vec2 mirror{facing, 1};
  const Vec2 grip = Look->Joint(Rig::kHand).Position() - owner;
  const Vec2 blow = (strike - owner - grip) * mirror;
  const float blowAngle = AngleOf(blow), blowLength = Length(blow);

  if (swinging) {
    const float t = swing_time_;
    float angle = kCarried, length = kHammerLength;
    if (t < kRaisedAt) {
      angle = Blend(kCarried, kRaised, t / kRaisedAt, Ease::OutQuad);
    } else if (t < kBlowAt) {
      const float part = (t - kRaisedAt) / (kBlowAt - kRaisedAt);
      angle = Blend(kRaised, blowAngle, part, Ease::InQuad);
      length = Blend(kHammerLength, blowLength, part, Ease::InQuad);
    } else if (t < kHeldUntil) {
      angle = blowAngle;
      length = blowLength;
    } else {
      const float part = std::min((t - kHeldUntil) / (kBackAt - kHeldUntil), 1.f);
      angle = Blend(blowAngle, kCarried, part, Ease::InOutSine);
      length = Blend(blowLength, kHammerLength, part, Ease::InOutSine);
    }
    pose_angle_ = angle;
    pose_length_ = length;
  } else {
    const float part = std::min(kSettleRate * Time::Delta(), 1.f);
    pose_angle_ += (RestingAngle(mood) - pose_angle_) * part;
    pose_length_ += (kHammerLength - pose_length_) * part;
  }

  // A blow into the field lands behind the figure, which would otherwise wear the head on its chest.
  const bool behind = swinging && heading.y > kIntoTheField;
  if (behind != behind_) Self().SetSiblingIndex(std::exchange(behind_, behind) ? -1 : 0);

  const Vec2 shaft = Direction(pose_angle_) * pose_length_ * mirror;
  const float turn = AngleOf(shaft);
  Self().At("Handle").SetLocalPosition(grip).SetLocalRotation(turn).SetScale({pose_length_ / kHandlePicture, 1});
  Self().At("Head").SetLocalPosition(grip + shaft).SetLocalRotation(turn);
}

}  // namespace tumbrelin
