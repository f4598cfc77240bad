#include "core/save/saved_keys.h"

#include <climits>

#include "core/catalogue/mini_games_data.h"
#include "core/save/payment.h"
#include "core/session/keys.h"
#include "foundation/time/world_time_api.h"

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

/// What rounds and rewards pay, and what guards their payments, among the wallet and the statistics.
std::vector<IntKey> PaidStatistics() {
  return {kCoins,     kEarnedCoins,        kSpentCoins, kCurLevel, kRedWeekScore, kLastNumberWeekScoreReset,
          kRewardDay, kTrophiesWeekNumber, kMyTrophy};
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
  // What stops a reward from being paid again goes to disk in the same write as the coins it paid. The weekly
  // trophy's window is among them: without it a relaunch would bring back a trophy whose week had been paid.
  const std::initializer_list timers{kNextRewardDay,  kNextSpin,       kNextFreeCoins,
                                     kLastCheastopen, kLastSpinWheel,  kLastFreeCoins,
                                     kLastCoinsOpen,  kLastRewardOpen, WorldTimeAPI::kDaysLeft};
  std::ranges::copy(timers, std::back_inserter(KeysName));
  const auto pay = [this](const auto& key) { paid_.insert(key.name); };
  std::ranges::for_each(timers, pay);
  std::ranges::for_each(PaidStatistics(), pay);
  for (const auto [prefix, count] : kItemKinds) {
    for (int number = 1; number <= count; ++number) {
      Keys.push_back({fmt::format("{}{}", prefix, number)});
      pay(Keys.back());
    }
  }

  for (int number = 1; number <= kAchievements; ++number) Keys.push_back(Achive(number));
  for (int dance = 1; dance <= kDances; ++dance) Keys.push_back(DanceSeen(dance));
  std::ranges::copy(AchievementCounters(), std::back_inserter(Keys));
  for (int number = 1; number <= kAchievements; ++number) pay(Achive(number));
  std::ranges::for_each(AchievementCounters(), pay);

  for (const MiniGameInfo& game : MiniGamesData::Instance().GameInfos()) {
    Keys.push_back({game.profile});
    for (const SceneInfo& level : game.scenes) Keys.push_back(FrozenMap(level.scene));
  }
}

void SavedKeys::ReadIntoRange() const {
  struct Range {
    const IntKey& key;
    int least, most;
  };
  const Range ranges[] = {
      {kCoins, 0, INT_MAX}, {kEarnedCoins, 0, INT_MAX}, {kSpentCoins, 0, INT_MAX}, {kCurLevel, 0, kLastLevel}};
  const KeysRestored restoring;
  for (const auto& [key, least, most] : ranges) {
    if (Prefs::Has(key)) Prefs::Set(key, std::clamp(Prefs::Get(key), least, most));
  }
  if (Prefs::Has(kCurPoints)) Prefs::Set(kCurPoints, std::clamp(Prefs::Get(kCurPoints), 0.f, kMostPoints));
}

}  // namespace tumbrelin
