#pragma once

#include <array>

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

/// Both levels of the bank: the street, where money is carried home across the traffic, and the vault, where gold is
/// stacked in bags in each seat's ring and snatched from the others'. The second shows a border over each empty
/// seat's side.
class BankgameController : public TimedScoreController {
 public:
  bool IsLevel2 = false;
  /// [1] stands in for an empty Yellow, and [0] with it for an empty Green too.
  std::array<Ref<Object>, 2> Borders;

 private:
  void OnSeated() override;
};

}  // namespace tumbrelin
