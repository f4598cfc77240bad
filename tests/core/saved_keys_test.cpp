#include "core/save/saved_keys.h"

#include <fstream>
#include <regex>
#include <set>

#include "core/catalogue/mini_games_data.h"
#include "core/session/keys.h"
#include "core/session/palette.h"
#include "drive/driver.h"
#include "economy/customization/worn_effect.h"
#include "economy/customization/worn_hats.h"
#include "engine/base/assets.h"
#include "engine/base/json.h"

namespace tumbrelin {
namespace {

/// Every key that stays out of the save. A new key goes either here or into `SavedKeys`.
const std::set<std::string> kNotSaved{
    // The match under way.
    "PlayerNumers", "NeedBot", "Tournament", "IsBigTournament", "GameMode", "BigGamesCount", "NeedCupCount", "IsCups",
    "AdventureMap", "TournamentLevelCount", "BoardGame", "ChestPos", "BoardLastGame", "RewardName",
    // Absent means something.
    "LastMaze",
    // This device's settings, and what it has shown.
    "SoundV", "MusicV", "AudioCheck", "Language", "UseRightSide", "NewGameTutorial", "NewSticker", "HammerTutorial",
    "RocketTutorial", "BasketTutorial", "BasketTutorial2",
    // What this device's player answered on the older start screen, and how far the request to rate has come.
    "PolicyPlayer", "PlayerAge", "CCPAid", "AdsRequest", "RateCount", "RandomCount",
    // This device's starts, which end the older daily streak after a long absence, and arm its panel.
    "CheckDeactivateTime", "DailyReward",
    // The older leaderboard's visits, on this device's web clock, and its made-up rivals.
    "LastSession",
    // What the older collection checks count afresh at each check.
    "ColorAchieve", "HatsAchieve", "EffectsAchieve"};

std::multiset<std::string> SavedNames() {
  std::multiset<std::string> names{Keys::kCurPoints.name};
  for (const IntKey& key : SavedKeys::Instance().Keys) names.insert(key.name);
  for (const StringKey& key : SavedKeys::Instance().KeysName) names.insert(key.name);
  return names;
}

/// The names in everything like `IntKey kCoins{"Coins"}`, wherever in the game it is written.
std::set<std::string> KeysInTheSources() {
  const std::regex declaration(R"re((?:Int|Float|String)Key\b ?\w*(?: = )?[{(]"(\w+)"[})])re");
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Assets::Path("../../src"))) {
    std::ifstream file(entry.path());
    std::smatch match;
    for (std::string line; entry.is_regular_file() && std::getline(file, line);) {
      if (line.find("Key") != line.npos && std::regex_search(line, match, declaration)) names.insert(match[1]);
    }
  }
  return names;
}

TEST(SavedKeys, EveryKeyOfTheGameIsSavedOrKnowinglyLeftOut) {
  Driver drive;
  const auto saved = SavedNames();
  const auto declared = KeysInTheSources();
  ASSERT_TRUE(declared.contains("Coins"));
  for (const std::string& name : declared) {
    EXPECT_EQ(saved.count(name) + kNotSaved.count(name), 1u)
        << name << " belongs either in core/save/saved_keys.cpp or in kNotSaved above";
  }
}

TEST(SavedKeys, CoverTheGamesAchievementsAndItemsOfTheCatalogues) {
  Driver drive;
  std::vector<std::string> wanted;
  for (const MiniGameInfo& game : MiniGamesData::Instance().GameInfos()) wanted.push_back(game.profile);
  for (const Json& achievement : ReadJsonAsset("data/achievements.json")) {
    wanted.push_back(achievement.at("name"));
    if (achievement.at("key") != "") wanted.push_back(achievement.at("key"));
  }
  const std::pair<std::string, std::size_t> items[] = {{"Color", ColorManager::CustomColor.size()},
                                                       {"Car", ReadJsonAsset("data/cars.json").size()},
                                                       {"Tank", ReadJsonAsset("data/tanks.json").size()},
                                                       {"Hats", kHatCount},
                                                       {"Part", kEffectCount}};
  for (const auto& [kind, count] : items) {
    wanted.insert(wanted.end(), {kind + "1", kind + std::to_string(count), kind + "Yellow"});
  }

  const auto saved = SavedNames();
  for (const std::string& name : wanted) EXPECT_EQ(saved.count(name), 1u) << name;
}

TEST(SavedKeys, HoldNoKeyOfTheMatchOrTheBoardUnderWay) {
  Driver drive;
  std::vector<std::string> session{Keys::LevelName(2).name, Keys::BoardHazard(1).name, Keys::BoardHazardTrap(1).name};
  for (Seat seat : kSeats) {
    for (const auto key : {Keys::NewCount, Keys::PlayerCount, Keys::CupCount, Keys::KeysCount}) {
      session.push_back(key(seat).name);
    }
    for (const auto key : {Keys::PositionX, Keys::PositionY, Keys::Health}) session.push_back(key(seat).name);
    session.push_back(Keys::BoardBonus(0, seat).name);
  }
  const auto saved = SavedNames();
  for (const std::string& name : session) EXPECT_EQ(saved.count(name), 0u) << name;
}

}  // namespace
}  // namespace tumbrelin
