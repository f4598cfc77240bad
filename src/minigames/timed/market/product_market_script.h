#pragma once

#include <vector>

#include "core/minigame/object_poller.h"
#include "engine/engine.h"

namespace tumbrelin {

class ProductPointScript;

/// A product or a bomb from the pool. On a belt it rides along its up axis until it drops off the belt's end; on a
/// shelf it stands. A product shows one of its pictures at each hand-out and takes that picture's number as its name,
/// and the bots see it only once it has been out for a moment.
class ProductMarketScript : public Component, public IPolledObject {
 public:
  static constexpr int kSeenLayer = 11;   ///< Where the bots look.
  static constexpr float kUnseen = 1.5f;  ///< Seconds from a hand-out until they see it.

  float Speed = 0;  // units a second
  bool IsMoveDown = false;
  bool IsBomb = false;
  std::vector<std::string> MyImg;
  Ref<SpriteRenderer> MySprite, ShadowSprite;
  int RandomCount = 0;
  Ref<ProductPointScript> Place;  ///< The shelf that it stands on, if any.

  void OnObjectSpawn() override;
  void SetLayer() { Self().SetLayer(kSeenLayer); }
  /// Taken, burst or fallen off: back to the pool, and its shelf fills again in a while.
  void Remove();

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;

  Timer seen_;
};

}  // namespace tumbrelin
