/*
 * Builds the older achievements list over the menu and checks its order, its payouts and its
 * opening rows, then the checks that unlock an achievement for owning a whole kind of item. Tests
 * pass saved states to Screen, which stores them before it builds the list. They then tap through
 * the driver or call a row directly, and read the outcome from the preferences and the row
 * objects.
 */
#include "economy/achievements/older_achievements.h"

#include <gtest/gtest.h>

#include "core/session/keys.h"
#include "drive/driver.h"
#include "economy/achievements/check_for_achieves.h"
#include "economy/customization/customize_data.h"
#include "engine/objects/scene.h"
#include "support/find_named.h"

namespace tumbrelin {
namespace {

/// The menu, with the older achievements built over it on a page of their own.
struct Screen {
  // The keys are stored before the list is built, so its rows start from the states that a test
  // asks for. The wait gives the new page some frames before it is tapped or measured.
  explicit Screen(std::initializer_list<std::pair<const char*, int>> keys = {}) {
    drive.Load("MenuScene");
    for (const auto& [key, value] : keys) drive.Set(key, value);
    Object& page = AddStretched(AddCanvas(Scene::Current(), "OlderMenu", 100), "AchiveCamera");
    Object& body = AddStretched(page, "Body");
    body.Require<UiRect>().SetOffsets(Vec2(0), {0, -170});
    built = AddOlderAchievements(body);
    drive.Wait(0.3f);
  }

  /// The rows' names from the top.
  std::vector<std::string> Order(int rows) const {
    std::vector<std::string> names;
    // Children are taken in their order under the list, and those without an AchievementsScript
    // are passed over. With fewer rows than asked for, the result is simply shorter.
    for (Object* child : built.group->Achievements->Children()) {
      if (child->Get<AchievementsScript>() && std::ssize(names) < rows) names.push_back(child->Name());
    }
    return names;
  }
  // The name must belong to an existing row, as the object found is dereferenced without a check.
  AchievementsScript& Row(std::string_view name) const {
    return FindNamed(*built.group->Achievements, name)->Require<AchievementsScript>();
  }

