/*
 * Tests a component that fetches the time from a web service, checks it and counts on from it,
 * falling back on the device clock. StartClient puts the reply on the fake web and runs the frame
 * in which the client asks. The same component keeps an eight-day window and the time of the last
 * session, both stored as text in the preferences, so tests write those entries directly before
 * the client reads them.
 */
#include "foundation/time/world_time_api.h"

#include <gmock/gmock.h>

#include "engine/base/json.h"
#include "engine/base/services.h"
#include "engine/objects/scene.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "foundation/net/fake_web_client.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

constexpr std::string_view kMarch9 = R"({"year": "2024", "month": "03", "day": "09", "hours": "7", "minutes": "5"})";
constexpr LocalTime kReplyTime = local_days(2024y / 3 / 9) + 7h + 5min;

/// A client that asks a web holding `reply`, if any, once the first frame has run.
WorldTimeAPI& StartClient(Runtime& runtime, std::optional<std::string_view> reply) {
  WorldTimeAPI* client = nullptr;
  Scene::Current().Spawn([&](Object& object) { client = &object.Add<WorldTimeAPI>(); });
  // The page must exist before the frame below runs. Without a reply the address stays without a
  // page, which stands for having no connection.
  if (reply) Services::Get<FakeWebClient>().Pages[client->API_URL] = std::string(*reply);
  runtime.RunFrame();
  return *client;
}

TEST(WorldTimeAPI, TakesTheServiceTimeAndRunsOnFromIt) {
  Runtime runtime;
  WorldTimeAPI& client = StartClient(runtime, kMarch9);
  ASSERT_TRUE(client.IsTimeLodaed);
  // The service sends hours and minutes without padding; 7 and 5 become 07 and 05 in the text,
  // while MinutesAmount stays a plain number.
  EXPECT_EQ(client.NewTime, "2024-03-09T07:05:00.0-04:00");
  EXPECT_EQ(client._currentDateTime, kReplyTime);
  EXPECT_EQ(client.hours, "07");
  EXPECT_EQ(client.MinutesAmount, 5);
  EXPECT_EQ(CountLogLines("The web time is {\"year\""), 1);
  // What a stand-in service sends for a time is what the service does.
  EXPECT_EQ(ParseJson(WorldTimeAPI::Reply(kReplyTime)), ParseJson(kMarch9));

  // Counted on by the real time since the start, whatever the time scale.
  Time::SetScale(0);
  runtime.RunFor(60);
  Time::SetScale(1);
  EXPECT_NEAR(duration<double>(client.GetCurrentDateTime() - kReplyTime).count(), Time::UnscaledNow(), 0.01);

  // A second client is gone at once; the first stays the one that counts.
  WorldTimeAPI* second = nullptr;
  Scene::Current().Spawn([&](Object& object) { second = &object.Add<WorldTimeAPI>(); });
  runtime.RunFrame();
  EXPECT_EQ(WorldTimeAPI::Instance(), &client);
  // Still one request, so the second client was dropped before it asked the service.
  EXPECT_EQ(Services::Get<FakeWebClient>().Requests.size(), 1u);
}

TEST(WorldTimeAPI, StaysOnTheDeviceClockWithoutASoundReply) {
  for (const std::optional<std::string_view> reply :
       {std::optional<std::string_view>(), std::optional<std::string_view>("<html>busy</html>"),
        std::optional<std::string_view>(
            R"({"year": "2024", "month": "13", "day": "09", "hours": "7", "minutes": "5"})"),
        std::optional<std::string_view>(R"({"year": "2024", "month": "03", "day": "09", "hours": "x"})"),
        // No clock shows these now.
        std::optional<std::string_view>(
            R"({"year": "1970", "month": "01", "day": "01", "hours": "0", "minutes": "0"})"),
        std::optional<std::string_view>(
            R"({"year": "2101", "month": "01", "day": "01", "hours": "0", "minutes": "0"})")}) {
    // A fresh runtime for each reply keeps one case from affecting the next.
    Runtime runtime;
    const LocalTime before = DeviceNow();
    WorldTimeAPI& client = StartClient(runtime, reply);
    runtime.RunFor(1);
    EXPECT_FALSE(client.IsTimeLodaed) << reply.value_or("no connection");
    // A date taken from one of the bad replies in the future, such as 2101, would break this
    // bound.
    EXPECT_LE(client._currentDateTime - before, 1s);
    // With no stored window the chest counts as ready, even though no web time was loaded.
    EXPECT_TRUE(client.IsCheastReddy());
  }
}

