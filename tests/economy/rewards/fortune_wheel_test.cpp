/*
 * Checks the wheel's arithmetic without a scene: which prize belongs to a resting angle, and how
 * the angle moves during a spin.
 */
#include "economy/rewards/fortune_wheel.h"

#include <gtest/gtest.h>

namespace tumbrelin {
namespace {

using namespace FortuneWheel;

TEST(FortuneWheel, EachSectorPaysItsOwnPrize) {
  const std::pair<int, int> table[] = {{0, 300}, {1, 100}, {2, 500}, {3, 15}, {4, 30}, {5, 150}, {6, 1000}, {7, 50}};
  for (const auto& [sector, prize] : table) {
    const float final = FinalAngle(sector);
    EXPECT_LT(final, -1800) << "five whole turns clockwise first";
    // `RestingAngle` takes the whole turns off again, leaving the sector's own angle with a minus
    // sign.
    EXPECT_NEAR(RestingAngle(final), -kSectorAngles[sector], 1e-3f);
    EXPECT_EQ(PrizeAt(RestingAngle(final)), prize) << sector;
  }
  // Neither angle is one where a sector comes to rest, and the answer is then 250.
  EXPECT_EQ(PrizeAt(-10), 250);
  EXPECT_EQ(PrizeAt(0), 250);
}

TEST(FortuneWheel, ASpinStartsAndStopsSlowlyAndEndsExactlyOnItsAngle) {
  const float start = -292.708f, final = FinalAngle(3);
  EXPECT_EQ(AngleAt(start, final, 0), start);
  EXPECT_EQ(AngleAt(start, final, kSpinSeconds), final);
  EXPECT_EQ(AngleAt(start, final, kSpinSeconds + 1), final);
  const float firstTenth = AngleAt(start, final, 0.4f) - start;
  // Both spans last 0.4 s, yet the middle one has to cover more than five times the angle of the
  // first.
  const float middleTenth = AngleAt(start, final, 2.2f) - AngleAt(start, final, 1.8f);
  EXPECT_LT(std::abs(firstTenth) * 5, std::abs(middleTenth));
  EXPECT_NEAR(AngleAt(start, final, kSpinSeconds / 2), (start + final) / 2, 1e-2f);
}

}  // namespace
}  // namespace tumbrelin
