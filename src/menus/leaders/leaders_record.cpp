#include "menus/leaders/leaders_record.h"

#include <climits>
#include <cmath>

#include "core/session/keys.h"
#include "economy/customization/customize_data.h"
#include "engine/base/json.h"
#include "engine/prefs/storage.h"
#include "foundation/time/true_time.h"

namespace tumbrelin {

namespace {

/// A count from a file that may have been edited by hand: a number of any form, read into 0 and the largest int. A
/// float beyond that, 1e20 say, has no int value at all.
int CountFrom(const Json& json) {
  if (json.is_number_unsigned()) return static_cast<int>(std::min<std::uint64_t>(json.get<std::uint64_t>(), INT_MAX));
  if (json.is_number_integer()) return static_cast<int>(std::clamp<std::int64_t>(json.get<std::int64_t>(), 0, INT_MAX));
  if (!json.is_number_float()) return json.get<int>();
  const double value = json.get<double>();
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, 0, INT_MAX));
}

}  // namespace

void from_json(const Json& json, Leader& leader) {
  json.at("name").get_to(leader.name);
  leader.score = CountFrom(json.at("score"));
  leader.increase = CountFrom(json.at("increase"));
  json.at("color").get_to(leader.color);
  json.at("hat").get_to(leader.hat);
}

namespace {

using namespace std::chrono;
/// The file keeps a day as 100 ns ticks since 1601 began, in UTC.
using FileTicks = duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr sys_days kFileEpoch = sys_days(year(1601) / 1 / 1);
constexpr int kDaysInWeek = 7;

std::int64_t ToFileTime(LocalTime local) {
  const UtcTime utc(local.time_since_epoch() - Clock::Current().UtcOffset());
  return duration_cast<FileTicks>(utc - kFileEpoch).count();
}

LocalTime FromFileTime(std::int64_t ticks) {
  return ToLocalTime(UtcTime(kFileEpoch) + duration_cast<milliseconds>(FileTicks(ticks)));
}

/// Takes a name out of `names`, or makes one when they have run out.
std::string DrawName(std::vector<std::string>& names, RandomStream& random) {
  if (names.empty()) return fmt::format("Player {}", random.Int(100, 999));
  const int index = random.Int(0, static_cast<int>(names.size()) - 1);
  std::string name = std::move(names[index]);
  names.erase(names.begin() + index);
  return name;
}

/// Only what the shop has: a colour that exists, and a hat that exists or none.
void DrawLook(Leader& leader, RandomStream& random) {
  const CustomizeData& items = CustomizeData::Instance();
  leader.color = random.Pick(items.Infos(CustomizeType::Color)).id;
  leader.hat = fmt::format("Hat{}", random.Pick(items.Infos(CustomizeType::Hat)).number);
}

int DaysOfWeekSoFar(int dayOfWeek) { return dayOfWeek == 0 ? kDaysInWeek : dayOfWeek; }

std::vector<Leader> NewWeek(std::vector<std::string>& names, int dayOfWeek, const LeaderRules& rules,
                            const std::vector<Leader>& allLeaders, RandomStream& random) {
  std::vector<Leader> week;
  for (int i = 0; i < rules.leadersCount; ++i) {
    Leader leader{DrawName(names, random)};
    for (int day = 0; day < DaysOfWeekSoFar(dayOfWeek); ++day) {
      leader.increase = random.Int(0, rules.maxStepsPerDay - 1);
      leader.score += rules.stepScore * leader.increase;
    }
    const auto known = std::ranges::find(allLeaders, leader.name, &Leader::name);
    if (known != allLeaders.end()) {
      leader.color = known->color;
      leader.hat = known->hat;
    } else {
      DrawLook(leader, random);
    }
    week.push_back(std::move(leader));
  }
  return week;
}

void Gain(std::vector<Leader>& leaders, int days, const LeaderRules& rules, RandomStream& random) {
  for (Leader& leader : leaders) {
    leader.increase = random.Int(0, rules.maxStepsPerDay - 1);
    const std::int64_t score = leader.score + std::int64_t{leader.increase} * rules.stepScore * days;
    leader.score = static_cast<int>(std::clamp<std::int64_t>(score, 0, std::numeric_limits<int>::max()));
  }
}

}  // namespace

