/*
 * Adds to the standings what a played series earns: seat scores for the winners, profile points,
 * the count of completed series and three achievements. The mode decides the sides and the length
 * of the series, and the base class calls the hooks as dances start, the series ends and the
 * button is due.
 */
#include "meta/tournament/tournament_script.h"

#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "meta/tournament/dances.h"
#include "minigames/kit/round_result.h"

namespace tumbrelin {
namespace {

constexpr int kScoreForASeries = 250;
constexpr float kProfilePointsForASeries = 50;

constexpr int kAllDances = 27, kAllWins = 28, kNoPoints = 29;  // achievements
constexpr int kLongestSeries = 9;

}  // namespace

std::vector<Side> TournamentScript::CurrentSides() {
  if (CurrentMode() == MatchMode::Versus) return Teams();
  std::vector<Side> sides;
  for (Seat seat : Lineup::Current().SeatsInPlay()) sides.push_back({seat});
  return sides;
}

int TournamentScript::SeriesLength() {
  const bool isChampionship = CurrentMode() == MatchMode::Tournament && Prefs::IsSet(Keys::kIsBigTournament);
  return isChampionship ? Prefs::Get(Keys::kBigGamesCount) : kShortSeries;
}

void TournamentScript::OnDance(Seat seat, int dance) {
  // The flag for a dance is set before counting, so a repeat doesn't count and the goal takes ten
  // different dances.
  if (seat != Seat::Red || !Achievements::IsOpenToSolo(kAllDances) || Prefs::IsSet(Keys::DanceSeen(dance))) return;
  Prefs::Set(Keys::DanceSeen(dance), 1);
  Achievements::CountSolo(kAllDances, Keys::kDanceAchieveCount, Dances::kCount);
}

void TournamentScript::OnSeriesOver(const std::vector<Seat>& winners) {
  for (Seat seat : winners) AddSeatScore(seat, kScoreForASeries);
  // The two achievements below need a series of nine: a win in every game, or no points at all.
  if (GameNumber() != kLongestSeries) return;
  const int total = TotalOf({Seat::Red});
  if (total == kLongestSeries * kWinnerPoints) Achievements::UnlockSolo(kAllWins);
  if (total == 0) Achievements::UnlockSolo(kNoPoints);
}

void TournamentScript::GetButtons() {
  // Runs after the delay, when the payment opened in `Crown` has already ended, so it opens its
  // own.
  const Payment payment;
  AddProfilePoints(kProfilePointsForASeries);
  Prefs::Add(Keys::kCompletedTournaments, 1);
  Standings::GetButtons();
}

}  // namespace tumbrelin
