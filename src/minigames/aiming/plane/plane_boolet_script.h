#pragma once

#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// A pooled bullet. It flies straight along its right axis and stops at the first plane or cloud it meets; its tag is
/// the team of the seat that fired it. A big plane of another team scores that seat a point, one of its own team costs
/// it one; a seat's plane or a cloud only stops it.
class PlaneBooletScript : public Component {
 public:
  float ForcePower{};  // units a second
  /// How far from the middle of the sky it may fly before it is gone, where nothing is seen to meet it.
  Vec2 Reach{0};

 private:
  void ShowPoints(Seat seat, int points) const;
  void OnStep() override;
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
