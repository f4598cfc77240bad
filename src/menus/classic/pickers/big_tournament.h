#pragma once

#include <array>
#include <string>

#include "engine/objects/component.h"

namespace tumbrelin {

class PickTray;

/// The championship panel: collects five, seven or nine games, from its game buttons or its slot machine, and starts
/// the championship once the list is full.
class BigTournament : public Component {
 public:
  static constexpr int kMostGames = 9;

  int GameCount = 0;
  std::array<std::string, kMostGames> Levelname;
  bool IsEnd = false;
  /// As "BigGamesCount" holds it.
  int BigGamesCount = 0;
  /// The slot machines for 5, 7 and 9 games.
  std::array<Ref<Object>, 3> RandomGroup;
  Ref<PickTray> Tray;

  /// The list is open to another game: the length is known, the list is not full, and no slot machine is drawing.
  bool TakesPicks() const;
  void Add(const std::string& scene);
  void PlaySound();
  void ClearLevels();
  void Random();
  /// Empties the list and stops the slot machine, as the panel is left.
  void Reset();

 private:
  void OnEnabled() override;
  void OnStep() override;
  void OnFrame() override;
  void StartGame();
  bool IsDrawing() const;

  int shown_ = -1;  ///< The picks that the tray shows.
  int shown_length_ = 0;
};

}  // namespace tumbrelin
