/*
 * Raises the level-up popup from the menu's badge and checks what collecting does to level,
 * points, coins, achievement and review requests. OfferLevelUp stores the profile, taps the badge
 * and returns the open popup, on which the tests call OnCollect directly.
 */
#include "economy/achievements/popup_new_level.h"

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "economy/achievements/profile_level.h"
#include "engine/base/services.h"
#include "foundation/tools/review_service.h"
#include "foundation/ui/screens/popup_manager.h"

namespace tumbrelin {
namespace {

// A popup may still be listed as active when it is no longer open, so both are checked. The result
// is null if none is open.
PopupNewLevel* ShownPopup() {
  for (const Ref<Popup>& popup : PopupManager::Instance()->ActivePopups()) {
    if (auto* level = dynamic_cast<PopupNewLevel*>(popup.Get()); level && level->IsOpen()) return level;
  }
  return nullptr;
}

// Searches depth first, starting with the root itself, and returns the first match or null.
// Inactive objects are found too, which the check on the hidden "Level" needs.
Object* Named(Object& root, std::string_view name) {
  if (root.Name() == name) return &root;
  for (Object* child : root.Children()) {
    if (Object* found = Named(*child, name)) return found;
  }
  return nullptr;
}

/// The menu, with the popup offered as the main view's badge offers it.
PopupNewLevel* OfferLevelUp(Driver& drive, int level, float points) {
  drive.Load("MenuScene");
  drive.Set("CurLevel", level);
  drive.Set("CurPoints", points);
  drive.Set("Coins", 0);
  drive.Set("EarnedCoins", 0);
  // Gives the menu some frames to take up the new values before the badge is tapped. Coins start
  // at 0, so a later total is the reward itself.
  drive.Wait(0.2f);
  drive.Tap("OnNewLevel");
  return ShownPopup();
}

TEST(PopupNewLevel, PaysTheLevelRuleAndLosesThePointsBeyond) {
  Driver drive;
  // The 130 points end at 0, so what exceeds the threshold is not carried over. The 400 coins for
  // level 2 and the 10000 for level 50 below both come to 200 times the new level.
  PopupNewLevel* popup = OfferLevelUp(drive, 1, 130);
  ASSERT_TRUE(popup);
  EXPECT_EQ(drive.Get("CurLevel"), 1) << "nothing changes before the player collects";
  popup->OnCollect();
  EXPECT_EQ(drive.Get("CurLevel"), 2);
  EXPECT_EQ(drive.Get<float>("CurPoints"), 0);
  EXPECT_EQ(drive.Get("Coins"), 400);
  EXPECT_EQ(drive.Get("EarnedCoins"), 400);
  popup->OnCollect();
  EXPECT_EQ(drive.Get("Coins"), 400) << "once";
}

TEST(PopupNewLevel, TheLastLevelShowsTheCrownAndUnlocksItsAchievementAtOnce) {
  Driver drive;
  PopupNewLevel* popup = OfferLevelUp(drive, 49, 2500);
  ASSERT_TRUE(popup);
  // Checked before OnCollect: showing the popup is enough to unlock this one.
  EXPECT_EQ(drive.Get("Achive10"), 1);
  EXPECT_TRUE(Named(popup->Self(), "Crown")->IsActive());
  EXPECT_FALSE(Named(popup->Self(), "Level")->IsActive());
  popup->OnCollect();
  EXPECT_EQ(drive.Get("CurLevel"), 50);
  EXPECT_EQ(drive.Get("Coins"), 10000);
  EXPECT_FALSE((ProfileLevel{50, 1e6f}.CanLevelUp()));
}

TEST(PopupNewLevel, AsksForAReviewOnEvenLevelsOnly) {
  // From 1 to 2 asks once, from 2 to 3 not at all. Each round has its own driver, and the count is
  // expected to start afresh with it.
  for (const auto& [level, reviews] : {std::pair{1, 1}, {2, 0}}) {
    Driver drive;
    PopupNewLevel* popup = OfferLevelUp(drive, level, 1000);
    ASSERT_TRUE(popup);
    popup->OnCollect();
    drive.Wait(0.2f);
    EXPECT_EQ(Services::Get<FakeReviewService>().Launches, reviews) << "to level " << level + 1;
  }
}

TEST(PopupNewLevel, WithoutItsDataItClosesAndPaysNothing) {
  Driver drive;
  drive.Load("MenuScene");
  drive.Set("Coins", 0);
  // Shown straight from the manager, the popup lacks what the badge would have handed it.
  PopupManager::Instance()->Show("menu-new-level", {7});
  drive.Wait(0.5f);
  EXPECT_EQ(ShownPopup(), nullptr);
  EXPECT_EQ(drive.Get("Coins"), 0);
}

}  // namespace
}  // namespace tumbrelin
