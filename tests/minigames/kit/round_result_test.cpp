#include "minigames/kit/round_result.h"

#include <gmock/gmock.h>

namespace tumbrelin {
namespace {

using enum Seat;
using Points = std::array<int, kSeatCount>;

TEST(RoundResult, ByScore) {
  const struct {
    int seats;
    Points scores, points;
    std::vector<Seat> winners;
  } cases[] = {
      {4, {6, 4, 2, 1}, {3, 2, 1, 0}, {Red}},
      {4, {30, 30, 10, 5}, {3, 3, 1, 0}, {Red, Blue}},
      {4, {20, 10, 10, 0}, {3, 2, 2, 0}, {Red}},
      {4, {0, 0, 0, 7}, {0, 0, 0, 3}, {Yellow}},
      {4, {5, 0, -1, -2}, {3, 0, 0, 0}, {Red}},
      {4, {0, -1, -2, -3}, {3, 2, 1, 0}, {Red}},
      {4, {0, 0, 0, 0}, {0, 0, 0, 0}, {}},
      {3, {70, 35, 5, 0}, {3, 1, 0, 0}, {Red}},
      {3, {4, 4, 4, 0}, {3, 3, 3, 0}, {Red, Blue, Green}},
      {2, {12, 7, 0, 0}, {3, 0, 0, 0}, {Red}},
      // An empty seat's 0 beats nobody.
      {2, {-5, -2, 0, 0}, {0, 3, 0, 0}, {Blue}},
  };
  for (const auto& [seats, scores, points, winners] : cases) {
    SCOPED_TRACE(testing::PrintToString(scores));
    const RoundResult result = ScoreResult({scores}, {kSeats.begin(), kSeats.begin() + seats});
    EXPECT_EQ(Points(result.points), points);
    EXPECT_EQ(result.winners, winners);
  }
}

TEST(RoundResult, ByOrder) {
  EXPECT_EQ(Points(LastStandingResult(Blue, {Yellow, Red, Green}, 4).points), (Points{1, 3, 2, 0}));
  EXPECT_EQ(Points(LastStandingResult(Red, {Green, Blue}, 3).points), (Points{3, 2, 0, 0}));
  EXPECT_EQ(Points(LastStandingResult(Blue, {Red}, 2).points), (Points{0, 3, 0, 0}));
  EXPECT_EQ(Points(FinishingResult({Green, Red, Blue}, 3).points), (Points{2, 0, 3, 0}));

  const RoundResult tie = LastStandingResult(std::nullopt, {Red, Blue, Green, Yellow}, 4);
  EXPECT_TRUE(tie.IsTie());
  EXPECT_EQ(Points(tie.points), Points{});
}

}  // namespace
}  // namespace tumbrelin
