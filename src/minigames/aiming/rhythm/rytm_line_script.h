#pragma once

#include "engine/engine.h"

namespace tumbrelin {

class RytmPlayer;

/// One of the three lines across a seat's lane. A note that reaches it opens that window of the seat's.
class RytmLineScript : public Component {
 public:
  static constexpr int kEarly = 1, kNice = 2, kLate = 3;
  static constexpr int kBotChances = 11;       ///< A bot draws one of these at each line...
  static constexpr int kBotEarlyChances = 5;   ///< ...and presses at the early line on this many of them.
  static constexpr float kMissedAfter = 0.3f;  ///< Seconds past the late line until a human's window closes.

  int MyIndex = 0;
  Ref<RytmPlayer> Player;  ///< The seat whose lane it crosses.

 private:
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
