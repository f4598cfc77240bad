/*
 * Turns the menu's choices into preference keys and loads the first scene. `StartLevels` draws the
 * scenes and hands over to `StartGame`, which clears the last match, writes the set-up and then
 * the list of scenes. The match reads its set-up back from those keys, so all of them must be
 * written before the scene loads.
 */
#include "core/session/menu_manager.h"

#include "core/catalogue/mini_games_data.h"
#include "core/save/payment.h"
#include "core/session/match.h"
#include "core/settings/volumes.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/objects/scenes.h"
#include "foundation/time/true_time.h"

namespace tumbrelin {
namespace {

struct SoundInfo {
  std::string_view name, clip;
};
constexpr SoundInfo kSoundInfos[] = {
    {"button-next", "ui/button-next"}, {"button-prev", "ui/button-prev"}, {"buy", "ui/cash"},
    {"casino-coin", "ui/coin"},        {"scroll-open", "ui/pop"},         {"woosh", "ui/whoosh"}};

// Only Versus has a mode of its own among the tournaments; Random, Championship and Tanks all play
// as `MatchMode::Tournament`.
MatchMode ModeOf(GameState game, TournamentState tournament) {
  if (game == GameState::Adventure) return MatchMode::Board;
  if (game != GameState::Tournament) return MatchMode::Quick;
  return tournament == TournamentState::Versus ? MatchMode::Versus : MatchMode::Tournament;
}

/// The place of a scene among the boards, from 1; 0 if it is none of them.
int BoardNumber(std::string_view scene) {
  const std::vector<SceneInfo>& boards = *MiniGamesData::Instance().SpecialScenes("adventure");
  const auto found = std::ranges::find(boards, scene, &SceneInfo::scene);
  return found == boards.end() ? 0 : static_cast<int>(found - boards.begin()) + 1;
}

}  // namespace

void MenuManager::OnStart() {
  Volumes::ApplyStored();
  AddMusic(Self(), "menu");
  CheckResetWeekScore();
}

void MenuManager::CheckResetWeekScore() {
  if (TrueTime::DayOfWeek() != std::chrono::Monday) return;
  const int week = TrueTime::NumberWeekOfYear();
  // The stored week makes this happen once: the first opening on the Monday of week 12 stores 12,
  // and a second one that day finds 12 and returns.
  if (week == Prefs::Get(Keys::kLastNumberWeekScoreReset)) return;
  Log::Warning("WeekScore for Red reset...");
  // Both keys are among those that `SavedKeys` counts as paid, which only a payment writes, so it
  // must be open before the first of them is set.
  const Payment payment;
  Prefs::Set(Keys::kRedWeekScore, 0);
  Prefs::Set(Keys::kLastNumberWeekScoreReset, week);
}

void MenuManager::ClearKeys() { ClearMatch(); }

void MenuManager::WriteSetUp() const {
  const bool isSeries = Game == GameState::Tournament;
  Prefs::Set(Keys::kPlayerNumers, Players);
  Prefs::Set(Keys::kNeedBot, Bots);
  Prefs::Set(Keys::kTournament, isSeries);
  Prefs::Set(Keys::kIsBigTournament, isSeries && Tournament == TournamentState::Championship);
  Prefs::Set(Keys::kGameMode, Special);
  Prefs::Set(Keys::kBigGamesCount, Games);
  Prefs::Set(Keys::kNeedCupCount, Cups);
  // With no game chosen the key is not written, and after `ClearKeys` it stays absent.
  if (Game != GameState::None) Prefs::Set(Keys::kIsCups, static_cast<int>(ModeOf(Game, Tournament)));
}

void MenuManager::StartGame() const {
  // Must come before `WriteSetUp`: it deletes keys that the set-up writes, such as the number of
  // players.
  ClearKeys();
  WriteSetUp();
  if (Maps.empty()) return Log::Error("Maps is empty!");
  if (Game == GameState::Adventure) Prefs::Set(Keys::kAdventureMap, BoardNumber(Maps.front()));
  // The first scene is loaded directly and needs no key. Of three maps, `Maps[1]` goes under
  // "Level2name" and `Maps[2]` under "Level3name".
  for (int game = 2; game <= std::ssize(Maps); ++game) Prefs::Set(Keys::LevelName(game), Maps[game - 1]);
  Scenes::Load(Maps.front());
}

void MenuManager::StartLevels() {
  if (Levels.empty()) return Log::Error("Levels is empty!");
  Maps.clear();
  for (const std::string& id : Levels) {
    const std::vector<SceneInfo>* scenes = MiniGamesData::Instance().GameScenes(id);
    // An id without scenes is passed over, so `Maps` can be shorter than `Levels`. If none is
    // left, `StartGame` logs an error and loads nothing.
    if (scenes && !scenes->empty()) Maps.push_back(Random().Pick(*scenes).scene);
  }
  StartGame();
}

void MenuManager::PlaySound(std::string_view clip, float volume) {
  const SoundInfo* found = std::ranges::find(kSoundInfos, clip, &SoundInfo::name);
  // The qualifier is needed: inside the class the bare name would find this method, which would
  // call itself.
  if (found != std::end(kSoundInfos)) tumbrelin::PlaySound(found->clip, volume);
}

}  // namespace tumbrelin
