#pragma once

#include "minigames/elimination/rocket/box_spawner.h"

namespace tumbrelin {

/// A box on its spawn point. Struck by a rocket, a figure or a mummy, a plain box or a nitro goes at once and a TNT
/// lights its fuse; a blast takes any of them at once.
class BoxScript : public Component {
 public:
  static constexpr float kFuse = 2.9f;  // seconds
  inline static const std::string kFuseClip = "TNTanimation";

  // Set by the scene.
  bool IsTNT = false;
  bool Bursts = false;  ///< It goes with a blast.
  /// Where it goes: splinters, or a blast of its own.
  std::function<void(Vec2)> DestroyEffect;
  Ref<Animator> Anim;

  // Set by the spawner.
  int PointName = 0;
  Ref<BoxSpawner> Spawner;

  int RandomRotation = 4;

  void RemoveMushroom();
  void DestroyBox();
  bool IsLit() const { return lit_; }

 private:
  void OnStart() override;
  void OnTriggerEnter(const Contact& contact) override;

  bool lit_ = false;
  bool gone_ = false;
};

}  // namespace tumbrelin
