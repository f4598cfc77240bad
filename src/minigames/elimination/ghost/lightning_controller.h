#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A storm over the scene: every few seconds thunder rolls and the sky flashes in one of its patterns of lightning.
class LightningController : public Component {
 public:
  Ref<Animator> Anim;  ///< Of the flash over the scene, with a clip of each pattern.
  std::vector<std::string> AnimationName{"Light1", "Light2", "Light3", "Light4"};
  float startWait{};  // seconds; set by the scene
  Vec2 SpawnWait{};   // seconds, least and most between two flashes
  float spawnWait = 0;

 private:
  void OnStart() override { StartRoutine(Storm()); }
  Routine Storm();
};

/// The shadow of a maze wall: it slides out to the lower left while the wall stands, and back under it just before
/// the wall sinks away, 4.98 s after it rose.
class ActivShadow : public Component {
 public:
  static constexpr float kLife = 4.98f, kShadowOff = 4.8f;   // seconds
  static constexpr float kStep = 0.04f, kFurthest = -0.25f;  // units, every `kTick`
  static constexpr float kTick = 0.015f;                     // seconds

  std::string Picture;
  bool IsStart = false;
  float OffsetCount = 0;
  float Timer = 0;

 private:
  void OnStart() override;
  void OnFrame() override;

  Ref<Object> shadow_;
};

}  // namespace tumbrelin
