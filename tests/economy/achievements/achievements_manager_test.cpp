/*
 * Checks that unlocking saves a state once and shows a toast, that toasts live through a scene
 * load and a pause, and that the catalogue is complete. Preferences are read and written through a
 * Driver, whose waits also move the toasts along.
 */
#include "economy/achievements/achievements_manager.h"

#include <gtest/gtest.h>

#include "core/localization/language_data.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "drive/driver.h"
#include "economy/achievements/achievements_data.h"
#include "engine/render/picture.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

AchievementsManager& Manager() { return *AchievementsManager::Instance(); }

TEST(AchievementsManager, UnlocksOnceAndNeverLowersAState) {
  Driver drive;
  drive.Load("Sumo");
  // 2 stands for a later state than the 1 that unlocking writes, so unlocking 8 must return false
  // and leave it.
  drive.Set("Achive8", 2);

  EXPECT_TRUE(Manager().UnlockAchievement(7));
  EXPECT_FALSE(Manager().UnlockAchievement(7));
  EXPECT_FALSE(Manager().UnlockAchievement(8));
  EXPECT_EQ(drive.Get("Achive7"), 1);
  EXPECT_EQ(drive.Get("Achive8"), 2);
  EXPECT_EQ(Manager().ActivePopups().size(), 1u);

  // A name outside the catalogue is still unlocked, but with no entry to show it adds no toast.
  EXPECT_TRUE(Manager().UnlockAchievement("NotInTheCatalogue"));
  EXPECT_EQ(Manager().ActivePopups().size(), 1u);
}

TEST(AchievementsManager, ToastsOutlastASceneLoadAndLeaveWhilePaused) {
  Driver drive;
  drive.Boot();
  Achievements::Unlock(1);
  drive.Wait(1);
  Achievements::Unlock(2);
  drive.Load("Sumo");
  Time::SetScale(0);

  // The toasts are now about 2.2 and 1.2 seconds old, and both are still up. A second later, at
  // 3.2 and 2.2, the first has gone; after one more the second has too. The time scale of 0 must
  // not hold them.
  drive.Wait(1.2f);
  ASSERT_EQ(Manager().ActivePopups().size(), 2u);
  const auto height = [](int toast) { return Manager().ActivePopups()[toast]->Self().At("Card").Position().y; };
  EXPECT_GT(height(0) - height(1), 1.5f) << "one hides the other";
  drive.Wait(1);
  EXPECT_EQ(Manager().ActivePopups().size(), 1u);
  drive.Wait(1);
  EXPECT_TRUE(Manager().Self().Children().empty());
}

TEST(AchievementsData, HasEveryAchievementWithItsTextsAndIcon) {
  Driver drive;
  for (int number = 1; number <= Keys::kAchievements; ++number) {
    const AchievementInfo* info = AchievementsData::Instance().Find(Keys::Achive(number).name);
    ASSERT_TRUE(info) << number;
    EXPECT_FALSE(Translate(info->label).empty() || Translate(info->description).empty()) << number;
    EXPECT_EQ(Picture(info->icon).Name(), info->icon);
    // The smaller of the two being above 0 means that both rewards are.
    EXPECT_GT(std::min(info->money, info->cup), 0) << number;
  }
}

}  // namespace
}  // namespace tumbrelin
