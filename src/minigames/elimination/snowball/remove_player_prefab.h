#pragma once

#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// The figure of a player that has been pushed off the ice: it flies on the way the blow sent it, shrinking into the
/// water.
class RemovePlayerPrefab : public Component {
 public:
  static constexpr float kLife = 2;  // seconds

  float ForcePower = 0;     ///< The blow's push; negative, so it goes backwards.
  float NewScale = 0.001f;  ///< Lost in each frame.
  std::string FallingSound = "snowball/fall";

 private:
  void OnStart() override;
  void OnFrame() override;
};

/// The figure itself, in the seat's colour and hat.
void BuildFallingFigure(Object& figure, Seat seat);

}  // namespace tumbrelin
