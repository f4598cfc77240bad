#include "meta/board/board_play_mini_game.h"

#include "core/widgets/widgets.h"

namespace tumbrelin {
namespace {

constexpr float kBeat = 1.5f;  // seconds until the board is stored, and again until it is left

}  // namespace

std::vector<MiniGameInfo> BoardPlayMiniGame::NotVersusGames(std::vector<MiniGameInfo> games,
                                                            const std::vector<SceneInfo>& versus) {
  for (MiniGameInfo& game : games) {
    std::erase_if(game.scenes,
                  [&](const SceneInfo& s) { return std::ranges::count(versus, s.scene, &SceneInfo::scene); });
  }
  std::erase_if(games, [](const MiniGameInfo& game) { return game.scenes.empty(); });
  return games;
}

void BoardPlayMiniGame::OnStart() {
  const MiniGamesData& catalogue = MiniGamesData::Instance();
  const std::vector<MiniGameInfo> games = NotVersusGames(catalogue.GameInfos(), *catalogue.SpecialScenes("versus"));
  const MiniGameInfo& game = Random().Pick(games);
  LevelName = Random().Pick(game.scenes).scene;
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
  for (const Ref<BoardPlayer>& piece : game_->ActivePlayers) piece->SetMyKeys();
  Prefs::Set(Keys::kBoardGame, 1);
  CallAfter(kBeat, [this] { Scenes::Load(LevelName); });
}

}  // namespace tumbrelin
