/*
 * Asks a web service once for the date and time, and derives from it a countdown and the time
 * since the last session. `OnStart` runs `Request`, which turns the reply into a text and a time
 * through `ReadReply`, fills the public fields, reads the window's start from the preferences and
 * sets `IsTimeLodaed`. From then on `OnFrame` renews `TimerString` and `SetLastSession` does its
 * work; before, both return at once. When the request fails or its reply is refused, the flag
 * stays false, as `Request` does not ask again.
 */
#include "foundation/time/world_time_api.h"

#include <charconv>
#include <regex>

#include <fmt/core.h>

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/objects/object.h"
#include "engine/time/time.h"
#include "foundation/net/web_client.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

constexpr LocalTime kFirstDay = local_days(std::chrono::year(1) / 1 / 1);
constexpr auto kTimeout = 10s;
/// Ticks in a millisecond.
constexpr std::uint64_t kTicksPerMs = 10'000;

struct Registration {
  Ref<WorldTimeAPI> instance;
};

// The whole text has to be a number: "7" gives 7, while "", "7h" and a value too large for an int
// give nothing.
std::optional<int> WholeNumber(std::string_view text) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

std::optional<std::uint64_t> Unsigned(std::string_view text) {
  std::uint64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

/// Below 10 a leading zero, as the service sends plain numbers.
std::string Padded(int number, const std::string& text) { return number <= 9 ? "0" + text : text; }

/// Reads "2024-03-09 07:05:00", with its date and time checked.
std::optional<LocalTime> ReadDateTime(std::string_view d, std::string_view c) {
  // Reads from fixed positions, so the texts must have the full form; both callers match them
  // against patterns of digits first. Digits carry no sign, so the clock's parts need only an
  // upper limit.
  const auto part = [](std::string_view text, std::size_t at, std::size_t length) {
    return WholeNumber(text.substr(at, length)).value_or(-1);
  };
  const year_month_day day{std::chrono::year(part(d, 0, 4)), std::chrono::month(part(d, 5, 2)),
                           std::chrono::day(part(d, 8, 2))};
  const int h = part(c, 0, 2), m = part(c, 3, 2), s = part(c, 6, 2);
  // Refuses dates such as February 30, and also 24:00:00.
  if (!day.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
  return LocalTime(local_days(day)) + hours(h) + minutes(m) + seconds(s);
}

/// Taken as an unsigned number, as the service's clients always have: a difference below zero becomes very large.
std::uint64_t WholeMilliseconds(std::int64_t ticks) { return static_cast<std::uint64_t>(ticks) / kTicksPerMs; }

}  // namespace

WorldTimeAPI* WorldTimeAPI::Instance() { return Services::Get<Registration>().instance.Get(); }

std::uint64_t WorldTimeAPI::TicksOf(LocalTime time) {
  // A time before the year 1 gives 0, as a negative count would wrap to a huge unsigned one.
  return static_cast<std::uint64_t>(std::max(duration_cast<Ticks>(time - kFirstDay), Ticks(0)).count());
}

LocalTime WorldTimeAPI::GetCurrentDateTime() const {
  return _currentDateTime + duration_cast<milliseconds>(duration<double>(Time::UnscaledNow()));
}

double WorldTimeAPI::Remaining() const {
  // A window opened one day ago has 864,000,000,000 ticks behind it, which are 86,400,000 ms; of
  // 691,200,000 ms that leaves 604,800 seconds. A start of 0 lies so far back that the window is
  // over. A start in the future gives a negative difference, which becomes huge as an unsigned
  // number, so that window counts as over too.
  const auto since = static_cast<std::int64_t>(TicksOf(GetCurrentDateTime()) - lastCheastopen);
  return (static_cast<double>(WaitTime) - static_cast<double>(WholeMilliseconds(since))) / 1000;
}

bool WorldTimeAPI::IsCheastReddy() const { return Remaining() < 0; }

void WorldTimeAPI::OnenBoard() {
  lastCheastopen = TicksOf(GetCurrentDateTime());
  // Stored at once, so that a `ReadWindow` after the reply finds this start again and not an older
  // one.
  SetValue();
}

void WorldTimeAPI::ReadWindow() {
  str = Prefs::Get(kDaysLeft);
  if (const std::optional<std::uint64_t> start = Unsigned(*str)) {
    lastCheastopen = *start;
  } else {
    str.reset();
    lastCheastopen = 0;
  }
}

void WorldTimeAPI::SetValue() { Prefs::Set(kDaysLeft, std::to_string(lastCheastopen)); }

void WorldTimeAPI::SetLastSession() {
  if (!IsTimeLodaed) return;
  const LocalTime now = GetCurrentDateTime();
  // Without a readable last session, `ts` and `LastSeconds` keep their values, but now is stored
  // all the same.
  if (const std::optional<LocalTime> last = ReadSession(Prefs::Get(kLastSession))) {
    ts = duration_cast<Ticks>(now - *last);
    LastSeconds = static_cast<float>(WholeMilliseconds(ts.count())) / 1000;
  }
  Prefs::Set(kLastSession, SessionText(now));
}

std::string WorldTimeAPI::Escape(std::string s) {
  std::string escaped;
  for (const char c : s) {
    if (c == '(') {
      escaped += "&#40";
    } else if (c == ')') {
      escaped += "&#41";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

std::string WorldTimeAPI::Excerpt(std::string_view text) {
  constexpr std::size_t kMost = 80;  // bytes of the text
  std::string excerpt;
  for (const unsigned char c : text.substr(0, kMost)) {
    // Backslashes are doubled so that a literal "\x0a" in the text differs from an escaped line
    // feed.
    if (c == '\\') {
      excerpt += "\\\\";
    } else if (c < 0x20 || c >= 0x7f) {
      excerpt += fmt::format("\\x{:02x}", c);
    } else {
      excerpt += static_cast<char>(c);
    }
  }
  // The limit counts bytes of the text, and each may take four characters, so the excerpt can
  // reach 320 before this tail.
  if (text.size() > kMost) excerpt += fmt::format("... ({} bytes)", text.size());
  return excerpt;
}

std::string WorldTimeAPI::ConfiguredUrl() {
  const Json settings = ReadJsonAsset("data/services/WorldTimeAPI.json");
  return settings.is_object() ? settings.value("url", "") : "";
}

std::string WorldTimeAPI::Reply(LocalTime time) {
  const auto midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(floor<seconds>(time - midnight));
  // The reply has no seconds, so `ReadReply` takes a time of 07:05:42 back as 07:05:00.
  return Json{{"year", fmt::format("{:04}", int(date.year()))},
              {"month", fmt::format("{:02}", unsigned(date.month()))},
              {"day", fmt::format("{:02}", unsigned(date.day()))},
              {"hours", std::to_string(clock.hours().count())},
              {"minutes", std::to_string(clock.minutes().count())}}
      .dump();
}

std::string WorldTimeAPI::SessionText(LocalTime time) {
  const auto midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(floor<seconds>(time - midnight));
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                     int(date.year()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<LocalTime> WorldTimeAPI::ReadSession(std::string_view text) {
  static const std::regex kForm(R"(^(\d{2})/(\d{2})/(\d{4}) (\d{2}:\d{2}:\d{2})$)");
  std::match_results<std::string_view::const_iterator> parts;
  if (!std::regex_match(text.begin(), text.end(), parts, kForm)) return std::nullopt;
  // The month comes first in the stored form: "03/09/2024 07:05:00" is turned into "2024-03-09"
  // and "07:05:00".
  return ReadDateTime(fmt::format("{}-{}-{}", parts[3].str(), parts[1].str(), parts[2].str()), parts[4].str());
}

std::optional<std::pair<std::string, LocalTime>> WorldTimeAPI::ReadReply(const MyClass& reply) {
  const std::optional<int> hour = WholeNumber(reply.hours), minute = WholeNumber(reply.minutes);
  if (!hour || !minute) return std::nullopt;
  // Hours "7" and minutes "5" on 2024-03-09 give "2024-03-09T07:05:00.0-04:00". The padding
  // matters, as the pattern for the clock wants two digits in each part.
  const std::string text = fmt::format("{}-{}-{}T{}:{}:00.0-04:00", reply.year, reply.month, reply.day,
                                       Padded(*hour, reply.hours), Padded(*minute, reply.minutes));
  // The offset at the end is not used: the time is taken as it stands.
  static const std::regex kDate(R"(^\d{4}-\d{2}-\d{2})"), kClock(R"(\d{2}:\d{2}:\d{2})");
  std::smatch date, clock;
  if (!std::regex_search(text, date, kDate) || !std::regex_search(text, clock, kClock)) return std::nullopt;
  const std::optional<LocalTime> time = ReadDateTime(date.str(), clock.str());
  if (!time) return std::nullopt;
  return std::pair(text, *time);
}

void WorldTimeAPI::OnCreated() {
  Ref<WorldTimeAPI>& instance = Services::Get<Registration>().instance;
  if (instance && instance.Get() != this) return Self().Destroy();
  instance = this;
  Self().KeepAcrossScenes();
  if (API_URL.empty()) API_URL = ConfiguredUrl();
  // The save keeps an empty window for none.
  if (!Prefs::Get(kDaysLeft).empty()) str = Prefs::Get(kDaysLeft);
}

void WorldTimeAPI::OnStart() {
  // A second client is on its way out, and asks nothing.
  if (Instance() == this) StartRoutine(Request());
}

Routine WorldTimeAPI::Request() {
  const Pending<WebReply> request = WebClient::Current().Get(API_URL, kTimeout);
  while (!request->IsGiven()) co_await NextFrame();
  const WebReply& reply = request->Value();
  if (!reply.Ok()) {
    Log::Warning("{}", Excerpt(reply.error));
    co_return;
  }
  const Json body = ParseJson(reply.body);
  // A field that is missing or no string becomes empty, and an empty field makes `ReadReply` give
  // nothing.
  const auto field = [&](const char* name) {
    const Json* value = body.is_object() && body.contains(name) ? &body[name] : nullptr;
    return value && value->is_string() ? value->get<std::string>() : std::string();
  };
  // Holds the reply even when it is refused below; the other fields change only after the checks.
  _myclass = {field("year"), field("month"), field("day"), field("hours"), field("minutes")};
  const auto read = ReadReply(_myclass);
  if (!read) {
    Log::Warning("The web time's reply cannot be read: {}", Excerpt(reply.body));
    co_return;
  }
  // The last good time stays.
  if (!IsPlausibleNow(read->second)) {
    Log::Warning("The web time's reply is refused: {} is no plausible date", ToString(read->second));
    co_return;
  }
  Log::Info("The web time is {}", Excerpt(reply.body));
  year = _myclass.year;
  month = _myclass.month;
  day = _myclass.day;
  // `ReadReply` has refused hours and minutes that are no numbers, so there is a value to take.
  HourAmount = *WholeNumber(_myclass.hours);
  MinutesAmount = *WholeNumber(_myclass.minutes);
  hours = Padded(HourAmount, _myclass.hours);
  minutes = Padded(MinutesAmount, _myclass.minutes);
  NewTime = read->first;
  Log::Info("{}", NewTime);
  _currentDateTime = read->second;
  _timeData = ToString(_currentDateTime);
  ReadWindow();
  IsTimeLodaed = true;
}

void WorldTimeAPI::OnFrame() {
  if (!IsTimeLodaed) return;
  // Clamped, as a start in the future leaves a remainder far beyond any count of days.
  constexpr double kDay = 86400, kMostDays = 1e9;
  // The cast cuts towards zero: 604,799 seconds show as "6", and both the last day of the window
  // and the first day after it as "0".
  TimerString = std::to_string(static_cast<std::int64_t>(std::clamp(Remaining() / kDay, -kMostDays, kMostDays)));
}

}  // namespace tumbrelin
