#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/minigame/show_ads.h"
#include "core/session/match.h"
#include "minigames/kit/round_result.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

/// What every round does: it seats the players (after the tutorial, the first time), counts down, lets them play, and
/// on `Finish` shows the result, writes the points and opens the end panel. A subclass decides when the round is over.
/// There is one in a scene, on the main camera, and `RoundKit` wires it.
///
/// A round without a clock could be held up for ever by seats that do not move on: a human who never drives, a fight
/// that nobody can win. Such a round gives its `Standings`, and it offers its end once they have stood still for
/// `kStandstill` seconds of play, or once every seat it still waits on is a human whose standing has not moved for
/// `kHeldUp` seconds. Taken, the offer places the seats by how they stand; until then the round's own rules go on.
class RoundController : public Component {
 public:
  static constexpr float kCountdownDelay = 0.5f;  // seconds from seating
  // Seconds from game over to the end panel of a quick game and of a series.
  static constexpr float kQuickPanelDelay = 2, kSeriesPanelDelay = 3;
  float StartDelay = 1.2f;                     // seconds from seating to play; set it in a constructor
  float SeriesPanelDelay = kSeriesPanelDelay;  // seconds; set it in a constructor
  bool KeepsControlsAtGameOver = false;
  bool PlaysWinSound = true;
  /// Seconds of play in which no standing moves before the round offers its end.
  static constexpr float kStandstill = 60;
  /// Seconds in which no human that the round waits on moves on, with no bot to wait on, before it offers its end.
  static constexpr float kHeldUp = 30;

  PerSeat<Ref<SeatPlayer>> Player;
  PerSeat<Ref<Object>> Buttons;                  ///< Each seat's stick or button; shown for humans.
  PerSeat<std::vector<Ref<Object>>> UIelements;  ///< Shown for the seats in play.
  PerSeat<Ref<Object>> WinObject;
  Ref<Object> TimerAnimation, GoalLine, PauseButton, GameOverPanel, GameOverTie, BGMusic;
  std::array<Ref<Object>, 2> EndGame;  ///< The end panels of a quick game and of a series.
  Ref<ShowAds> SA;
  Ref<Object> EndGameCanvas;  ///< The end-round offer, whose button calls `EndGameRound`.
  Ref<Object> TutorialPanel;  ///< Optional; shown until `TutorialKey` is set.
  IntKey TutorialKey;

  /// The scene's controller.
  template <class T = RoundController>
  static T& Current() {
    return Camera::Main()->Self().Require<T>();
  }

  const Lineup& Seating() const { return seating_; }
  /// The seats that began the round, in seat order.
  const std::vector<Seat>& ActivePlayers() const { return active_players_; }
  int SeatCount() const { return static_cast<int>(active_players_.size()); }
  /// Play is running.
  bool IsStart() const { return phase_ == Phase::Playing; }
  bool IsGameOver() const { return phase_ == Phase::Over; }

  void CloseTutorial();

  /// For a round that can stand still: each seat in play's standing in what decides the round, higher ahead. Its whole
  /// part is what the round has decided so far (laps and checkpoints, points, lives, being still in) and moves only
  /// when that does; a value that it has had before does not count as moving on. Its fraction, from 0 up to 1, only
  /// ranks seats that are level, as by the way left to the next checkpoint. None for a round that ends by itself, as a
  /// clock ends it.
  virtual std::optional<PerSeat<float>> Standings() const { return std::nullopt; }
  /// The seats that the round still waits on: by default all that began it.
  virtual std::vector<Seat> Contenders() const { return active_players_; }
  /// Shows the end-round offer, while play runs.
  void OfferEnd();
  /// The offer taken: ends the round now.
  void EndGameRound();

 protected:
  /// Ends the round. Only the first call counts.
  void Finish(const RoundResult& result);

  // A game's departures, in the order in which they are called.
  virtual void OnSeated() {}
  virtual void OnCountdown() {}
  virtual void OnPlayStarted() {}
  virtual void OnGameOver(const RoundResult&) {}
  /// Whether the result's points are written in this mode. A tie's zeros always are.
  virtual bool WritesPoints(MatchMode mode) const { return mode != MatchMode::Quick; }
  /// Leads on from game over: by default it opens the end panel of the mode, a little later.
  virtual void LeadOn(MatchMode mode);
  /// Ends the round for `EndGameRound`: by default by the standings, as scores.
  virtual void EndByOffer();

  void OnStart() final;

 private:
  enum class Phase { Waiting, Countdown, Playing, Over };

  void PreStart();
  void StartAnimation();
  void StartGame();
  void ShowResult(const RoundResult& result);

  Lineup seating_ = Lineup::Current();
  std::vector<Seat> active_players_ = seating_.SeatsInPlay();
  Phase phase_ = Phase::Waiting;
};

}  // namespace tumbrelin
