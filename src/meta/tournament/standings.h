#pragma once

#include <vector>

#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// A seat's place on the stage.
struct SeatStand {
  Ref<Object> Panel;       ///< All of it.
  Ref<Object> BlackLight;  ///< Keeps it in the dark until its turn.
  Ref<Object> Stars, PlusObj, Confetti;
  Ref<Text> CountText;
  Ref<Animator> Anim;
};

/// Those who share a total: one seat, or a team. The first seat's keys hold its points.
using Side = std::vector<Seat>;

/// The standings between the games of a series. It reveals the sides in turn, adds the round's points to their totals,
/// and then loads the next game or crowns the winners.
class Standings : public Component {
 public:
  PerSeat<SeatStand> Stands;
  Ref<Object> ButtonMenu;
  Event<> Revealed;  ///< Every side has had its turn.
  Event<> Crowned;

  const std::vector<Side>& Sides() const { return sides_; }
  virtual bool IsShown(Seat) const { return true; }
  /// The number of the game just played, from 1, and of games in the series.
  int GameNumber() const { return TournamentLevelCount; }
  int GameCount() const { return game_count_; }
  /// Empty after the last game.
  std::string NextScene() const;

  void MainMenuButton();

 protected:
  static constexpr int kShortSeries = 3;
  static std::vector<Side> Teams() { return {{Seat::Red, Seat::Yellow}, {Seat::Blue, Seat::Green}}; }

  Standings(std::vector<Side> sides, int gameCount);

  int TotalOf(const Side& side) const { return ColorCount[side.front()]; }

  virtual void OnDance(Seat, int /*dance*/) {}
  virtual void OnSeriesOver(const std::vector<Seat>& /*winners*/) {}
  virtual void GetButtons() { ButtonMenu->SetActive(true); }

 private:
  void OnStart() override;
  Routine Run();
  void Reveal(const Side& side);
  void EndTournament();
  void Crown();

  std::vector<Side> sides_;
  int game_count_;
  int TournamentLevelCount;
  PerSeat<int> ColorCount{};
};

/// The standings of a versus series and nothing more: it shows both whole teams, and pays nothing.
class TournamentScriptVS : public Standings {
 public:
  TournamentScriptVS() : Standings(Teams(), kShortSeries) {}
};

}  // namespace tumbrelin
