/*
 * Checks how network time is parsed, adopted and kept. The fake NTP client records each query in
 * Asked before it produces the reply, so the reply functions can choose an answer by the number of
 * queries so far. Until a sound reply arrives TrueTime follows the device clock; afterwards it
 * runs on by itself and stops asking.
 */
#include "foundation/time/true_time.h"

#include <gmock/gmock.h>

#include "engine/base/services.h"
#include "engine/runtime.h"
#include "foundation/time/fake_ntp_client.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;
using namespace std::string_literals;

// The s suffixes matter: a plain literal would end at its first zero byte, while the reply needs
// its full 1 + 39 + 8 = 48 bytes.
const std::string kNewYear2024 = "\x1c"s + std::string(39, '\0') + "\xE9\x3C\x7F\x00\x80\x00\x00\x00"s;

TEST(Ntp, ReadsTheTransmitTimeOnBothSidesOf2036) {
  EXPECT_EQ(Ntp::ParseReply(kNewYear2024), sys_days(2024y / 1 / 1) + 500ms);
  // The 32-bit count of seconds in NTP wraps in 2036, so a date in 2040 reads correctly only if
  // the parser allows for the wrap.
  const UtcTime later = sys_days(2040y / 2 / 29) + 1ms;
  EXPECT_EQ(Ntp::ParseReply(Ntp::Reply(later)), later);
}

TEST(TrueTime, TakesOverTheFirstSoundAnswerAndThenIgnoresTheDevice) {
  Runtime runtime;
  auto& device = static_cast<GameTimeClock&>(Clock::Current());
  auto& ntp = Services::Get<FakeNtpClient>();
  // The first three queries get a request echoed back, which is not a valid answer; the fourth
  // gets the real date.
  ntp.Reply = [&](const std::string&) { return ntp.Asked.size() < 4 ? Ntp::Request() : kNewYear2024; };

  EXPECT_FALSE(TrueTime::Synchronized());
  runtime.RunFor(10);
  EXPECT_THAT(ntp.Asked, testing::IsEmpty());
  EXPECT_EQ(TrueTime::Now(), DeviceNow());

  ntp.Connected = true;
  for (int frame = 0; frame < 3000 && !TrueTime::Synchronized(); ++frame) runtime.RunFrame();
  // Moving the device clock and stopping scaled time must both leave the result alone. Half a
  // second past midnight plus 61 seconds prints as 00:01:01.
  device.Skip(24h);
  Time::SetScale(0);
  runtime.RunFor(61);
  EXPECT_EQ(ToString(TrueTime::Now()), "2024-01-01 00:01:01");
  EXPECT_EQ(TrueTime::NumberDayOfWeek(), 1);

  Time::SetScale(1);
  runtime.RunFor(10);
  ASSERT_EQ(ntp.Asked.size(), 4);
  EXPECT_NE(ntp.Asked[0], ntp.Asked[1]);
  // Servers are asked in turn, and the fourth query is back at the first one. The count of four
  // also shows that no query follows a success.
  EXPECT_EQ(ntp.Asked[0], ntp.Asked[3]);
  EXPECT_EQ(CountLogLines("failed."), 1);
}

TEST(TrueTime, AsksLessAndLessOftenWhileServersFailAndSaysSoOnceUntilTheNetworkComesBack) {
  Runtime runtime;
  auto& ntp = Services::Get<FakeNtpClient>();
  ntp.Reply = [](const std::string&) { return Ntp::Request(); };
  ntp.Connected = true;
  EXPECT_FALSE(TrueTime::Synchronized());
  // Asked at 0, 3, 9, 21, 45, 93, 189 and 381 seconds, and then every five minutes.
  runtime.RunFor(3600);
  // The gaps double from 3 seconds and are capped at 300. Eight queries fall within the first 381
  // seconds, and ten more fit before 3600, at 681 up to 3381.
  EXPECT_EQ(ntp.Asked.size(), 18u);
  EXPECT_EQ(CountLogLines("failed."), 1);
  EXPECT_EQ(CountLogLines("started."), 1);

  ntp.Connected = false;
  runtime.RunFor(300);
  ntp.Connected = true;
  ntp.Asked.clear();
  runtime.RunFor(10);
  // Reconnecting starts the waits afresh, with queries at 0, 3 and 9 seconds, and allows the
  // failure to be logged once more.
  EXPECT_EQ(ntp.Asked.size(), 3u);
  EXPECT_EQ(CountLogLines("failed."), 2);
  EXPECT_FALSE(TrueTime::Synchronized());
}

TEST(TrueTime, RefusesADateNoClockCouldShowAndKeepsTheLastGoodOne) {
  Runtime runtime;
  auto& ntp = Services::Get<FakeNtpClient>();
  const std::string replies[] = {Ntp::Reply(sys_days(1970y / 1 / 1)), Ntp::Reply(sys_days(2101y / 1 / 1)),
                                 kNewYear2024};
  // Asked already holds the current query, hence the minus one. From the third query on, the
  // answer stays the good one.
  ntp.Reply = [&](const std::string&) { return replies[std::min<std::size_t>(ntp.Asked.size() - 1, 2)]; };
  ntp.Connected = true;
  for (int frame = 0; frame < 6000 && ntp.Asked.size() < 2; ++frame) runtime.RunFrame();
  // The loop stops as soon as the second query is recorded; this frame gives its reply time to be
  // handled.
  runtime.RunFrame();
  EXPECT_FALSE(TrueTime::Synchronized());
  EXPECT_EQ(TrueTime::Now(), DeviceNow());
  for (int frame = 0; frame < 6000 && !TrueTime::Synchronized(); ++frame) runtime.RunFrame();
  EXPECT_EQ(TrueTime::Year(), 2024);
  EXPECT_EQ(CountLogLines("no plausible date"), 2);
}

TEST(TrueTime, WeeksBeginOnSunday) {
  const struct {
    year_month_day date;
    int ofYear, ofMonth;
  } cases[] = {{2024y / 1 / 1, 1, 1},  {2024y / 6 / 1, 22, 1},   {2024y / 6 / 2, 23, 2},
               {2024y / 6 / 3, 23, 2}, {2024y / 12 / 31, 53, 5}, {2028y / 12 / 31, 54, 6}};
  for (const auto& c : cases) {
    // The time of day must not push a date into the next week.
    EXPECT_EQ(TrueTime::GetWeekOfYear(local_days(c.date) + 23h), c.ofYear);
    EXPECT_EQ(TrueTime::GetWeekOfMonth(local_days(c.date)), c.ofMonth);
  }
}

}  // namespace
}  // namespace tumbrelin
