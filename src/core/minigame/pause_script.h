#pragma once

#include "engine/objects/scene.h"

namespace tumbrelin {

/// Freezes and silences a scene, and leads from there back to it, to its start or to the menu.
class PauseScript : public Component {
 public:
  Ref<Object> PausePanel;

  void PauseGame();
  void ResumeGame();
  void MainMenuButton();
  /// In a series or on the board this also wipes the totals and the board, so the restart does not count on top.
  void RestartButton();

 private:
  void OnStart() override;
  void Unfreeze();

  bool IsTournament = false;
  float SoundVolumeFromMixer = 0;
  float MusicVolumeFromMixer = 0;
};

/// The pause button, at the bottom centre of `hud`, and its panel on a canvas of its own. Returns the button's object.
Object& AddPause(Scene& scene, Object& hud);

}  // namespace tumbrelin
