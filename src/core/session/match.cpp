/*
 * Reads, clears and adds to the match state, which lives in the preference store and not in an
 * object. `Lineup::Current` takes a snapshot, so one that is kept across a new set-up goes stale.
 * The clearing functions nest: `ClearMatch` runs `ClearLastMatch` and `ClearBoard`, and the former
 * runs `ClearStandings`.
 */
#include "core/session/match.h"

namespace tumbrelin {

MatchMode CurrentMode() { return static_cast<MatchMode>(Prefs::Get(Keys::kIsCups)); }

Lineup Lineup::Current() { return {Prefs::Get(Keys::kPlayerNumers), Prefs::Get(Keys::kNeedBot) == 1}; }

// In seat order. Two humans without bots give Red and Blue; one human gives all four seats,
// whatever `NeedBot` says; a count of 0 or 5 is not valid and gives an empty list.
std::vector<Seat> Lineup::SeatsInPlay() const {
  std::vector<Seat> seats;
  for (Seat seat : kSeats) {
    if (IsInPlay(seat)) seats.push_back(seat);
  }
  return seats;
}

void ClearStandings() {
  for (Seat seat : kSeats) {
    Prefs::Delete(Keys::PlayerCount(seat));
    Prefs::Delete(Keys::NewCount(seat));
  }
}

void ClearBoard() {
  Prefs::Delete(Keys::kBoardGame);
  Prefs::Delete(Keys::kChestPos);
  Prefs::Delete(Keys::kBoardLastGame);
  for (Seat seat : kSeats) {
    Prefs::Delete(Keys::CupCount(seat));
    Prefs::Delete(Keys::KeysCount(seat));
    Prefs::Delete(Keys::PositionX(seat));
    Prefs::Delete(Keys::PositionY(seat));
    Prefs::Delete(Keys::Health(seat));
    for (int kind = 0; kind < Keys::kBoardBonusKinds; ++kind) Prefs::Delete(Keys::BoardBonus(kind, seat));
  }
  for (int group = 1; group <= Keys::kTrapGroups; ++group) {
    Prefs::Delete(Keys::BoardHazard(group));
    Prefs::Delete(Keys::BoardHazardTrap(group));
  }
}

void ClearLastMatch() {
  for (const IntKey& key : {Keys::kNeedBot, Keys::kPlayerNumers, Keys::kGameMode}) Prefs::Delete(key);
  ClearStandings();
  for (const IntKey& key : {Keys::kIsBigTournament, Keys::kTournamentLevelCount, Keys::kIsCups}) Prefs::Delete(key);
}

// "Tournament" and "BigGamesCount" are not deleted here; `MenuManager::WriteSetUp` overwrites both
// at the next launch.
void ClearMatch() {
  ClearLastMatch();
  Prefs::Delete(Keys::kNeedCupCount);
  Prefs::Delete(Keys::kAdventureMap);
  ClearBoard();
}

void AddSeatScore(Seat seat, int amount) {
  Prefs::Add(Keys::Score(seat), amount);
  if (seat == Seat::Red) Prefs::Add(Keys::kRedWeekScore, amount);
}

void AddProfilePoints(float amount) { Prefs::Set(Keys::kCurPoints, Prefs::Get(Keys::kCurPoints) + amount); }

}  // namespace tumbrelin
