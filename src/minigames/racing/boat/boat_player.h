#pragma once

#include "core/figure/figure.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

class BoatGameController;

/// A rowing boat: each press of its button is one stroke, and then it must wait a moment before the next. A bot
/// strokes at random intervals.
class BoatPlayer : public SeatPlayer {
 public:
  static constexpr float kStrokeGap = 0.51f;            // seconds between strokes, at least
  static constexpr float kFirstWait[] = {0.1f, 0.95f};  // seconds before a bot's first stroke
  static constexpr float kBotWait[] = {0.52f, 1.0f};    // seconds between a bot's strokes

  float Speed = 0;  ///< Units a second that a stroke adds.
  Ref<Object> FinishLine;
  Ref<BoatGameController> Controller;
  Ref<Figure> Rower;
  Ref<Animator> Anim;  ///< The oars', with "BoatPlayerAnimation".

  bool IsCanSwim = true;
  float ButtonTimer = 0;
  float MyDistance = 0;
  bool IfPlayerMove = false;  ///< A human has rowed at least once.

  void PressButton() override;
  void AIPlayerButton() { Stroke(); }

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnRoundOver(bool won) override;
  void Stroke();

  float AiTimer = 0;
  float AiNeedTimer = 0;
};

}  // namespace tumbrelin
