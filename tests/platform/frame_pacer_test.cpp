/*
 * Feeds the pacer the time between pictures, in seconds, and counts the game frames it asks for.
 */
#include "platform/frame_pacer.h"

#include <gtest/gtest.h>

namespace tumbrelin {
namespace {

TEST(FramePacer, ADisplayNearSixtyHertzGetsOneFrameAPictureDespiteJitter) {
  for (double hertz : {59.94, 60.0}) {
    FramePacer pacer;
    for (int picture = 0; picture < 10'000; ++picture) {
      const double jitter = picture % 2 == 0 ? 0.002 : -0.002;  // seconds
      ASSERT_EQ(pacer.Advance(1 / hertz + jitter), 1) << hertz << " Hz, picture " << picture;
    }
  }
}

TEST(FramePacer, AnyOtherGetsSixtyASecondAndAStallIsNotMadeUp) {
  for (int hertz : {24, 30, 50, 75, 144, 240}) {
    FramePacer pacer;
    int frames = 0;
    for (int picture = 0; picture < 10 * hertz; ++picture) frames += pacer.Advance(1.0 / hertz);
    EXPECT_NEAR(frames, 600, 3) << hertz << " Hz";
    // Five seconds would be 300 frames at sixty a second. The pacer gives its maximum and drops
    // the rest, so the next call, with no time passed, gives none.
    EXPECT_EQ(pacer.Advance(5), FramePacer::kMostFramesAtOnce);
    EXPECT_EQ(pacer.Advance(0), 0);
  }
}

}  // namespace
}  // namespace tumbrelin
