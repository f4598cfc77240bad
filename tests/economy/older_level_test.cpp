/*
 * Checks the older level badge and the profile behind it. `LevelMenu` stores a level and its
 * points, builds both screens and lets them start; a tap on the badge then either pays a level-up
 * or opens the profile. The tests cover the requirement's edge, the payment and its doubling,
 * levels outside the range, and which game the profile names.
 */
#include "economy/achievements/older_level.h"

#include <gtest/gtest.h>

#include "core/catalogue/mini_games_data.h"
#include "core/session/keys.h"
#include "economy/older_menu.h"
#include "support/by_hand.h"

namespace tumbrelin {
namespace {

struct LevelMenu : OlderMenu {
  /// At `level` with `points`.
  LevelMenu(int level, float points) {
    Object& on = Open();
    // The values go in after the menu has loaded but before the badge is built and started, so its
    // first look already reflects them.
    SetByHand(Keys::kCurLevel, level);
    SetByHand(Keys::kCurPoints, points);
    const OlderLevel built = AddOlderLevel(on, {{-600, 420}, {390, 110}}, on);
    controller = built.level;
    profile = built.profile;
    Start();
  }
  Ref<LevelController> controller;
  Ref<ProfileScript> profile;
};

TEST(LevelController, GlowsAtTheRequirementPaysTheLevelUpOnceAndDoublesItOnceByItsOwnAdvert) {
  {
    // The requirement at level 0 is 50 points, so 49.9 falls just short. The inner block ends this
    // menu and its driver before the next one is made.
    LevelMenu dark(0, 49.9f);
    EXPECT_FALSE(dark.controller->LightCircle->IsActive());
    const int coins = Prefs::Get(Keys::kCoins);
    dark.drive.Tap("OpenLevel");
    EXPECT_TRUE(dark.controller->ProfileCanvas->IsActive()) << "short of it, the badge opens the profile";
    EXPECT_EQ(Prefs::Get(Keys::kCoins), coins);
  }
  LevelMenu menu(0, 50);
  LevelController& level = *menu.controller;
  EXPECT_TRUE(level.LightCircle->IsActive());
  EXPECT_FALSE(level.LevelNumText->Self().IsActive());
  const int coins = Prefs::Get(Keys::kCoins), earned = Prefs::Get(Keys::kEarnedCoins), saves = OlderMenu::Saves();
  level.OpenLevel();
  // A second call finds level 1 with 0 points, short of the 100 it now needs, so it pays nothing.
  level.OpenLevel();
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 200);
  EXPECT_EQ(Prefs::Get(Keys::kEarnedCoins), earned + 200);
  EXPECT_GT(OlderMenu::Saves(), saves);
  EXPECT_EQ(Prefs::Get(Keys::kCurLevel), 1);
  EXPECT_EQ(Prefs::Get(Keys::kCurPoints), 0);
  EXPECT_TRUE(level.NewLevelPanel->IsActive());
  EXPECT_EQ(level.LevelUpText->Value(), "1");
  EXPECT_EQ(level.CoinsText->Value(), "+200");
  EXPECT_FALSE(level.LightCircle->IsActive());
  EXPECT_EQ(level.NeedPoint, 100);

  // The level-up shows an interstitial under the manager's own rules.
  menu.drive.Wait(0.1f);
  if (menu.advert->close) menu.CloseAdvert();
  // Counted after a possible interstitial has been closed, so the difference below belongs to the
  // bonus advert alone.
  const int adverts = menu.advert->shown;
  level.BonusButton();
  level.BonusButton();
  EXPECT_EQ(menu.advert->shown, adverts + 1);
  EXPECT_FALSE(level.NewLevelPanel->IsActive());
  EXPECT_EQ(Prefs::Get(Keys::kRewardName), "") << "no request for the older bonus, which would pay it again";
  menu.CloseAdvert();
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 400);
  // The doubling has been paid by the advert's grant: 200 + 200 = 400. Asking for it again must
  // not make it 600.
  level.GetMoreCoins();
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 400);
}

TEST(LevelController, KeepsToTheLevelsThatExist) {
  struct Case {
    int level;
    float points;
    bool offered;
    int coins;
  };
  // The pay is 200 times the level reached: from 1 to 2 it is 400, from 49 to 50 it is 10000.
  // Level 50 is the last and is offered nothing, however many points there are. A stored -4 counts
  // as level 0 and pays 200.
  const Case cases[] = {
      {1, 130, true, 400},
      {49, 2500, true, 10000},
      {50, 1e6f, false, 0},
      // A stored level beyond the last is the last.
      {120, 1e6f, false, 0},
      {-4, 50, true, 200},
  };
  for (const Case& test : cases) {
    LevelMenu menu(test.level, test.points);
    EXPECT_EQ(menu.controller->LightCircle->IsActive(), test.offered) << test.level;
    const int coins = Prefs::Get(Keys::kCoins);
    menu.controller->OpenLevel();
    EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + test.coins) << test.level;
    // A level-up sets the points to 0 and does not carry the surplus over: the 30 points beyond
    // the 100 needed at level 1 are dropped. Without a level-up they stay as stored.
    EXPECT_EQ(Prefs::Get(Keys::kCurPoints), test.offered ? 0 : test.points) << test.level;
    // Going from 49 to 50 reaches the last level, which unlocks this achievement.
    if (test.level == 49) {
      EXPECT_EQ(Prefs::Get(Keys::Achive(10)), 1);
    }
  }
}

TEST(ProfileScript, ShowsTheCountersAndTheLastOfTheMostPlayedGames) {
  std::vector<const MiniGameInfo*> games;
  LevelMenu menu(0, 0);
  for (const MiniGameInfo& game : MiniGamesData::Instance().GameInfos()) {
    // Games without a profile key have no play count to set, so they are left out here.
    if (!game.profile.empty()) games.push_back(&game);
  }
  // The lines below index the first three games, so the test has to stop here if there are fewer.
  ASSERT_GE(games.size(), 3u);
  SetByHand(IntKey{games[0]->profile}, 7);
  SetByHand(IntKey{games[1]->profile}, 7);
  SetByHand(IntKey{games[2]->profile}, 3);
  SetByHand(Keys::kGamesPlayed, 17);
  SetByHand(Keys::kEarnedCoins, 1234);
  menu.drive.Tap("OpenLevel");
  menu.drive.Wait(0.1f);
  ProfileScript& profile = *menu.profile;
  // Games 0 and 1 tie at 7 plays and the later one wins, so a search that keeps the first maximum
  // would name the wrong game.
  EXPECT_EQ(profile.LevelName->Id, games[1]->term);
  EXPECT_EQ(profile.Stats[0]->Value(), "17");
  SetByHand(Keys::kEarnedCoins, 2000);
  // The profile is already open, so the new total is shown by this call and not by opening it
  // again.
  profile.UpdateCoins();
  EXPECT_EQ(profile.Stats[3]->Value(), "2000");
}

}  // namespace
}  // namespace tumbrelin
