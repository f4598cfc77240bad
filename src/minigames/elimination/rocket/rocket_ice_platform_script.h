#pragma once

#include "minigames/elimination/rocket/rocket_player.h"

namespace tumbrelin {

/// A plate of thin ice, which breaks when a rocket's hole lands on it and leaves open water where it was.
class RocketIcePlatformScript : public Component {
 public:
  static constexpr float kSettle = 0.15f;  // seconds, from the start and from the break

  // Set by the scene.
  Ref<Collider> ActiveCollider;
  Ref<Object> MyImage;
  Ref<Object> EmptyCollider;   ///< The open water.
  Ref<Object> ObstacleObject;  ///< What the bots' ways keep clear of once the ice is gone.
  Ref<Object> WayPoint;        ///< The bots' waypoint on it, which goes with it.
  std::vector<std::string> BreakSound;
  std::function<void(Vec2)> DestroyEffect;

  void RemoveICe();
  bool IsBroken() const { return broken_; }

 private:
  void OnStart() override;
  void OnTriggerEnter(const Contact& contact) override;

  bool broken_ = false;
};

/// Drowns what walks into the open water: a figure is out at once, and whatever fell in shrinks and is gone with a
/// splash a moment later.
class IceGameWaterSplash : public Component {
 public:
  static constexpr float kSinking = 0.15f;     // seconds
  static constexpr float kShrinkRate = 0.15f;  ///< Of the way to its last size, each frame.

  // Set by the scene.
  bool IsPlayer = false;
  Ref<RocketPlayer> RP;  ///< The figure's player, if it is one.
  std::function<void(Vec2)> WaterSplash;
  Vec2 NewScale{0.05f};

  bool IsTransform = false;

 private:
  void OnTriggerEnter(const Contact& contact) override;
  void OnFrame() override;
  void CreateWaterSplash();
};

/// Grows a thing in from nothing when it appears.
class BirdSizeScript : public Component {
 public:
  float NeedSize = 1;

 private:
  void OnCreated() override { Self().SetScale(0); }
  void OnFrame() override;
};

}  // namespace tumbrelin
