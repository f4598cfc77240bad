#pragma once

#include "core/figure/figure.h"
#include "engine/engine.h"

namespace tumbrelin {

/// A hammer in a figure's hand, drawn as a handle and a head. It rests on the shoulder, droops while its owner reels,
/// and comes down on the point where a blow lands. Its owner poses it late in every frame, after the figure has turned.
class HeldHammer : public Component {
 public:
  enum class Mood { Carried, Reeling, Won, Lost };

  Ref<Figure> Look;

  /// The poses from now on follow a new swing.
  void BeginSwing() { swing_time_ = 0; }
  /// `strike` is where the blow lands; `swinging` says whether a swing is under way.
  void Pose(Vec2 heading, Vec2 strike, bool swinging, Mood mood);
  /// What an owner does late in every frame: turns the figure first, so that the hand is on the right side this frame,
  /// and poses the hammer in the round's `ending` once there is one, and otherwise carried or, while `reeling`,
  /// drooping.
  void Follow(Vec2 heading, Vec2 strike, bool swinging, Mood ending, bool reeling);

 private:
  void OnFrame() override { swing_time_ += Time::Delta(); }

  float swing_time_ = 0;                        // seconds since the swing began
  float pose_angle_ = 72, pose_length_ = 0.8f;  // of the picture, as `Pose` explains
  bool behind_ = false;
};

/// Puts a hammer in the hand of a player's figure.
HeldHammer& AddHeldHammer(Object& player, Figure& look);

}  // namespace tumbrelin
