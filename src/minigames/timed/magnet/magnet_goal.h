#pragma once

#include "core/minigame/seat_painters.h"
#include "engine/engine.h"

namespace tumbrelin {

/// A seat's goal. Whatever piece goes in scores for that seat, whoever brought it: a ball and a gold ball gain, a bomb
/// costs.
class MagnetGoal : public Component {
 public:
  static constexpr int kBallPoints = 35, kGoldPoints = 50, kBombCost = 100;
  static constexpr float kShake = 0.25f;  // seconds

  Seat MyCount = Seat::Red;
  Ref<Animator> Anim;  ///< The goal's lamp.
  Ref<CandyTextColor> TextColor;
  Ref<Text> PopUpText;
  Ref<Object> PopUp;

  void SetGoal() { Scored(kBallPoints); }
  void SetGoldGoal() { Scored(kGoldPoints); }
  void SetBomb();

 private:
  void OnStart() override;
  void Scored(int points);
  void ShowPopUp(int points);
};

}  // namespace tumbrelin
