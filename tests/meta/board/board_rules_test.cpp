/*
 * Checks which bonus a board bot picks for a given stock, health and target. Each case asks a
 * hundred times and compares the set of distinct answers, because one call may or may not choose a
 * bonus.
 */
#include <gmock/gmock.h>
#include <set>

#include "drive/driver.h"
#include "meta/board/board_rules.h"

namespace tumbrelin {
namespace {

using enum BonusKind;
using testing::UnorderedElementsAre;

TEST(BoardRules, ABotHealsWhenHurtAndOtherwisePrefersLauncherShieldAndRocketInThatOrder) {
  Driver drive;
  const auto choices = [](BonusStock stock, float health, bool hasTarget) {
    std::set<std::optional<BonusKind>> seen;
    for (int i = 0; i < 100; ++i) seen.insert(ChooseBotBonus(stock, health, hasTarget));
    return seen;
  };
  const BonusStock all{1, 1, 1, 1, 1, 1, 1};
  EXPECT_THAT(choices(all, 70, true), UnorderedElementsAre(Health));
  // With no health bonus left, a hurt bot uses nothing, though the other six kinds are in stock.
  EXPECT_THAT(choices({1, 0, 1, 1, 1, 1, 1}, 70, true), UnorderedElementsAre(std::nullopt));
  EXPECT_THAT(choices(all, 71, true), UnorderedElementsAre(std::nullopt, Launcher));
  EXPECT_THAT(choices(all, 71, false), UnorderedElementsAre(std::nullopt, Shield));
  EXPECT_THAT(choices({0, 1, 0, 1, 1, 1, 1}, 100, true), UnorderedElementsAre(std::nullopt, Rocket));
}

}  // namespace

}  // namespace tumbrelin
