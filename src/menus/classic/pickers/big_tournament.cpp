/*
 * Collects the championship's games and starts it when the list is full. Tiles and slot machines
 * append through Add, OnStep notices the full list, stores the series and schedules the first
 * scene, and OnFrame redraws the tray when something changed. The list is Levelname up to
 * GameCount, so emptying it only resets the count.
 */
#include "menus/classic/pickers/big_tournament.h"

#include "core/session/keys.h"
#include "core/session/match.h"
#include "core/session/menu_manager.h"
#include "engine/objects/object.h"
#include "engine/objects/scenes.h"
#include "menus/classic/classic_games.h"
#include "menus/setup/picks.h"

namespace tumbrelin {
namespace {

constexpr float kStartDelay = 0.1f;  // seconds after the list is full
constexpr std::array kLengths{5, 7, 9};

// Gives 0, 1 or 2 for 5, 7 or 9, and 3, the size of the list, for any other length. Callers must
// rule out 3 before indexing RandomGroup.
int MachineOf(int length) { return static_cast<int>(std::ranges::find(kLengths, length) - kLengths.begin()); }

}  // namespace

bool BigTournament::TakesPicks() const {
  return MachineOf(BigGamesCount) < std::ssize(kLengths) && GameCount < BigGamesCount && !IsEnd && !IsDrawing();
}

bool BigTournament::IsDrawing() const {
  return std::ranges::any_of(RandomGroup, [](const Ref<Object>& machine) { return machine && machine->IsActive(); });
}

void BigTournament::Add(const std::string& scene) {
  if (GameCount >= BigGamesCount) return;
  Levelname[GameCount++] = scene;
}

void BigTournament::PlaySound() { MenuManager::PlaySound("button-next"); }

void BigTournament::OnStep() {
  BigGamesCount = Prefs::Get(Keys::kBigGamesCount);
  if (MachineOf(BigGamesCount) == std::ssize(kLengths) || GameCount != BigGamesCount || IsEnd) return;
  // The delayed call comes once, because IsEnd is set below in the same step.
  CallAfter(kStartDelay, &BigTournament::StartGame);
  // Only games from the second on are stored: LevelName(2) receives Levelname[1]. The first is
  // loaded directly by StartGame.
  for (int game = 2; game <= BigGamesCount; ++game) Prefs::Set(Keys::LevelName(game), Levelname[game - 1]);
  Prefs::Set(Keys::kIsBigTournament, 1);
  Prefs::Set(Keys::kIsCups, static_cast<int>(MatchMode::Tournament));
  IsEnd = true;
}

void BigTournament::OnFrame() {
  if (!Tray || (shown_ == GameCount && shown_length_ == BigGamesCount)) return;
  shown_ = GameCount;
  shown_length_ = BigGamesCount;
  // The length can still be 0 before one is chosen, hence at least one place.
  Tray->Reset(std::max(BigGamesCount, 1), {150, 110});
  for (int game = 0; game < GameCount; ++game) {
    if (const SceneInfo* scene = CatalogueSceneOf(Levelname[game])) Tray->Add(scene->icon);
  }
}

void BigTournament::StartGame() { Scenes::Load(Levelname[0]); }

void BigTournament::ClearLevels() {
  if (!TakesPicks()) return;
  MenuManager::PlaySound("button-prev");
  GameCount = 0;
}

void BigTournament::Random() {
  if (!TakesPicks()) return;
  MenuManager::PlaySound("button-next");
  GameCount = 0;
  // TakesPicks has already confirmed a known length, so the index is valid.
  RandomGroup[MachineOf(BigGamesCount)]->SetActive(true);
}

// No count equals -1, so the next frame redraws the tray.
void BigTournament::OnEnabled() { shown_ = -1; }

void BigTournament::Reset() {
  GameCount = 0;
  for (const Ref<Object>& machine : RandomGroup) machine->SetActive(false);
}

}  // namespace tumbrelin
