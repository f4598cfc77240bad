#pragma once

#include "core/session/seat.h"
#include "engine/render/text.h"

namespace tumbrelin {

/// The name of a seat's winner display: "PlayerWin", "PlayerWin2" and so on.
std::string WinDisplayName(Seat seat);

/// Credits a win to the seat that its object is named for, whenever that object is shown.
class SetPlayerScore : public Component {
  void OnEnabled() override;
};

/// A small gift of coins whenever its object is shown. It does not count as earned.
class SetCoinsInGame : public Component {
 public:
  Ref<Text> CoinsText;
  int MinValue = 10, MaxValue = 25;  // the latter excluded
  int CoinsValue = 0;

 private:
  void OnEnabled() override;
};

}  // namespace tumbrelin
