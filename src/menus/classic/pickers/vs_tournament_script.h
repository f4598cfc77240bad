#pragma once

#include <array>
#include <string>

#include "engine/objects/component.h"

namespace tumbrelin {

class PickTray;

/// The versus panel: collects three games from its buttons, and starts the versus series with them.
class VsTournamentScript : public Component {
 public:
  static constexpr int kGames = 3;

  int GameCount = 0;
  std::array<std::string, kGames> Levelname;
  bool IsEnd = false;
  Ref<PickTray> Tray;

  bool TakesPicks() const { return GameCount < kGames && !IsEnd; }
  void Add(const std::string& scene);
  void PlaySound();
  void ClearLevels();

 private:
  void OnEnabled() override;
  void OnStep() override;
  void OnFrame() override;
  void StartGame();

  int shown_ = -1;
};

}  // namespace tumbrelin
