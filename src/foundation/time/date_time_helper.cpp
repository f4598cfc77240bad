/*
 * Stores a local time as text in the preferences and reads it back, converting to UTC on the way
 * in and to the device's offset on the way out.
 */
#include "foundation/time/date_time_helper.h"

#include <charconv>
#include <optional>

namespace tumbrelin::DateTimeHelper {
namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr LocalTime kFirstDay = local_days(year(1) / 1 / 1);
constexpr LocalTime kLastDay = local_days(year(9999) / 12 / 31);
constexpr std::uint64_t kLocalBit = 1ull << 63;
constexpr std::uint64_t kTickBits = (1ull << 62) - 1;

std::optional<LocalTime> Parse(std::string_view text) {
  std::int64_t stored = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stored);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const LocalTime time = kFirstDay + floor<milliseconds>(Ticks(stored & kTickBits));
  if (time > kLastDay) return std::nullopt;
  // The offset is that of the moment of reading, so after a change of time zone the same instant
  // comes back with another wall-clock time.
  return stored & kLocalBit ? time + Clock::Current().UtcOffset() : time;
}

}  // namespace

LocalTime Today() { return floor<days>(DeviceNow()); }

void SetToPreferences(LocalTime dateTime, const StringKey& name) {
  const Ticks ticks = std::clamp<LocalTime>(dateTime - Clock::Current().UtcOffset(), kFirstDay, kLastDay) - kFirstDay;
  // The top bit makes the number negative: tick 0, the first day of the year 1, is stored as
  // "-9223372036854775808".
  Prefs::Set(name, std::to_string(static_cast<std::int64_t>(ticks.count() | kLocalBit)));
}

LocalTime GetFromPreferences(const StringKey& name, bool today) {
  return Parse(Prefs::Get(name)).value_or(today ? Today() : DeviceNow());
}

}  // namespace tumbrelin::DateTimeHelper
