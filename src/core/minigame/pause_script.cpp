/*
 * Pauses a scene by stopping time and silencing the mixer, and builds the button and panel for it.
 * `OnStart` notes the sound levels, `PauseGame` overrides them, and the three ways out, resume,
 * menu and restart, pass through `Unfreeze` to put them back before a scene is loaded.
 */
#include "core/minigame/pause_script.h"

#include "core/session/match.h"
#include "core/widgets/widgets.h"
#include "engine/audio/audio.h"
#include "engine/objects/scenes.h"
#include "engine/time/time.h"

namespace tumbrelin {

void PauseScript::OnStart() {
  // True on the board as well: any mode but a quick game.
  IsTournament = CurrentMode() != MatchMode::Quick;
  // Read before the first pause, since a level read during one would be silence and `Unfreeze`
  // would restore that.
  SoundVolumeFromMixer = Mixer::Level(MixerGroup::Sound);
  MusicVolumeFromMixer = Mixer::Level(MixerGroup::Music);
}

void PauseScript::PauseGame() {
  PausePanel->SetActive(true);
  Time::SetScale(0);
  Mixer::SetLevel(MixerGroup::Sound, Mixer::kSilence);
  Mixer::SetLevel(MixerGroup::Music, Mixer::kSilence);
}

void PauseScript::Unfreeze() {
  Time::SetScale(1);
  Mixer::SetLevel(MixerGroup::Sound, SoundVolumeFromMixer);
  Mixer::SetLevel(MixerGroup::Music, MusicVolumeFromMixer);
  // After the levels are back, or the click would be silent.
  PlaySound("ui/button");
}

void PauseScript::ResumeGame() {
  PausePanel->SetActive(false);
  Unfreeze();
}

void PauseScript::MainMenuButton() {
  Unfreeze();
  Scenes::Load(kMenuScene);
}

void PauseScript::RestartButton() {
  Unfreeze();
  if (IsTournament) {
    ClearStandings();
    ClearBoard();
  }
  Scenes::Reload();
}

Object& AddPause(Scene& scene, Object& hud) {
  constexpr int kAboveTheRound = 50;
  Object& canvas = AddCanvas(scene, "Pause", kAboveTheRound);
  // On the canvas and not on the panel, which is hidden until `PauseGame` shows it.
  PauseScript& pause = canvas.Add<PauseScript>();
  Object& backdrop = AddBackdrop(canvas, "PausePanel").With<FadeIn>().SetActive(false);
  pause.PausePanel = backdrop;

  Object& panel = AddPanel(backdrop, "Panel", {{0, -20}, {720, 660}}).With<PopIn>();
  AddRibbon(panel, "Ribbon", {0, 305}, 820, "round.pause");
  const auto addRow = [&](std::string name, float y, const ButtonFace& face, void (PauseScript::*call)()) -> Button& {
    Button& button = AddButton(panel, std::move(name), {{0, y}, {560, 140}}, face);
    button.Clicked.Subscribe(pause, call);
    return button;
  };
  // Rows are 160 apart and 140 high, which leaves gaps of 20.
  Button& resume = addRow("ResumeGame", 135, {Theme::kGreen, "ui/icon_play", "round.resume"}, &PauseScript::ResumeGame);
  resume.IsBack = resume.IsDefault = true;
  addRow("RestartButton", -25, {Theme::kOrange, "ui/icon_restart", "round.restart"}, &PauseScript::RestartButton);
  addRow("MainMenuButton", -185, {Theme::kBlue, "ui/icon_home", "round.menu"}, &PauseScript::MainMenuButton);

  Button& open = AddButton(hud, "PauseGame", {{0, 64}, {112, 112}, Anchor::kBottom}, {Theme::kCream, "ui/icon_pause"});
  open.IsBack = true;
  open.Clicked.Subscribe(pause, &PauseScript::PauseGame);
  return open.Self();
}

}  // namespace tumbrelin
