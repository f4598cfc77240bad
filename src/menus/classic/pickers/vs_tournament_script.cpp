/*
 * Collects scene names until kGames are there, then stores the second and third under their keys
 * and loads the first after a short delay. GameCount drives it all: Add fills by it, OnStep waits
 * for it, and OnFrame rebuilds the tray when it differs from shown_.
 */
#include "menus/classic/pickers/vs_tournament_script.h"

#include "core/session/keys.h"
#include "core/session/menu_manager.h"
#include "engine/objects/object.h"
#include "engine/objects/scenes.h"
#include "menus/classic/classic_games.h"
#include "menus/setup/picks.h"

namespace tumbrelin {
namespace {

constexpr float kStartDelay = 0.1f;  // seconds after the third game

}  // namespace

void VsTournamentScript::Add(const std::string& scene) {
  if (GameCount < kGames) Levelname[GameCount++] = scene;
}

void VsTournamentScript::PlaySound() { MenuManager::PlaySound("button-next"); }

void VsTournamentScript::ClearLevels() {
  if (!TakesPicks()) return;
  MenuManager::PlaySound("button-prev");
  GameCount = 0;
}

// No count equals -1, so the next frame rebuilds the tray even with no picks.
void VsTournamentScript::OnEnabled() { shown_ = -1; }

void VsTournamentScript::OnStep() {
  if (GameCount != kGames || IsEnd) return;
  CallAfter(kStartDelay, &VsTournamentScript::StartGame);
  Prefs::Set(Keys::LevelName(2), Levelname[1]);
  Prefs::Set(Keys::LevelName(3), Levelname[2]);
  // Later steps return early, so StartGame is scheduled once, and ClearLevels no longer empties
  // the list.
  IsEnd = true;
}

void VsTournamentScript::OnFrame() {
  if (!Tray || shown_ == GameCount) return;
  shown_ = GameCount;
  Tray->Reset(kGames, {240, 135});
  for (int game = 0; game < GameCount; ++game) {
    if (const SceneInfo* scene = CatalogueSceneOf(Levelname[game])) Tray->Add(scene->icon);
  }
}

void VsTournamentScript::StartGame() { Scenes::Load(Levelname[0]); }

}  // namespace tumbrelin
