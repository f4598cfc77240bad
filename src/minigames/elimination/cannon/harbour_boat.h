#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A boat that crosses the harbour along a lane, waits out of sight, and comes back the other way. It takes the balls
/// that meet it.
class HarbourBoat : public Component {
 public:
  Vec2 Lane{1, 0};          ///< The way it first sails.
  float Speed = 0;          // units a second
  float Reach = 0;          // units from the middle at which it turns
  float Pause[2] = {0, 0};  // seconds, the bounds of its wait out of sight
  Vec2 HalfSize{0};         ///< Of what takes the balls, in units.

  /// Where it will be in so many seconds, if it does not turn about before.
  Vec2 PlaceIn(float seconds) const;

 private:
  void OnStart() override;
  void OnFrame() override;
  void TurnAbout();

  float waiting_ = 0;
};

}  // namespace tumbrelin
