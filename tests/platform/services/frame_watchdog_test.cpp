/*
 * Makes the game hang on purpose and counts the watchdog's log lines while it runs and after it is
 * stopped.
 */
#include "platform/services/frame_watchdog.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

using namespace std::chrono_literals;

TEST(FrameWatchdog, ReportsAHangOnlyWhileStarted) {
  Runtime runtime;
  FrameWatchdog watchdog;
  watchdog.Create(10ms, 10ms);
  watchdog.Start();
  // One hang may end before the watchdog looks, so up to a hundred are tried.
  for (int tries = 0; tries < 100 && CountLogLines("not responded") == 0; ++tries) watchdog.GenerateHang();
  watchdog.Stop();
  const int reports = CountLogLines("not responded");
  EXPECT_GT(reports, 0);
  watchdog.GenerateHang();
  EXPECT_EQ(CountLogLines("not responded"), reports);
}

}  // namespace
}  // namespace tumbrelin
