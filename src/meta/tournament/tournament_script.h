#pragma once

#include "core/session/match.h"
#include "meta/tournament/standings.h"

namespace tumbrelin {

/// The standings of a tournament, a championship or a versus series, with their rewards and achievements.
class TournamentScript : public Standings {
 public:
  TournamentScript() : Standings(CurrentSides(), SeriesLength()) {}

  bool IsShown(Seat seat) const override { return Lineup::Current().IsInPlay(seat); }

 private:
  static std::vector<Side> CurrentSides();
  static int SeriesLength();

  void OnDance(Seat seat, int dance) override;
  void OnSeriesOver(const std::vector<Seat>& winners) override;
  void GetButtons() override;
};

}  // namespace tumbrelin
