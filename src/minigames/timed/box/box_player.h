#pragma once

#include "core/figure/figure.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

class BoxGameController;

/// A seat at the mystery box: it punches its big button, a human by its on-screen button and a bot when its own delay
/// is up. A punch at a closed button, or three quick ones in a row, leaves it dizzy for a while.
class Boxplayer : public SeatPlayer {
 public:
  static constexpr float kLeastGap = 0.15f;  ///< Seconds between punches, at least.
  static constexpr float kQuickGap = 1;      ///< Seconds of open buttons within which a punch follows quickly.
  static constexpr int kQuickPunches = 3;    ///< In a row, that make it dizzy.

  // Seconds.
  float DizzyTime = 0;
  float ButtonBack = 0;           ///< Until the struck button is up again.
  float HandBack = 0;             ///< Until the hand can strike again.
  float AiLeast = 0, AiMost = 0;  ///< The bounds of a bot's delay before a punch.
  float AiFirstMost = 0;          ///< The upper bound of the delay it starts with.
  float AiRestless = 0;  ///< A bot whose delay is longer keeps counting while the box spins, and may punch it closed.

  int MyCount = 0;  ///< Its seat's index.
  Ref<BoxGameController> Controller;
  Ref<Object> ButtonObject;
  Vec2 Transform1{0}, Transform2{0};  ///< The button's local places at rest and pressed.
  Ref<Object> Dizzy;
  Ref<Collider> HandCollider;
  Ref<Figure> Look;

  void PressButton() override;
  /// A bot's punch.
  void AiButton();

  bool IsDizzy() const { return dizzy_.IsPending(); }
  int PunchCount() const { return PunchCount_; }
  float Delay() const { return RandomCount; }

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnRoundOver(bool won) override;

  /// It may punch: not dizzy, and the round not over.
  bool CanAct() const { return !IsDizzy() && !round_over_; }
  void Punch();
  void GetDizzy();
  void MoveOn();
  void StrikeButton();

  Timer dizzy_;
  bool round_over_ = false;
  float Timer_ = kLeastGap;  ///< Since the last punch: it may punch at once.
  float WaitTimer = 0;       ///< Since the last punch, counted while the buttons are open.
  int PunchCount_ = 0;
  float AiTimer = 0;
  float RandomCount = 0;
  bool AiRandom = false;
};

}  // namespace tumbrelin
