#pragma once

#include "core/session/seat.h"
#include "engine/prefs/prefs.h"

/// Every preference key. The spellings are in players' files and saves: never correct one.
/// One that holds progress also belongs in `SavedKeys`.
namespace tumbrelin::Keys {

// The set-up of a match.
inline const IntKey kPlayerNumers{"PlayerNumers"};
inline const IntKey kNeedBot{"NeedBot"};
inline const IntKey kTournament{"Tournament"};
inline const IntKey kIsBigTournament{"IsBigTournament"};
inline const IntKey kGameMode{"GameMode"};
inline const IntKey kBigGamesCount{"BigGamesCount"};
inline const IntKey kNeedCupCount{"NeedCupCount"};
inline const IntKey kIsCups{"IsCups"};
inline const IntKey kAdventureMap{"AdventureMap"};
/// The scene of a series' game, from game 2.
StringKey LevelName(int game);

// Round results and standings.
IntKey NewCount(Seat seat);
IntKey PlayerCount(Seat seat);
inline const IntKey kTournamentLevelCount{"TournamentLevelCount"};

// The board game.
inline constexpr int kBoardBonusKinds = 7;
inline constexpr int kTrapGroups = 7;
inline const IntKey kBoardGame{"BoardGame"};
inline const IntKey kChestPos{"ChestPos"};
/// The game that the board played last, which it does not draw again at once.
inline const StringKey kBoardLastGame{"BoardLastGame"};
IntKey CupCount(Seat seat);
IntKey KeysCount(Seat seat);
FloatKey PositionX(Seat seat);
FloatKey PositionY(Seat seat);
FloatKey Health(Seat seat);
/// Kinds count from 0, trap groups from 1.
IntKey BoardBonus(int kind, Seat seat);
IntKey BoardHazard(int group);
StringKey BoardHazardTrap(int group);

// Wallet, level and statistics.
inline const IntKey kCoins{"Coins"};
inline const IntKey kEarnedCoins{"EarnedCoins"};
inline const IntKey kSpentCoins{"SpentCoins"};
inline const FloatKey kCurPoints{"CurPoints"};
inline const IntKey kCurLevel{"CurLevel"};
/// The highest level there is.
inline constexpr int kLastLevel = 50;
/// More profile points than any player gathers: a larger count comes from a hand, or a damaged file.
inline constexpr float kMostPoints = 1e6f;
inline const IntKey kGamesPlayed{"GamesPlayed"};
inline const IntKey kGamesCount{"GamesCount"};
inline const IntKey kCompletedTournaments{"CompletedTournaments"};
inline const IntKey kCompletedAdventure{"CompletedAdventure"};
inline const IntKey kTimeInGame{"TimeInGame"};

// Scores. Only Red has a weekly one.
IntKey Score(Seat seat);
inline const IntKey kRedWeekScore{"RedWeekScore"};
inline const IntKey kLastNumberWeekScoreReset{"LastNumberWeekScoreReset"};
/// The player's weekly place, 1 to 4, when the older leaderboard last showed it; 0 after its trophy is paid.
inline const IntKey kMyTrophy{"MyTrophy"};

// What a seat wears, by item number, and its name.
IntKey SeatColor(Seat seat);
IntKey SeatCar(Seat seat);
IntKey SeatTank(Seat seat);
IntKey SeatHat(Seat seat);
IntKey SeatEffect(Seat seat);
StringKey SeatName(Seat seat);

// Achievements: 0 locked, 1 unlocked, 2 collected.
inline constexpr int kAchievements = 45;
IntKey Achive(int number);
/// Whether a dance, counted from 1, has been seen.
inline constexpr int kDances = 10;
IntKey DanceSeen(int dance);
/// Whether a frozen level, by its scene's name, has been played alone.
IntKey FrozenMap(std::string_view scene);

// Progress towards achievements.
inline const IntKey kAchiveBuyNum{"AchiveBuyNum"};
inline const IntKey kDanceAchieveCount{"DanceAchieveCount"};
inline const IntKey kFrozenMapCount{"FrozenMapCount"};
inline const IntKey kGhostAchieveCount{"GhostAchieveCount"};
inline const IntKey kNinjaAchieveCount{"NinjaAchieveCount"};
inline const IntKey kRocketAchieveWinCount{"RocketAchieveWinCount"};
inline const IntKey kSeaAchieveCount{"SeaAchieveCount"};
inline const IntKey kCarAchieveCount{"CarAchieveCount"};
inline const IntKey kChicksAchieve{"ChicksAchieve"};
inline const IntKey kMummyCount{"MummyCount"};
inline const IntKey kPieHitCount{"PieHitCount"};
inline const IntKey kWestAchieveNum{"WestAchieveNum"};
inline const IntKey kWitchAchieve{"WitchAchieve"};
inline const IntKey kZombieAchieve{"ZombieAchieve"};
inline const IntKey kPoliceAchiv{"policeAchiv"};
inline const IntKey kTreasureAchiv{"treasureAchiv"};
inline const IntKey kNoobAchieve{"NoobAchieve"};
/// How many colours, hats and effects the older collection checks last found owned; the colours count the free ones.
inline const IntKey kColorAchieve{"ColorAchieve"};
inline const IntKey kHatsAchieve{"HatsAchieve"};
inline const IntKey kEffectsAchieve{"EffectsAchieve"};
inline const IntKey kIsPit{"IsPit"};
inline const IntKey kIsWater{"IsWater"};
inline const IntKey kOxideCount{"OxideCount"};

// Rewards.
inline const StringKey kNextSpin{"NextSpin"};
inline const StringKey kNextFreeCoins{"NextFreeCoins"};
inline const StringKey kNextRewardDay{"NextRewardDay"};
/// The older menu's gift chest: when it was last opened, in ticks.
inline const StringKey kLastCheastopen{"lastCheastopen"};
/// The older wheel's last spin, in ticks.
inline const StringKey kLastSpinWheel{"LastSpinWheel"};
/// The older free coins, the badge's and the second button's: when each last paid, in ticks.
inline const StringKey kLastFreeCoins{"LastFreeCoins"};
inline const StringKey kLastCoinsOpen{"LastCoinsOpen"};
/// The older daily reward: when it was last claimed, and when the game last started, in ticks.
inline const StringKey kLastRewardOpen{"LastRewardOpen"};
inline const StringKey kCheckDeactivateTime{"CheckDeactivateTime"};
/// 1 from each start of the game until the older menu has offered the daily reward.
inline const IntKey kDailyReward{"DailyReward"};
inline const IntKey kRewardDay{"RewardDay"};
/// The week whose trophy has been paid; the leaderboard's file keeps it too, but apart from the coins.
inline const IntKey kTrophiesWeekNumber{"TrophiesWeekNumber"};
inline const StringKey kRewardName{"RewardName"};
/// 1 pays the bonus of a reward kind such as "X3CoinsGift".
IntKey Reward(std::string_view kind);

// Settings.
inline const FloatKey kSoundV{"SoundV"};
inline const FloatKey kMusicV{"MusicV"};
inline const IntKey kAudioCheck{"AudioCheck"};
inline const StringKey kLanguage{"Language"};
inline const IntKey kUseRightSide{"UseRightSide"};

// The older start screen's answers to the policy and to personalised adverts.
inline const IntKey kPolicyPlayer{"PolicyPlayer"};
inline const IntKey kPlayerAge{"PlayerAge"};
/// 1 once the advert question has been answered; "AdsRequest" then holds 0 for personalised adverts, 1 for none.
inline const IntKey kCCPAid{"CCPAid"};
inline const IntKey kAdsRequest{"AdsRequest"};

// The request to rate the game: 0 and 1 count the menus opened, 2 asks, 3 never asks again.
inline const IntKey kRateCount{"RateCount"};
/// 1 once the first request has been shown.
inline const IntKey kRandomCount{"RandomCount"};

// What has been shown already.
inline const IntKey kNewGameTutorial{"NewGameTutorial"};
inline const IntKey kNewSticker{"NewSticker"};
inline const IntKey kHammerTutorial{"HammerTutorial"};
inline const IntKey kRocketTutorial{"RocketTutorial"};
inline const IntKey kBasketTutorial{"BasketTutorial"};
/// The second court's lesson, whose rule is its own.
inline const IntKey kBasketTutorial2{"BasketTutorial2"};
inline const IntKey kLastMaze{"LastMaze"};

}  // namespace tumbrelin::Keys
