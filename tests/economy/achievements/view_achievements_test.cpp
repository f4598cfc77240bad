/*
 * Opens the achievements view from the menu and checks the order of its list, collecting, review
 * requests and the opening of rows. States are stored before the view is opened. Tests tap cells
 * by row number, counted from 1, and compare the list's data and cells with the saved preferences.
 */
#include "economy/achievements/view_achievements.h"

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/base/services.h"
#include "foundation/tools/review_service.h"
#include "foundation/ui/screens/view_manager.h"

namespace tumbrelin {
namespace {

/// The menu, on the achievements view.
void OpenAchievements(Driver& drive, std::initializer_list<std::pair<const char*, int>> keys) {
  drive.Load("MenuScene");
  for (const auto& [key, value] : keys) drive.Set(key, value);
  drive.Wait(0.5f);
  drive.Tap("OnAchievements");
  drive.Wait(0.5f);
}

// Asks the view manager for the list on each call, so no test holds on to one from an earlier
// view.
ScrollList& List() { return ViewManager::Instance()->GetView<ViewAchievements>()->Scroller(); }

std::vector<std::string> ListedNames(int count) {
  std::vector<std::string> names;
  for (int row = 1; row <= count; ++row) names.push_back(List().DataAt<AchievementsCell>(row).info->name);
  return names;
}

TEST(ViewAchievements, ListsCollectedThenUnlockedThenLockedByProgress) {
  Driver drive;
  // 13's counter has passed its target of 150, and 9's is at 4 of 9.
  OpenAchievements(drive, {{"Achive3", 2}, {"Achive5", 1}, {"FrozenMapCount", 4}, {"SeaAchieveCount", 200}});

  ASSERT_EQ(List().Count(), 46);
  // 3 is collected and 5 unlocked. The rest are locked: 13 leads with 200 of 150, then 9 with 4 of
  // 9, then those without progress in catalogue order. Row 6 of the list matches index 5 of
  // SortedAchievements, which counts from 0.
  EXPECT_EQ(ListedNames(6),
            (std::vector<std::string>{"Achive3", "Achive5", "Achive13", "Achive9", "Achive1", "Achive2"}));
  EXPECT_EQ(ListedNames(6).back(), SortedAchievements()[5]->name);
}

TEST(ViewAchievements, CollectingPaysOnceAndOnlyWhatIsUnlocked) {
  Driver drive;
  OpenAchievements(drive, {{"Achive5", 1}, {"Coins", 100}, {"EarnedCoins", 100}});
  const int reward = List().DataAt<AchievementsCell>(1).info->money;

  drive.Tap("Cell1/Panel/OnCollect");
  // The button still accepts this tap, so it does not throw, but it must not pay again. After a
  // second the button is gone and a tap does throw.
  drive.Tap("Cell1/Panel/OnCollect");  // during the flash
  EXPECT_EQ(drive.Get("Coins"), 100 + reward);
  EXPECT_EQ(drive.Get("EarnedCoins"), 100 + reward);
  EXPECT_EQ(drive.Get("Achive5"), 2);
  drive.Wait(1);
  EXPECT_THROW(drive.Tap("Cell1/Panel/OnCollect"), DriveError);
  EXPECT_THROW(drive.Tap("Cell2/Panel/OnCollect"), DriveError) << "a locked one";
  EXPECT_EQ(drive.Get("Coins"), 100 + reward);
}

TEST(ViewAchievements, EveryThirdCollectedAsksForAReview) {
  Driver drive;
  OpenAchievements(drive, {{"Achive1", 2}, {"Achive3", 2}, {"Achive5", 1}, {"Achive11", 1}});
  // Refers to the service's own counter, so later checks see its current value.
  const int& reviews = Services::Get<FakeReviewService>().Launches;

  // Two are collected already, so this is the third and asks for a review; the fourth, in row 4,
  // must not.
  drive.Tap("Cell3/Panel/OnCollect");
  drive.Wait(0.2f);
  EXPECT_EQ(reviews, 1);
  drive.Tap("Cell4/Panel/OnCollect");
  drive.Wait(0.2f);
  EXPECT_EQ(reviews, 1);
}

TEST(ViewAchievements, OneRowIsOpenAndTheTappedOneStaysUnderTheFinger) {
  Driver drive;
  OpenAchievements(drive, {});
  const auto height = [](int row) { return List().CellAt(row)->Self().Require<UiRect>().Size().y; };

  drive.Tap("Cell1");
  drive.Wait(0.4f);
  EXPECT_FLOAT_EQ(height(1), AchievementData::kSizeExpand);
  drive.Tap("Cell2");
  drive.Wait(0.4f);
  EXPECT_FLOAT_EQ(height(1), AchievementData::kSizeCollapse);
  EXPECT_FLOAT_EQ(height(2), AchievementData::kSizeExpand);

  // Row 2 is open, far above, when row 30 opens.
  List().JumpTo(30, 0.5f, 0.5f);
  drive.Wait(0.1f);
  // Row 2 is too far off to have a cell, so whether it is open can only be read from its data.
  ASSERT_EQ(List().CellAt(2), nullptr);
  const float before = List().Position();
  drive.Tap("Cell30");
  drive.Wait(0.4f);
  EXPECT_FALSE(List().DataAt<AchievementsCell>(2).expanded);
  EXPECT_TRUE(List().DataAt<AchievementsCell>(30).expanded);
  // Row 2 closes above the visible part and shortens everything before row 30. The position has to
  // drop by the same amount, or row 30 would slide away from the finger.
  EXPECT_FLOAT_EQ(List().Position(), before - AchievementData::SizeDifference()) << "the rows above it shrank";
}

}  // namespace
}  // namespace tumbrelin