  Driver drive;
  OlderAchievements built;
};

TEST(OlderAchievements, CollectedComeFirstThenUnlockedThenLockedInCatalogueOrder) {
  // A state past collected, as a damaged save may hold, reads as collected.
  Screen screen({{"Achive4", 1}, {"Achive9", 2}, {"Achive12", 7}});
  // 9 and 12 are collected and keep their catalogue order, 4 is unlocked, and the locked ones
  // follow from 1. The 7 saved for 12 counts as 2, so its collect button is hidden as well.
  EXPECT_EQ(screen.Order(6),
            (std::vector<std::string>{"Achive9", "Achive12", "Achive4", "Achive1", "Achive2", "Achive3"}));
  EXPECT_FALSE(FindNamed(screen.Row("Achive12").Self(), "GetAchieve")->IsActive());
  EXPECT_EQ(screen.Row("Achive12").AchieveNum, AchievementState::Collected);
}

TEST(OlderAchievements, CollectingPaysOnceSavesAndMovesTheRowUp) {
  Screen screen({{"Achive5", 1}, {"Achive2", 2}, {"Coins", 100}, {"EarnedCoins", 100}});
  AchievementsScript& row = screen.Row("Achive5");
  const int reward = row.Info->money;
  screen.drive.Tap("Achive5/Panel/GetAchieve");
  // The direct call bypasses the button, so the row itself has to refuse a second payment. The tap
  // after it throws because the button can no longer be tapped.
  row.GetAchieve();  // a second finger in the same frame
  EXPECT_THROW(screen.drive.Tap("Achive5/Panel/GetAchieve"), DriveError);
  EXPECT_EQ(screen.drive.Get("Coins"), 100 + reward);
  EXPECT_EQ(screen.drive.Get("EarnedCoins"), 100 + reward);
  EXPECT_EQ(screen.drive.Get("Achive5"), 2);
  EXPECT_EQ(screen.Order(2), (std::vector<std::string>{"Achive2", "Achive5"}));

  // Locked rows have nothing to collect, even when asked.
  EXPECT_THROW(screen.drive.Tap("Achive1/Panel/GetAchieve"), DriveError);
  screen.Row("Achive1").GetAchieve();
  EXPECT_EQ(screen.drive.Get("Coins"), 100 + reward);
  // A key that was not stored reads as empty, which counts as locked here, just like a stored 0.
  EXPECT_EQ(screen.drive.Get("Achive1").value_or(0), 0);
}

TEST(OlderAchievements, OneRowIsOpenAtATime) {
  Screen screen;
  // Heights are compared with the end values, so the waits of 0.4 seconds have to outlast the
  // opening and closing. Tapping another row closes the open one, and tapping the open row closes
  // it again.
  const auto height = [&](std::string_view name) { return screen.Row(name).Self().Require<UiRect>().Size().y; };
  screen.drive.Tap("Achive1");
  screen.drive.Wait(0.4f);
  EXPECT_FLOAT_EQ(height("Achive1"), AchievementsScript::kOpenHeight);
  screen.drive.Tap("Achive2");
  screen.drive.Wait(0.4f);
  EXPECT_FLOAT_EQ(height("Achive1"), AchievementsScript::kCloseHeight);
  EXPECT_FLOAT_EQ(height("Achive2"), AchievementsScript::kOpenHeight);
  screen.drive.Tap("Achive2");
  screen.drive.Wait(0.4f);
  EXPECT_FLOAT_EQ(height("Achive2"), AchievementsScript::kCloseHeight);
}

TEST(CheckForAchieves, OwningEveryPricedItemOfAKindUnlocksItsAchievementAndCountsTheOwned) {
  struct Case {
    CustomizeType type;
    void (CheckForAchieves::*check)();
    const char *achievement, *count;
    // How many items of the kind count as owned without a price. They are included in the saved
    // count, but the test sets no key for them.
    int free;
  };
  const Case cases[] = {{CustomizeType::Color, &CheckForAchieves::CheckColor, "Achive6", "ColorAchieve", 4},
                        {CustomizeType::Hat, &CheckForAchieves::CheckHats, "Achive7", "HatsAchieve", 0},
                        {CustomizeType::Effect, &CheckForAchieves::CheckEffects, "Achive26", "EffectsAchieve", 0}};
  Screen screen;
  // The menu checks as it opens the panel, before the panel's objects have ever been active.
  Object& hidden = AddStretched(AddCanvas(Scene::Current(), "Menu"), "Hidden").SetActive(false);
  CheckForAchieves& checks = hidden.Add<CheckForAchieves>();
  for (const Case& kind : cases) {
    std::vector<std::string> priced;
    for (const CustomInfo& info : CustomizeData::Instance().Infos(kind.type)) {
      if (info.cost > 0) priced.push_back(info.id);
    }
    // Each priced item gets 1, which means owned, except the last, which gets 2 and must not
    // count. With ten priced colours the count is 10 - 1 + 4 = 13 and the achievement stays
    // locked; once the last is set to 1 it is 14 and unlocks. Each kind needs at least one priced
    // item, as the last one is used below.
    for (const std::string& id : priced) screen.drive.Set(id, id == priced.back() ? 2 : 1);
    (checks.*kind.check)();
    EXPECT_EQ(screen.drive.Get(kind.achievement).value_or(0), 0) << "only 1 is owned here";
    EXPECT_EQ(screen.drive.Get(kind.count), std::ssize(priced) - 1 + kind.free);

    screen.drive.Set(priced.back(), 1);
    (checks.*kind.check)();
    EXPECT_EQ(screen.drive.Get(kind.achievement), 1);
    EXPECT_EQ(screen.drive.Get(kind.count), std::ssize(priced) + kind.free);
    // Lets this kind's toast run out before the next kind is checked.
    screen.drive.Wait(3);  // the toast
  }
}

}  // namespace
}  // namespace tumbrelin
