#pragma once

#include "meta/board/steered_bonus.h"

namespace tumbrelin {

/// A bomb on wheels that drives along the road, and blows up at a tap or when its fuse has burnt down.
class BombCarScript : public SteeredBonus {
 public:
  using SteeredBonus::SteeredBonus;

 private:
  void OnCreated() override;
  void OnFrame() override;
  void Drive(Vec2 tilt);
  void Tick();
  void BlowUp();

  Ref<Object> picture_;
  Ref<AudioSource> CarEngine;
  float BonusTime = 6;  // seconds of fuse left
  float BombSoundTimer = 0;
  float pitch_ = 1.1f;
};

}  // namespace tumbrelin
