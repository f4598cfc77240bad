/*
 * Picks a mini-game and one of its scenes, shows its card, and leaves the board in two beats of
 * 1.5 seconds: the first ends with the board stored, the second with the scene loaded, 3 seconds
 * after the start.
 */
#include "meta/board/board_play_mini_game.h"

#include "core/catalogue/game_draw.h"
#include "core/widgets/widgets.h"

namespace tumbrelin {
namespace {

constexpr float kBeat = 1.5f;  // seconds until the board is stored, and again until it is left

}  // namespace

void BoardPlayMiniGame::OnStart() {
  const std::vector<MiniGameInfo> games = SoloGames();
  std::vector<std::string> ids;
  for (const MiniGameInfo& game : games) ids.push_back(game.id);
  const MiniGameInfo& game = games[DrawGames(ids, 1, {Prefs::Get(Keys::kBoardLastGame)}).front()];
  // Kept in a member because the list of games is gone by the time the scene is loaded.
  LevelName = Random().Pick(game.scenes).scene;
  Prefs::Set(Keys::kBoardLastGame, game.id);
  Show(game);
  CallAfter(kBeat, &BoardPlayMiniGame::PlayTimer);
}

void BoardPlayMiniGame::Show(const MiniGameInfo& game) {
  AddRays(Self(), {0, -40}, 1000, Theme::kGold.WithAlpha(0.4f));
  Object& card = AddPanel(Self(), "Card", {{0, -50}, {600, 620}}).With<PopIn>();
  AddRibbon(card, "Ribbon", {0, 300}, 800, "board.mini-game");
  AddImage(card, "LevelImg", {{0, 30}, Vec2(370)}, game.icon).Self().With<PopIn>(0.3f);
  AddLabel(card, "Name", {{0, -212}, {520, 90}}, game.term, {.size = 64});
  PlaySound("ui/reward");
}

void BoardPlayMiniGame::PlayTimer() {
  // Has to happen before the scene is left: on the next visit BoardPlayer::OnCreated reads these
  // values back.
  for (const Ref<BoardPlayer>& piece : game_->ActivePlayers) piece->SetMyKeys();
  Prefs::Set(Keys::kBoardGame, 1);
  CallAfter(kBeat, [this] { Scenes::Load(LevelName); });
}

}  // namespace tumbrelin
