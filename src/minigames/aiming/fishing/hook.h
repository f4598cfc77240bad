#pragma once

#include "minigames/aiming/fishing/fishing_player.h"

namespace tumbrelin {

/// The hook of a rod. A jellyfish that its trigger meets stings the rod; touching another seat's boat brings it home.
class MyHookScript : public Component {
 public:
  static constexpr int kAchievement = 38, kStings = 5;

  Ref<FishingPlayer> Rod;
  Ref<Animator> Anim;  ///< With "HiJellyAnimation".
  int JellyHitCount = 0;

 private:
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
