#pragma once

#include "core/figure/figure.h"
#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// Gives a winner's figure what it wears or holds in this game.
using Costume = std::function<void(Figure&, Seat)>;

/// The result of a round, over the dimmed field. When it is shown it lines up the winners that are switched on.
class ResultPanel : public Component {
 public:
  PerSeat<Ref<Object>> WinObject;
  Ref<Object> GameOverTie;
  Ref<Object> Celebration;  ///< The title, rays and confetti of a win.
  /// What stands at the top of the screen, such as the scores: lifted over the dimmed field when the result is shown.
  std::vector<Ref<Object>> KeptInView;

 private:
  void OnEnabled() override;
};

/// A hidden "GameOverPanel", with a hidden display for each seat and the tie banner.
ResultPanel& AddResultPanel(Object& canvas, const Costume& costume);

}  // namespace tumbrelin
