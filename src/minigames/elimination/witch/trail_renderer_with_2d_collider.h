#pragma once

#include "minigames/elimination/witch/circle_script.h"

namespace tumbrelin {

/// The trail of a flying witch. Every `StartTime` seconds under way its broom lays a new piece, which then stretches
/// after the broom until the next: so the trail is whole up to the broom, in a few long pieces rather than many dots.
class TrailRendererWith2DCollider : public Component {
 public:
  static constexpr float kFirstLife = 0.2f;    ///< Seconds that a piece stays whole, before any star.
  static constexpr float kStarLife = 0.65f;    ///< Seconds more for each star.
  static constexpr float kLayingSpeed = 0.2f;  ///< Units a second under which a witch lays nothing.

  // Set by the scene.
  Builder Echo;                 ///< One piece, with its collider, tag and layer.
  Ref<Object> Circletransform;  ///< Where pieces are laid: the end of the broom.
  float StartTime{};            ///< Seconds between two pieces.

  float TimeSpawns = 0;
  float MyTimer = kFirstLife;
  Ref<CircleScript> Prefabscript;  ///< The piece laid last.

  /// Every piece laid from now on stays whole longer.
  void AddStarPoints() { MyTimer += kStarLife; }

 private:
  void OnCreated() override { rb = Self().Require<Body>(); }
  void OnFrame() override;
  void Lay(Vec2 at);

  Ref<Body> rb;
};

}  // namespace tumbrelin
