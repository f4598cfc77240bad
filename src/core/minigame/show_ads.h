#pragma once

#include "engine/objects/component.h"

namespace tumbrelin {

/// Opens and closes a round's books: it clears the round points at the start, and at game over adds the profile points,
/// saves, and shows an interstitial after every second round.
class ShowAds : public Component {
 public:
  /// Counts once in a scene, however often it is called.
  void ShowInter();
  void AddPoints();

 private:
  void OnStart() override;

  bool IsAdd = false;
};

}  // namespace tumbrelin