LeaderRules LeaderRules::Standard() {
  LeaderRules rules;
  rules.leaderNames = ReadJsonAsset("data/leader_names.json").get<std::vector<std::string>>();
  return rules;
}

Leaders LoadLeaders() {
  const std::optional<std::string> text = Storage::Read(Leaders::kFile, Leaders::kLargestFile);
  if (!text) return {};
  const Json json = ParseJson(*text);
  try {
    Leaders leaders;
    leaders.lastRefreshedDateTime = FromFileTime(json.at("lastRefreshedDateTime").at("value").get<std::int64_t>());
    // A day that no clock could show, as a hand-edited -1 gives, would have the rivals gain for centuries: it is taken
    // for today, which gains nothing.
    if (!IsPlausibleNow(leaders.lastRefreshedDateTime)) leaders.lastRefreshedDateTime = DeviceNow();
    leaders.allLeaders = json.at("allLeaders").get<std::vector<Leader>>();
    leaders.weekLeaders = json.at("weekLeaders").get<std::vector<Leader>>();
    leaders.trophiesWeekNumber = json.at("trophiesWeekNumber").get<int>();
    return leaders;
  } catch (const Json::exception&) {
    Storage::SetAside(Leaders::kFile);
    return {};
  }
}

void SaveLeaders(const Leaders& leaders) {
  // The file keeps its fields in the record's order, not sorted by name.
  using OrderedJson = nlohmann::ordered_json;
  const auto list = [](const std::vector<Leader>& leaders) {
    OrderedJson rows = OrderedJson::array();
    for (const Leader& leader : leaders) {
      rows.push_back({{"name", leader.name},
                      {"score", leader.score},
                      {"increase", leader.increase},
                      {"color", leader.color},
                      {"hat", leader.hat}});
    }
    return rows;
  };
  const OrderedJson json{{"lastRefreshedDateTime", {{"value", ToFileTime(leaders.lastRefreshedDateTime)}}},
                         {"allLeaders", list(leaders.allLeaders)},
                         {"weekLeaders", list(leaders.weekLeaders)},
                         {"trophiesWeekNumber", leaders.trophiesWeekNumber}};
  Storage::Write(Leaders::kFile, json.dump());
}

void RefreshLeaders(Leaders& leaders, LocalTime today, int dayOfWeek, const LeaderRules& rules, RandomStream& random) {
  today = floor<days>(today);
  if (!leaders.Loaded()) {
    std::vector<std::string> names = rules.leaderNames;
    leaders.allLeaders.clear();
    for (int i = 0; i < rules.leadersCount; ++i) {
      Leader leader{DrawName(names, random)};
      leader.increase = random.Int(0, rules.maxStepsPerDay - 1);
      leader.score = rules.stepScore * (random.Int(rules.stepScore, rules.maxScoreDefault - 1) / rules.stepScore);
      DrawLook(leader, random);
      leaders.allLeaders.push_back(std::move(leader));
    }
    leaders.weekLeaders = NewWeek(names, dayOfWeek, rules, {}, random);
  } else {
    const int daysPassed = static_cast<int>(floor<days>(today - floor<days>(leaders.lastRefreshedDateTime)).count());
    // A date ahead of today comes from a clock that was set forward: it earns nothing.
    if (daysPassed <= 0) return;
    Gain(leaders.allLeaders, daysPassed, rules, random);
    // Week numbers repeat every year, so the same number counts only within a week.
    const bool sameWeek = daysPassed < kDaysInWeek &&
                          TrueTime::GetWeekOfYear(leaders.lastRefreshedDateTime) == TrueTime::GetWeekOfYear(today);
    if (sameWeek) {
      Gain(leaders.weekLeaders, daysPassed, rules, random);
    } else {
      std::vector<std::string> names = rules.leaderNames;
      leaders.weekLeaders = NewWeek(names, dayOfWeek, rules, leaders.allLeaders, random);
    }
  }

  std::vector<Leader>& all = leaders.allLeaders;
  all.insert(all.end(), leaders.weekLeaders.begin(), leaders.weekLeaders.end());
  std::ranges::stable_sort(all, std::greater{}, &Leader::score);
  all.resize(std::min<std::size_t>(all.size(), rules.leadersCount));
  leaders.lastRefreshedDateTime = today;
}

}  // namespace tumbrelin
