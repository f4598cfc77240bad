#pragma once

#include <optional>

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

/// The canyon round: the seats stay where they are, and the holder of the stick throws it to someone else by a press.
/// When its fuse burns out in someone's hands they are blown up, and a second later a new stick goes to someone left.
/// It has no offer to end the round and plays no win sound; after the round it leads on by itself.
class DesertLevel2Controller : public LastStandingController {
 public:
  static constexpr float kFuse = 10;          // seconds
  static constexpr float kNextStick = 1;      ///< Seconds after an explosion.
  static constexpr float kResetDelay = 0.1f;  ///< Seconds after an elimination until the targets are refreshed.
  static constexpr float kTickEvery = 0.3f;   // seconds
  static constexpr float kStartPitch = 1.1f, kTickPitchStep = 0.05f;

  float BombTimer = 0;
  float BombSoundTimer = 0;
  bool BombActivate = true;  ///< The last fuse has burnt out and its holder is gone; so it is before the first.
  std::optional<Seat> BombPlayerName;  ///< The last to catch the stick.
  bool IsCanDestroy = false;           ///< The stick is in someone's hands, not in the air.
  Builder CoinsPrefab;
  bool GetCoins = false;

  DesertLevel2Controller();

  /// Gives a new stick to someone left.
  void ActivateBomb();
  /// Blows up the holder, if the stick is in hand.
  void DestroyPlayer();
  void SetBombPlayerName(Seat seat) { BombPlayerName = seat; }
  /// Tells everyone left whom they can throw at.
  void ResetPlayerList();

 protected:
  void OnSeated() override { ResetPlayerList(); }
  void OnPlayStarted() override { ActivateBomb(); }
  void OnEliminated(Seat) override;
  void OnFrame() override;
  void OnGameOver(const RoundResult& result) override;
  void LeadOn(MatchMode mode) override;

 private:
  void BurnFuse();

  float tick_pitch_ = kStartPitch;
};

}  // namespace tumbrelin
