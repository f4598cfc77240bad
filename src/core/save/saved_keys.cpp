#include "core/save/saved_keys.h"

#include "core/catalogue/mini_games_data.h"
#include "core/session/keys.h"

namespace tumbrelin {
namespace {

using namespace Keys;

/// The shop's items of one kind. Each is owned under its prefix and number: "Hats12".
struct ItemKind {
  std::string_view prefix;
  int count;
};
constexpr ItemKind kItemKinds[] = {{"Color", 24}, {"Car", 19}, {"Tank", 10}, {"Hats", 57}, {"Part", 40}};

std::vector<IntKey> WalletAndStatistics() {
  return {kCoins,
          kEarnedCoins,
          kSpentCoins,
          kCurLevel,
          kGamesPlayed,
          kCompletedTournaments,
          kCompletedAdventure,
          kTimeInGame,
          kRedWeekScore,
          kLastNumberWeekScoreReset,
          kRewardDay,
          kTrophiesWeekNumber,
          kMyTrophy};
}

std::vector<IntKey> AchievementCounters() {
  return {kGamesCount,        kAchiveBuyNum,          kDanceAchieveCount, kFrozenMapCount,  kGhostAchieveCount,
          kNinjaAchieveCount, kRocketAchieveWinCount, kSeaAchieveCount,   kCarAchieveCount, kChicksAchieve,
          kMummyCount,        kPieHitCount,           kWestAchieveNum,    kWitchAchieve,    kZombieAchieve,
          kPoliceAchiv,       kTreasureAchiv,         kNoobAchieve,       kIsPit,           kIsWater,
          kOxideCount};
}

}  // namespace

SavedKeys::SavedKeys() : Keys(WalletAndStatistics()) {
  for (Seat seat : kSeats) {
    for (const auto key : {Score, SeatColor, SeatCar, SeatTank, SeatHat, SeatEffect}) Keys.push_back(key(seat));
    KeysName.push_back(SeatName(seat));
  }
  // What stops a reward from being paid again goes to disk in the same write as the coins it paid.
  std::ranges::copy(std::initializer_list{kNextRewardDay, kNextSpin, kNextFreeCoins, kLastCheastopen, kLastSpinWheel},
                    std::back_inserter(KeysName));
  for (const auto [prefix, count] : kItemKinds) {
    for (int number = 1; number <= count; ++number) Keys.push_back({fmt::format("{}{}", prefix, number)});
  }

  for (int number = 1; number <= kAchievements; ++number) Keys.push_back(Achive(number));
  for (int dance = 1; dance <= kDances; ++dance) Keys.push_back(DanceSeen(dance));
  std::ranges::copy(AchievementCounters(), std::back_inserter(Keys));

  for (const MiniGameInfo& game : MiniGamesData::Instance().GameInfos()) {
    Keys.push_back({game.profile});
    for (const SceneInfo& level : game.scenes) Keys.push_back(FrozenMap(level.scene));
  }
}

}  // namespace tumbrelin