TEST(WorldTimeAPI, LogsAShortExcerptOfAReplyWithItsControlCharactersEscaped) {
  // Control characters and bytes outside ASCII become hex escapes, and a backslash is doubled so
  // that it cannot be mistaken for one. Long text is cut to 80 characters followed by its full
  // size: 256 << 10 is 262144 bytes.
  const std::pair<std::string, std::string> cases[] = {
      {"busy", "busy"},
      {"a\nerror: forged\r\x1b[31m\\", "a\\x0aerror: forged\\x0d\\x1b[31m\\\\"},
      {"\xc3\xa9", "\\xc3\\xa9"},
      {std::string(256 << 10, 'x'), std::string(80, 'x') + "... (262144 bytes)"},
  };
  for (const auto& [text, excerpt] : cases) EXPECT_EQ(WorldTimeAPI::Excerpt(text), excerpt);

  Runtime runtime;
  std::string flood = "<html>\n";
  for (int line = 0; flood.size() < (256u << 10); ++line) flood += "error: forged line\n";
  StartClient(runtime, flood);
  runtime.RunFor(1);
  // The line breaks in the reply are escaped, so text that looks like further log entries stays
  // within a single one.
  EXPECT_EQ(CountLogLines("forged"), 1) << "one line, however many the reply holds";
  EXPECT_EQ(CountLogLines("cannot be read: <html>\\x0aerror: forged line\\x0a"), 1);
}

TEST(WorldTimeAPI, KeepsAnEightDayWindow) {
  struct Case {
    std::optional<std::string> daysLeft;
    std::string timerString;  ///< Empty where there is no window to count.
    bool over;
  };
  // The stored entry is the tick count at which the window opened. The rows below are worked out
  // backwards from the reply's time, since that is the client's present.
  const std::uint64_t reply = WorldTimeAPI::TicksOf(kReplyTime);
  const auto before = [&](hours span) {
    return std::to_string(reply - duration_cast<WorldTimeAPI::Ticks>(span).count());
  };
  const Case cases[] = {
      {before(7 * 24h + 23h), "0", false},
      {before(2 * 24h), "5", false},
      {before(8 * 24h), "0", true},
      {"soon", "", true},
      {std::nullopt, "", true},
  };
  for (const Case& test : cases) {
    Runtime runtime;
    if (test.daysLeft) Prefs::Set(WorldTimeAPI::kDaysLeft, *test.daysLeft);
    WorldTimeAPI& client = StartClient(runtime, kMarch9);
    runtime.RunFrame();
    const std::string label = test.daysLeft.value_or("absent");
    EXPECT_EQ(client.IsCheastReddy(), test.over) << label;
    if (!test.timerString.empty()) {
      EXPECT_EQ(client.TimerString, test.timerString) << label;
    }
    // Rows with a readable window are finished here. Unreadable and absent entries go on, and both
    // must leave lastCheastopen at 0.
    if (test.daysLeft && !test.timerString.empty()) continue;
    // No window: one starts now and is stored.
    EXPECT_EQ(client.lastCheastopen, 0u) << label;
    client.OnenBoard();
    EXPECT_FALSE(client.IsCheastReddy()) << label;
    EXPECT_EQ(Prefs::Get(WorldTimeAPI::kDaysLeft), std::to_string(client.lastCheastopen));
  }
}

TEST(WorldTimeAPI, MeasuresTheTimeSinceTheLastSession) {
  Runtime runtime;
  WorldTimeAPI& client = StartClient(runtime, kMarch9);
  const LocalTime now = client.GetCurrentDateTime();
  const auto measure = [&](std::optional<std::string> last) {
    // The marker shows whether a value was written: an unreadable entry leaves LastSeconds at -1.
    client.LastSeconds = -1;
    if (last) Prefs::Set(WorldTimeAPI::kLastSession, *last);
    client.SetLastSession();
    // SetLastSession replaces the stored entry whether or not the old one could be read. The text
    // has no fractions of a second, hence the floor.
    EXPECT_EQ(WorldTimeAPI::ReadSession(Prefs::Get(WorldTimeAPI::kLastSession)), floor<seconds>(now));
    return client.LastSeconds;
  };
  // The fraction lost in the text can shift the result by up to a second.
  EXPECT_NEAR(measure(WorldTimeAPI::SessionText(now - 2h)), 7200, 1);
  // A last session in the future reads as a very long absence.
  EXPECT_GT(measure(WorldTimeAPI::SessionText(now + 1h)), 1e12f);
  EXPECT_EQ(measure("yesterday"), -1);
  EXPECT_EQ(WorldTimeAPI::SessionText(kReplyTime), "03/09/2024 07:05:00");
  EXPECT_EQ(WorldTimeAPI::Escape("(a)"), "&#40a&#41");
}

}  // namespace
}  // namespace tumbrelin
