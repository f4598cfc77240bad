/*
 * Checks how scores, the order of going out and the order of arrival turn into points and winners,
 * on plain values without a scene. A table pins down single cases, a sweep over small scores
 * checks the general rules, and the last test covers results by order and the tie.
 */
#include "minigames/kit/round_result.h"

#include <gmock/gmock.h>

namespace tumbrelin {
namespace {

using enum Seat;
using Points = std::array<int, kSeatCount>;

TEST(RoundResult, ByScore) {
  const struct {
    int seats;
    // Equal scores share the better place and use up the next: 30, 30, 10, 5 pays 3, 3, 1, 0. With
    // three seats the second place by score pays 1, where by order it pays 2.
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

// Every pattern of scores from -2 to 3 among two, three and four seats in play.
TEST(RoundResult, ByScorePaysNoSeatMoreThanOneThatOutscoredItAndNothingToEmptySeats) {
  constexpr int kLeast = -2, kKinds = 6;
  for (int seats = 2; seats <= kSeatCount; ++seats) {
    const std::vector<Seat> inPlay(kSeats.begin(), kSeats.begin() + seats);
    int patterns = 1;
    for (int seat = 0; seat < seats; ++seat) patterns *= kKinds;
    for (int pattern = 0; pattern < patterns; ++pattern) {
      PerSeat<int> scores{};
      // The pattern is read as a number in base six, one digit per seat. Pattern 8 has the digits
      // 2 and 1, so Red scores 0 and Blue -1. Four seats make 1296 patterns.
      for (int seat = 0, rest = pattern; seat < seats; ++seat, rest /= kKinds)
        scores[kSeats[seat]] = kLeast + rest % kKinds;
      SCOPED_TRACE(testing::PrintToString(Points(scores)));
      const RoundResult result = ScoreResult(scores, inPlay);
      for (Seat seat : kSeats) {
        const bool plays = std::ranges::count(inPlay, seat) > 0;
        if (!plays) {
          EXPECT_EQ(result.points[seat], 0);
          EXPECT_FALSE(result.IsWinner(seat));
          continue;
        }
        for (Seat other : inPlay) {
          if (scores[other] > scores[seat]) {
            // Not strictly more, since seats with different scores may both get nothing: 5, 0, -1,
            // -2 pays 3, 0, 0, 0.
            EXPECT_GE(result.points[other], result.points[seat]);
          }
        }
        // All scores at 0 make a tie, in which nobody wins although each seat holds the top score.
        if (!result.IsTie() && std::ranges::all_of(inPlay, [&](Seat o) { return scores[o] <= scores[seat]; })) {
          EXPECT_TRUE(result.IsWinner(seat));
          EXPECT_EQ(result.points[seat], kWinnerPoints);
        }
      }
    }
  }
}

TEST(RoundResult, ByOrder) {
  // The seats out are listed from first to last, so Yellow gets 0, Red 1 and Green 2.
  // FinishingResult takes its list the other way round, best first.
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
