#pragma once

#include "core/minigame/object_poller.h"
#include "core/minigame/seat_painters.h"

namespace tumbrelin {

/// The "+1" or "-1" that rises over a knight who pops a balloon, in the knight's colour, and fades. Its object is one
/// of the pool "Text".
class KnightsText : public Component, public IPolledObject {
 public:
  static constexpr float kRise = 0.9f;   // units
  static constexpr float kLife = 0.85f;  // seconds

  Ref<Text> MyText;
  Ref<CandyTextColor> TextColor;

  void Show(std::string text, Seat seat);
  void OnObjectSpawn() override;
};

}  // namespace tumbrelin
