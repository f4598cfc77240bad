#pragma once

#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "engine/ui/image.h"

namespace tumbrelin {

/// The end panel. It shows the round's coins, offers to triple them, and leads on: in a quick game to a restart or the
/// menu, otherwise to the standings or the board, by button or when its time is up.
class GameEndButtons : public Component {
 public:
  /// Pays the round's coins and counts the round, unless that is done. The round calls it at game over, before the one
  /// save that keeps the round, as the panel opens seconds later; a panel that opens on its own pays on opening.
  /// True if it paid now.
  bool PayRound();

  /// The game's play counter, if it has one.
  IntKey LevelNameKey;
  bool IsTournament = false;
  int MinValue = 15, MaxValue = 50;  // coins, the latter excluded
  int CoinsValue = 0;
  Ref<Text> CoinsText;
  Ref<Object> X3Button, DisableX3Button, NoButton;
  /// The grey double that holds the place of `NoButton` for the second in which that cannot be pressed.
  Ref<Object> WaitingButton;
  Ref<Image> TimeLine;

  void BonusButton();
  void NoThanks();
  void MainMenuButton();
  void RestartButton();

 private:
  void OnCreated() override;
  void OnStep() override;
  void OnFrame() override;
  void SetTime();
  void CountSoloRound();
  void ShowOffer(bool available);
  void GetMoreCoins();
  void LoadNextLevel();

  bool CheckBonus = false;
  bool StartTimer = false;
  float Timer = 0;
  int steps_left_ = 100;
  bool counted_ = false;
  bool paid_ = false;
  bool left_ = false;
};

/// A hidden end panel at the bottom of `canvas`, for a quick game or for a series.
Object& AddEndPanel(Object& canvas, bool isTournament, IntKey playCounter);

}  // namespace tumbrelin
