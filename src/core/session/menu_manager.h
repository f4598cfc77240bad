#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/ui/singleton.h"

namespace tumbrelin {

enum class GameState { None, Adventure, Quick, Tournament };
enum class TournamentState { None, Random, Championship, Versus, Tanks };

/// The menu scene's controller. It holds the set-up of the next match while the views fill it in, and launches that
/// match. As the menu opens it applies the volumes, starts the music and sees to the weekly score.
class MenuManager : public Singleton<MenuManager> {
 public:
  static constexpr float kSoundVolume = 0.85f;

  GameState Game = GameState::None;
  TournamentState Tournament = TournamentState::None;
  int Players = 1;                  ///< Humans.
  bool Bots = false;                ///< Bots take the seats that two or three humans leave free.
  int Cups = 1;                     ///< That win the board game.
  int Games = 3;                    ///< In a series.
  bool Special = false;             ///< A race is a knock-out, not laps.
  std::vector<std::string> Levels;  ///< Game ids, for `StartLevels`.
  std::vector<std::string> Maps;    ///< Scene names, in the order of play.

  /// Replaces the last match's keys by this set-up, and loads the first of `Maps`.
  void StartGame() const;
  /// Draws one scene of each of `Levels` into `Maps`, and starts.
  void StartLevels();
  static void ClearKeys();

  /// "button-next", "button-prev", "buy", "casino-coin", "scroll-open" or "woosh". Any other name plays nothing.
  static void PlaySound(std::string_view clip, float volume = kSoundVolume);

  /// Zeroes Red's weekly score, if today is a Monday on which that has not been done.
  static void CheckResetWeekScore();

 private:
  void OnStart() override;
  void WriteSetUp() const;
};

}  // namespace tumbrelin
