#pragma once

#include <array>

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

/// Forty seconds round a mystery box. It spins with the buttons closed, then stops and shows a prize for a moment: the
/// first seat whose hand strikes its button while the prize shows takes it. Scores can go below zero.
class BoxGameController : public TimedScoreController {
 public:
  static constexpr int kPrizes = 5;
  static constexpr std::array<int, kPrizes> kPoints{1, 2, 3, 5, -5};  ///< The last is the bomb.

  // Seconds, each drawn afresh from its bounds.
  float SpinLeast = 0, SpinMost = 0;  ///< How long the box spins.
  float ShowLeast = 0, ShowMost = 0;  ///< How long a prize shows.
  float LightsTime = 0;               ///< How long the taker's light stays on.

  Ref<Animator> Anim;  ///< The box's, with "SpinBoxAnimation" and "MisteryBoxAnimation".
  Ref<AudioSource> BoxSource;
  std::array<Ref<Object>, kPrizes> Img;
  PerSeat<Ref<Object>> BoxLight;
  Ref<Text> PrizeLabel;  ///< What the prize is worth, under it.

  /// Closed; true until the first prize shows, while it spins, and once a prize is taken.
  bool PressButton = true;
  float AnimationTime = 0;
  float WaitTimer = 0;
  bool CheckBox = false;  ///< A prize shows.
  int BlockCount = 0;
  bool IsBomb = false;
  Seat PressCount = Seat::Red;  ///< Who struck the button last.

  /// Closes the buttons and spins the box.
  void PlayAnimation();
  /// The seat in `PressCount` takes the prize, if the buttons are open.
  void BoxButton();

 private:
  void OnPlayStarted() override { PlayAnimation(); }
  void OnFrame() override;
  void ShowPrize();
  void BoxPlay();
};

}  // namespace tumbrelin
