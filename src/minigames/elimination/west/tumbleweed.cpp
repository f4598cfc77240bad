/*
 * Drifts a tumbleweed sideways at a varied speed, adds hops to its resting height and, past Reach,
 * starts it again at the opposite edge.
 */
#include "minigames/elimination/west/tumbleweed.h"

#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kHopHeight = 0.35f;  // units
constexpr float kHopSeconds = 0.45f;
constexpr float kRollPerUnit = 95;  // degrees

}  // namespace

void Tumbleweed::OnStart() {
  base_y_ = Self().LocalPosition().y;
  speed_ = Speed * RandomLook().Float(0.8f, 1.2f);
  hop_timer_ = RandomLook().Float(0, HopEvery);
}

void Tumbleweed::OnFrame() {
  Object& self = Self();
  Vec2 place = self.LocalPosition() + Vec2(speed_ * Time::Delta(), 0);
  if (std::abs(place.x) > Reach) {
    place.x = -std::copysign(Reach, speed_);
    speed_ = Speed * RandomLook().Float(0.8f, 1.2f);
  }
  hop_timer_ += Time::Delta();
  // With HopEvery at 1.6 the timer restarts between -0.48 and 0.48, so the gaps between hops
  // differ.
  if (hop_timer_ > HopEvery) hop_timer_ = RandomLook().Float(-0.3f, 0.3f) * HopEvery;
  const float hop = hop_timer_ > 0 && hop_timer_ < kHopSeconds ? std::sin(hop_timer_ / kHopSeconds * kPi) : 0;
  place.y = base_y_ + hop * kHopHeight;
  self.SetLocalPosition(place);
  // Rolling to the right is clockwise, hence the minus: 2.2 units a second turn it by 209 degrees
  // a second.
  self.At("Weed").Rotate(-speed_ * kRollPerUnit * Time::Delta());
}

}  // namespace tumbrelin
