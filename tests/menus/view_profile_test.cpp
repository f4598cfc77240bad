/*
 * Opens the profile from the menu with chosen preference keys and compares the texts and pictures
 * that it shows. OpenProfile has to run first, with a live Driver, because the other helpers
 * search the profile view by object name each time they are called. Each case that needs other
 * keys starts a new Driver, so no values carry over.
 */
#include "menus/profile/view_profile.h"

#include <gtest/gtest.h>

#include "core/catalogue/mini_games_data.h"
#include "core/localization/language_data.h"
#include "drive/driver.h"
#include "engine/render/text.h"
#include "foundation/ui/screens/view_manager.h"
#include "support/find_named.h"

namespace tumbrelin {
namespace {

// Dereferences the view without a check, so it may be called only while the menu's views exist.
Object& Profile() { return ViewManager::Instance()->GetView("menu-profile")->Self(); }
std::string TextOf(std::string_view name) { return FindNamed(Profile(), name)->Require<Text>().Value(); }
/// Row 0 is the time played.
Text& StatValue(int row) {
  // Finds the row first, such as Stat3 for row 3, because each row has a text named Value.
  return FindNamed(*FindNamed(Profile(), fmt::format("Stat{}", row)), "Value")->Require<Text>();
}

/// The menu, and the profile from the level badge.
void OpenProfile(Driver& drive, std::initializer_list<std::pair<std::string, Prefs::Value>> keys) {
  drive.Load("MenuScene");
  // The keys are set after the scene has loaded and before the badge is tapped, so the profile
  // opens with them in place.
  for (const auto& [key, value] : keys) drive.Set(key, value);
  drive.Wait(0.5f);
  drive.Tap("OnNewLevel");
  drive.Wait(0.1f);
  ASSERT_EQ(ViewManager::Instance()->ActiveView()->Id(), "menu-profile");
}

TEST(ViewProfile, ShowsTheLevelTheStatisticsAndAnUnknownGameBeforeAny) {
  // The first level and the last one.
  for (const int level : {0, 50}) {
    Driver drive;
    OpenProfile(drive, {{"CurLevel", level}, {"CurPoints", 0.f}});
    EXPECT_EQ(TextOf("Level"), std::to_string(level));
    EXPECT_EQ(TextOf("Rank"), Translate(fmt::format("rank.{}", level)));
    // The filling part has the same name as the bar around it, hence the search within the search.
    EXPECT_EQ(FindNamed(*FindNamed(Profile(), "Bar"), "Bar")->Require<Image>().Fill, 0);
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(StatValue(row).Value(), "0") << row;
    EXPECT_EQ(FindNamed(Profile(), "Game")->Require<Image>().GetPicture().Name(), "profile/unknown_game");
  }
}

TEST(ViewProfile, PointsEditedBeyondAnyCountShowAsTheMostThereCanBe) {
  // At the last level, where no points lead to a level-up.
  for (const auto& [points, shown] : {std::pair{1e20f, "1000000 / 2550"}, {-1e20f, "0 / 2550"}}) {
    Driver drive;
    OpenProfile(drive, {{"CurLevel", 50}, {"CurPoints", points}});
    EXPECT_EQ(TextOf("Points"), shown) << points;
  }
}

TEST(ViewProfile, StatisticsComeFromTheirKeys) {
  Driver drive;
  OpenProfile(drive, {{"GamesPlayed", 57},
                      {"CompletedTournaments", 6},
                      {"CompletedAdventure", 2},
                      {"EarnedCoins", 123456},
                      {"SpentCoins", 4500}});
  std::vector<std::string> values;
  for (int row = 1; row <= 5; ++row) values.push_back(StatValue(row).Value());
  // Five different values show up any two rows that are swapped. Thousands are set apart by a
  // space, as in 123 456.
  EXPECT_EQ(values, (std::vector<std::string>{"57", "6", "2", "123 456", "4 500"}));
}

TEST(ViewProfile, AmongEquallyPlayedGamesTheFirstInTheCatalogueIsTheFavourite) {
  Driver drive;
  const std::vector<MiniGameInfo>& games = MiniGamesData::Instance().GameInfos();
  // Checked before the second game is used below.
  ASSERT_GE(games.size(), 2u);
  OpenProfile(drive, {{games[0].profile, 7}, {games[1].profile, 7}});
  // Compares addresses, so FavoriteGame must point into the catalogue itself and not at a copy.
  EXPECT_EQ(FavoriteGame(), &games[0]);
  EXPECT_EQ(FindNamed(Profile(), "Game")->Require<Image>().GetPicture().Name(), games[0].icon);
  EXPECT_EQ(TextOf("Name"), Translate(games[0].term));
}

TEST(ViewProfile, ATypedNameIsShownAsItIsAndFitsItsPlate) {
  Driver drive;
  // The name holds what could pass for a placeholder, a tag and an escaped brace, and all of it
  // must appear as typed. The wide letters make it too long for its plate at full size.
  const std::string name = "{1}<i>{{WWWWWWWWWWWWWWWWWWWW";
  OpenProfile(drive, {{"NameColorRed", name}});
  Text& shown = FindNamed(Profile(), "PlayerName")->Require<Text>();
  EXPECT_EQ(shown.Value(), name);
  // The preferred width belongs to the style's size, so it is scaled to the size shown: 400 wide
  // at size 40 is 200 at size 20. Half a unit is left for rounding.
  EXPECT_LE(shown.PreferredSize().x * shown.ShownSize() / shown.Style.size,
            shown.Self().Require<UiRect>().Size().x + 0.5f);
}

TEST(ViewProfile, ThePlayTimeChangesOnceASecond) {
  Driver drive;
  OpenProfile(drive, {});
  Text& time = StatValue(0);
  std::string last = time.Value();
  int changes = 0;
  for (int frame = 0; frame < 180; ++frame) {
    drive.Wait(1.f / 60);
    // exchange stores the new text and returns the one before, so each change counts once. 180
    // frames of 1/60 s are 3 s, which gives 3 changes.
    changes += std::exchange(last, time.Value()) != time.Value();
  }
  EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace tumbrelin
