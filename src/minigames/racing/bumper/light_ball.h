#pragma once

#include "minigames/racing/bumper/bouncing_ball.h"

namespace tumbrelin {

/// A glowing ball of bumper light. It is white and nobody's when launched; a bumper that touches it makes it its own
/// and gives it its colour and glow. In another seat's goal it wins its owner a point, in the owner's own it costs one.
class LightBall : public BouncingBall {
 public:
  float Kick = 0;                            ///< What a bumper multiplies its speed by.
  Ref<SpriteRenderer> MySprite;              ///< The ball itself.
  std::vector<Ref<SpriteRenderer>> Sprites;  ///< Its glow, shown while it has an owner.
  Seat PlayerKey = Seat::Red;  ///< The owner's seat, whose colour it wears; its owner is its object's name.

  void OnObjectSpawn() override;
  /// Wears the colour of `PlayerKey`; nothing once it is in a goal.
  void GetColor();
  /// The seat whose bumper touched it last.
  std::optional<Seat> Owner() const { return SeatNamed(Self().Name()); }

 private:
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
