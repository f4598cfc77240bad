#pragma once

#include "engine/render/text.h"

namespace tumbrelin {

/// Cycles its object's text through a list, from the first whenever it is enabled: a "Loading" with growing dots.
class TextCounter : public Component {
 public:
  std::vector<std::string> Texts;
  float Delay = 0;    // seconds of game time
  bool Stop = false;  ///< Ends the cycle at its next step. Cleared whenever the counter is enabled.

 private:
  void OnEnabled() override;
  Routine Cycle();
};

}  // namespace tumbrelin
