#pragma once

#include <vector>

#include "core/session/keys.h"

namespace tumbrelin {

/// How the current match is played: the values of "IsCups".
enum class MatchMode { Quick = 0, Tournament = 1, Board = 2, Versus = 3 };

MatchMode CurrentMode();

/// Who sits where. Humans take the first seats; one human always meets three bots, and more do when they ask for them.
struct Lineup {
  int PlayerNumers = 0;
  bool NeedBot = false;

  static Lineup Current();

  bool IsHuman(Seat seat) const { return IsValid() && Index(seat) < PlayerNumers; }
  bool IsBot(Seat seat) const { return IsValid() && !IsHuman(seat) && (IsSolo() || NeedBot); }
  bool IsInPlay(Seat seat) const { return IsHuman(seat) || IsBot(seat); }
  bool IsSolo() const { return PlayerNumers == 1; }
  bool IsValid() const { return PlayerNumers >= 1 && PlayerNumers <= kSeatCount; }
  std::vector<Seat> SeatsInPlay() const;
};

inline constexpr int kMenuScene = 1;

/// Deletes the running totals and the last round's points.
void ClearStandings();
/// Deletes the state of a board game, but not the cups that win it, which belong to the set-up.
void ClearBoard();
/// Deletes the lineup, the standings and the kind of the last match, but leaves the cups, the board, the length of a
/// series and its scenes, which the next set-up writes anew.
void ClearLastMatch();
/// Deletes all of that and the set-up, ahead of a new match.
void ClearMatch();

/// Adds to a seat's all-time score, and for Red to its weekly one.
void AddSeatScore(Seat seat, int amount);
void AddProfilePoints(float amount);

}  // namespace tumbrelin
