#include "minigames/elimination/snowball/snow_ball_script.h"

#include "minigames/elimination/snowball/snowball_player.h"
#include "minigames/elimination/snowball/snowball_tags.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_controller.h"

namespace tumbrelin {
namespace {

constexpr float kRollRate = 540;  // degrees a second of the picture, at flight speed
const Color kSnow = Color::Hex(0xf4fbff);

}  // namespace

void SnowBallScript::OnStart() {
  Self().DestroyAfter(kLongest);
  PlaySound("snowball/throw", 0.6f, RandomLook().Float(0.9f, 1.1f));
}

void SnowBallScript::OnFrame() {
  Self().Move(Self().Right() * ForcePower * Time::Delta());
  if (Picture) Picture->Rotate(-kRollRate * Time::Delta());
  if (IsGrounded) Self().SetScale(std::max(Self().Scale().x - NewScale, 0.f));
}

void SnowBallScript::OnTriggerEnter(const Contact& contact) {
  Object& other = *contact.other;
  // A ball that meets another breaks even when the other has broken first.
  if (IsGrounded || Self().IsDoomed()) return;
  if (other.HasTag(kPlayerTag)) {
    if (other.IsDoomed()) return;
    auto* player = SeatPlayer::Of<SnowBallPlayer>(contact);
    if (!player || &contact.otherCollider->Self() != &player->Self() || other.Name() == Self().Name()) return;
    // Once the round is over a ball only breaks: it cannot put out the winner.
    if (!RoundController::Current().IsGameOver()) player->Struck(Self().Position(), JumpPower);
    Break();
  } else if (other.HasTag(SnowBallTags::kGround)) {
    Effects::Poof(Self().Position(), kSnow, 0.6f * Self().Scale().x);
    PlaySound("fx/splash", 0.35f, 1.4f);
    Self().Require<Collider>().SetEnabled(false);
    ForcePower *= kSlideFaster;
    IsGrounded = true;
    Self().DestroyAfter(kSinkTime);
  } else if (other.HasTag(SnowBallTags::kBall)) {
    Break();
  }
}

void SnowBallScript::Break() {
  const Vec2 at = Self().Position();
  Effects::Poof(at, kSnow, Self().Scale().x);
  Effects::Shards(at, {kSnow, Color::Hex(0xcfe6ff)});
  PlaySound(RandomLook().Pick({"snowball/splat1", "snowball/splat2"}), 0.8f);
  Self().Destroy();
}

}  // namespace tumbrelin
