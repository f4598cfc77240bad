/*
 * Checks the weekly and all-time rivals at three levels: the rules that draw and advance them, the
 * file that keeps them, and the leaderboard view that ranks the player among them and gives the
 * weekly trophy. The rule tests call RefreshLeaders with a chosen date and a seeded random stream,
 * so they do not depend on the real clock. The file tests save, flush and then read or edit the
 * text on disk. The view tests open the leaderboard in the menu, with network time switched on
 * where the week's list is needed.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/save/save_system.h"
#include "core/session/keys.h"
#include "core/session/wallet.h"
#include "drive/driver.h"
#include "economy/customization/customize_data.h"
#include "engine/prefs/storage.h"
#include "foundation/time/date_time_helper.h"
#include "foundation/time/true_time.h"
#include "foundation/ui/screens/popup_manager.h"
#include "foundation/ui/screens/view_manager.h"
#include "menus/leaders/view_leaders.h"
#include "support/find_named.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

/// Noon UTC on these days of June 2026; the driver's clock has no time zone.
constexpr UtcTime kWednesday = sys_days(year(2026) / 6 / 3) + hours(12);
constexpr UtcTime kSaturday = kWednesday + days(3);
constexpr UtcTime kSunday = kWednesday + days(4);

// Drops the time of day, so noon on 3 June becomes 00:00 on 3 June. RefreshLeaders is given dates
// in this form.
LocalTime Midnight(UtcTime time) { return floor<days>(ToLocalTime(time)); }
// Numbered as in C: Sunday is 0, Wednesday 3 and Saturday 6. The tests expect that 0 to count as
// the seventh day of the week, not as its start.
int DayOfWeek(UtcTime time) { return weekday(floor<days>(time)).c_encoding(); }

// Starts from an empty record, which makes RefreshLeaders draw new rivals. The stream is passed by
// reference and moves on, so a second call draws different ones.
Leaders Fresh(UtcTime day, RandomStream& random) {
  Leaders leaders;
  RefreshLeaders(leaders, Midnight(day), DayOfWeek(day), LeaderRules::Standard(), random);
  return leaders;
}

// The pointer leads into the given vector and holds until that vector changes; it is null when
// nobody has the name.
const Leader* Named(const std::vector<Leader>& leaders, std::string_view name) {
  const auto found = std::ranges::find(leaders, name, &Leader::name);
  return found == leaders.end() ? nullptr : &*found;
}

TEST(Leaders, ANewRecordHasFourteenOfEachWithDistinctNamesAndOnlyLooksThatExist) {
  Driver drive;
  RandomStream random(7);
  for (const auto& [day, days] : {std::pair{kSaturday, 6}, {kSunday, 7}}) {
    const Leaders leaders = Fresh(day, random);
    ASSERT_TRUE(leaders.Loaded());
    ASSERT_EQ(leaders.allLeaders.size(), 14u);
    ASSERT_EQ(leaders.weekLeaders.size(), 14u);

    std::set<std::string> names;
    int copies = 0;
    for (const Leader& leader : leaders.allLeaders) {
      names.insert(leader.name);
      // Counts rivals that stand in both lists with the same details.
      copies += std::ranges::count(leaders.weekLeaders, leader);
      EXPECT_EQ(leader.score % 25, 0);
      // Scores are 1 to 399 steps of 25.
      EXPECT_TRUE(leader.score >= 25 && leader.score <= 9975) << leader.score;
    }
    for (const Leader& leader : leaders.weekLeaders) {
      names.insert(leader.name);
      EXPECT_EQ(leader.score % 25, 0);
      // At most 13 steps of 25 for each day of the week so far: 1950 on Saturday, 2275 on Sunday.
      EXPECT_LE(leader.score, 13 * 25 * days);
    }
    // The lists hold 28 entries, and a rival in both adds one name but two entries. With 3 copies
    // there must be 25 different names, and 25 + 3 is 28.
    EXPECT_EQ(names.size() + copies, 28u) << "no name is drawn twice";

    const std::vector<CustomInfo>& hats = CustomizeData::Instance().Infos(CustomizeType::Hat);
    for (const std::vector<Leader>* list : {&leaders.allLeaders, &leaders.weekLeaders}) {
      for (const Leader& leader : *list) {
        const CustomInfo* color = CustomizeData::Instance().Find(leader.color);
        EXPECT_TRUE(color && color->type == CustomizeType::Color) << leader.color;
        // The hat is stored as text, such as "Hat4", so it is matched by building that text from
        // the number of each hat there is.
        EXPECT_TRUE(std::ranges::any_of(hats, [&](const CustomInfo& hat) {
          return leader.hat == fmt::format("Hat{}", hat.number);
        })) << leader.hat;
      }
    }
  }
}

TEST(Leaders, RivalsGainForWholeDaysAndNeverForADateAhead) {
  Driver drive;
  RandomStream random(3);
  const Leaders start = Fresh(kWednesday, random);
  const LeaderRules rules = LeaderRules::Standard();

  Leaders same = start;
  // Twenty hours later is still the same date, so no whole day has passed and nothing may change.
  RefreshLeaders(same, Midnight(kWednesday) + hours(20), 3, rules, random);
  EXPECT_EQ(same.allLeaders, start.allLeaders);
  EXPECT_EQ(same.weekLeaders, start.weekLeaders);

  Leaders later = start;
  RefreshLeaders(later, Midnight(kSaturday), 6, rules, random);
  for (const Leader& before : start.allLeaders) {
    // Looked up by name, because new scores may have changed the order.
    const Leader* after = Named(later.allLeaders, before.name);
    ASSERT_TRUE(after) << before.name;
    // Wednesday to Saturday is three days. A rival with an increase of 2 gains 2 * 25 * 3 = 150.
    EXPECT_EQ(after->score - before.score, after->increase * 25 * 3) << before.name;
  }
  EXPECT_EQ(later.lastRefreshedDateTime, Midnight(kSaturday));

  Leaders ahead = start;
  // As if the clock had been set back after the last refresh. Five days of negative gain must not
  // be taken off the scores.
  ahead.lastRefreshedDateTime = Midnight(kWednesday) + days(5);
  RefreshLeaders(ahead, Midnight(kWednesday), 3, rules, random);
  EXPECT_EQ(ahead.allLeaders, start.allLeaders);
  EXPECT_EQ(ahead.weekLeaders, start.weekLeaders);
}

TEST(Leaders, ANewWeekBringsNewRivalsAndTheBestFourteenOfBothStay) {
  Driver drive;
  RandomStream random(5);
  const Leaders start = Fresh(kSaturday, random);
  Leaders next = start;
  // Three days after Saturday falls in the following week, as its second day, which is why 2 is
  // passed below.
  const UtcTime tuesday = kSaturday + days(3);
  RefreshLeaders(next, Midnight(tuesday), 2, LeaderRules::Standard(), random);

  EXPECT_NE(next.weekLeaders, start.weekLeaders);
  for (const Leader& leader : next.weekLeaders) {
    // New rivals start with the days already gone in their week, at most 13 * 25 * 2 = 650.
    EXPECT_LE(leader.score, 13 * 25 * 2) << "two days of this week";
    if (const Leader* known = Named(start.allLeaders, leader.name)) {
      // A rival drawn for the week under a name from the all-time list has to look the same in
      // both.
      EXPECT_EQ(std::pair(leader.color, leader.hat), std::pair(known->color, known->hat)) << leader.name;
    }
  }
  ASSERT_EQ(next.allLeaders.size(), 14u);
  EXPECT_TRUE(std::ranges::is_sorted(next.allLeaders, std::greater{}, &Leader::score));
  for (const Leader& leader : next.weekLeaders) {
    // Strictly greater, since a rival level with the last one kept may be in or out.
    if (leader.score > next.allLeaders.back().score) {
      EXPECT_TRUE(Named(next.allLeaders, leader.name)) << leader.name;
    }
  }
}

TEST(Leaders, TheFileKeepsTheRecordAndOneThatCannotBeReadCountsAsMissing) {
  TempFolder data;
  Driver drive({.data = data.Path()});
  drive.Load("MenuScene");
  RandomStream random(2);
  Leaders leaders = Fresh(kWednesday, random);
  leaders.trophiesWeekNumber = 23;
  SaveLeaders(leaders);
  const Leaders read = LoadLeaders();
  EXPECT_EQ(read.lastRefreshedDateTime, leaders.lastRefreshedDateTime);
  EXPECT_EQ(read.allLeaders, leaders.allLeaders);
  EXPECT_EQ(read.weekLeaders, leaders.weekLeaders);
  EXPECT_EQ(read.trophiesWeekNumber, 23);
  // The file is read directly below, so pending writes have to reach the disk first.
  Storage::Flush();
  const std::string text = data.Read(std::string(Leaders::kFile));
  // Gives the position of a quoted field name with its colon. Comparing the positions then checks
  // the order in which the fields were written.
  const auto at = [&](std::string_view field) { return text.find(fmt::format(R"("{}":)", field)); };
  EXPECT_TRUE(text.starts_with(R"({"lastRefreshedDateTime":{"value":)")) << text.substr(0, 60);
  EXPECT_TRUE(std::ranges::is_sorted(std::vector{at("allLeaders"), at("weekLeaders"), at("trophiesWeekNumber")}));
  // Pins the exact names and order of a rival's fields, using the first entry as the sample.
  EXPECT_TRUE(
      text.find(fmt::format(R"({{"name":"{}","score":{},"increase":{},"color":"{}","hat":"{}"}})",
                            leaders.allLeaders[0].name, leaders.allLeaders[0].score, leaders.allLeaders[0].increase,
                            leaders.allLeaders[0].color, leaders.allLeaders[0].hat)) != std::string::npos)
      << text.substr(0, 200);

  // In turn: text cut off in the middle, a number where a list belongs, and a list where the outer
  // object belongs.
  for (const char* damaged : {"{\"allLeaders\": [", R"({"allLeaders": 5, "weekLeaders": []})", "[]"}) {
    Storage::Write(Leaders::kFile, damaged);
    Storage::Flush();
    const Leaders lost = LoadLeaders();
    EXPECT_FALSE(lost.Loaded()) << damaged;
    // The value in a record that has no trophy week, so the 23 saved above must not show through.
    EXPECT_EQ(lost.trophiesWeekNumber, -1);
  }

  // Rivals by the hundred thousand would stall the menu; such a file is none of ours.
  leaders.allLeaders.resize(100'800, leaders.allLeaders.front());
  SaveLeaders(leaders);
  Storage::Flush();
  EXPECT_FALSE(LoadLeaders().Loaded());
  // One line, although the oversized record was both saved and loaded.
  EXPECT_EQ(CountLogLines("leaders.json is too large"), 1);
}

TEST(Leaders, HandEditedDaysAndScoresAreReadIntoWhatTheGameCouldHaveMade) {
  TempFolder data;
  Driver drive({.data = data.Path(), .now = kWednesday});
  drive.Load("MenuScene");
  RandomStream random(3);
  const Leaders fresh = Fresh(kWednesday, random);
  SaveLeaders(fresh);
  Storage::Flush();
  const std::string text = data.Read(std::string(Leaders::kFile));
  const std::string score = fmt::format(R"("score":{},)", fresh.allLeaders[0].score);
  // Everything up to the first closing brace, which is the opening of the file with its date. The
  // replacement has the same shape, so the rest of the file still fits after it.
  const std::string day = text.substr(0, text.find('}') + 1);
  const std::pair<std::string, std::string> edits[] = {
      {day, R"({"lastRefreshedDateTime":{"value":-1})"},
      {score, R"("score":1e20,)"},
      {score, R"("score":-1e20,)"},
      {score, R"("score":-5,)"},
  };
  for (const auto& [sound, edited] : edits) {
    std::string file = text;
    // Replaces the first match. The all-time list is written before the week's, so this changes
    // its first rival.
    file.replace(file.find(sound), sound.size(), edited);
    Storage::Write(Leaders::kFile, file);
    Storage::Flush();
    Leaders read = LoadLeaders();
    ASSERT_TRUE(read.Loaded()) << edited;
    for (const Leader& leader : read.allLeaders) {
      EXPECT_GE(leader.score, 0) << edited;
    }
    // A day that no clock shows counts as today: the rivals gain nothing for it.
    RefreshLeaders(read, Midnight(kWednesday), DayOfWeek(kWednesday), LeaderRules::Standard(), random);
    // The ceiling is 2450. Even a single step of 25 a day would pass it after 98 days, so gains
    // counted from a day long past would show up here.
    for (const Leader& leader : read.weekLeaders) EXPECT_LE(leader.score, 14 * 25 * 7) << edited;
  }
}

// The view.

LeaderData Row(std::string name, int score) { return {.name = std::move(name), .score = score}; }

TEST(ViewLeaders, ThePlayerComesBelowARivalWithTheSameScore) {
  std::vector<LeaderData> rows{Row("Pip", 100), Row("Olive", 300), Row("Me", 300), Row("Otto", 50)};
  rows[2].isPlayer = true;
  const std::vector<LeaderData> ranked = RankLeaders(rows, LeaderType::Week);
  std::vector<std::string> names;
  for (const LeaderData& row : ranked) names.push_back(row.name);
  // Olive and Me both have 300. The player is placed after her and gets rank 2, so ranks count
  // from 1 and are not shared on a tie.
  EXPECT_EQ(names, (std::vector<std::string>{"Olive", "Me", "Pip", "Otto"}));
  EXPECT_EQ(ranked[1].rank, 2);
}

/// Stands in for the trophy popup and remembers what it was shown with.
class TrophyStandIn : public Popup {
 public:
  // Belongs to the test and is handed over when the popup is registered. While it is null, nothing
  // is recorded.
  std::vector<std::pair<int, int>>* shown = nullptr;

 private:
  void OnShowing(const ScreenData& inData) override {
    // A missing argument is recorded as -1, which keeps it apart from a real place of 0.
    if (shown) shown->push_back({inData.Get<int>(0).value_or(-1), inData.Get<int>(1).value_or(-1)});
  }
};

ViewLeaders& Leaderboard() { return *ViewManager::Instance()->GetView<ViewLeaders>(); }

int TrophiesOnScreen() {
  return static_cast<int>(std::ranges::count_if(PopupManager::Instance()->ActivePopups(), [](const Ref<Popup>& popup) {
    return popup && popup->Id() == "menu-trophyes-reward";
  }));
}

/// A Sunday's menu, with the rivals of the week already refreshed today and the player third among them.
void OpenOnSunday(Driver& drive, std::vector<std::pair<int, int>>& shown, bool writeRivals) {
  drive.Load("MenuScene");
  PopupManager::Instance()->Register<TrophyStandIn>("menu-trophyes-reward",
                                                    [&shown](TrophyStandIn& popup) { popup.shown = &shown; });
  if (writeRivals) {
    RandomStream random(4);
    Leaders leaders = Fresh(kSunday, random);
    // Two rivals get 5000 and 4999 and the others 100, so the player's 3000 comes third whatever
    // was drawn.
    for (int i = 0; i < std::ssize(leaders.weekLeaders); ++i) leaders.weekLeaders[i].score = i < 2 ? 5000 - i : 100;
    SaveLeaders(leaders);
  }
  drive.Set(Keys::kRedWeekScore, 3000);
  // Leaves time for the network time to arrive, which is checked before the leaderboard is opened.
  drive.Wait(1);
  ASSERT_TRUE(TrueTime::Synchronized());
  drive.Tap("OnLeaders");
  drive.Wait(1.5f);
}

TEST(ViewLeaders, TheWeeklyTrophyIsGivenOnceAndMarkedAtOnce) {
  TempFolder data;
  // Shared by the three launches below, so they have the same folder and the same Sunday.
  const DriverOptions options{.data = data.Path(), .now = kSunday, .netTime = true};
  {
    Driver drive(options);
    std::vector<std::pair<int, int>> shown;
    OpenOnSunday(drive, shown, true);
    ASSERT_EQ(TrophiesOnScreen(), 1);
    if (!shown.empty()) {
      // Places are passed counting from 0, so third is 2. The 3000 is also what the saved coins
      // show below.
      EXPECT_EQ(shown.back(), std::pair(2, 3000));
    }
    Storage::Flush();
    const int week = TrueTime::GetWeekOfYear(Midnight(kSunday));
    EXPECT_EQ(LoadLeaders().trophiesWeekNumber, week);
    // On disk with the coins, in one write, before the popup is even taken.
    const SaveObject saved = SaveObject::Parse(data.Read(std::string(SaveSystem::kFile))).value();
    // Keys and amounts are parallel lists, so a key's index finds its amount. A missing key gives
    // the number of keys as index, which at() rejects by throwing when the lists are equally long.
    const auto valueOf = [&saved](std::string_view key) {
      return saved.JsonAmountList.at(std::ranges::find(saved.JsonKeysList, key) - saved.JsonKeysList.begin());
    };
    EXPECT_EQ(valueOf("Coins"), 3000);
    EXPECT_EQ(valueOf("TrophiesWeekNumber"), week);
    // The player quits here, without going back.
  }
  // The first pass keeps the rivals' file with its trophy week. The second overwrites it with a
  // fresh one that lacks the mark, so the week saved beside the coins has to prevent a second
  // trophy.
  for (const bool leadersKept : {true, false}) {
    Driver drive(options);
    std::vector<std::pair<int, int>> shown;
    // As if the game had died before the leaderboard's own file was written.
    OpenOnSunday(drive, shown, !leadersKept);
    EXPECT_EQ(TrophiesOnScreen(), 0);
    EXPECT_TRUE(shown.empty());
    // A trophy given again would have raised this to 6000.
    EXPECT_EQ(Wallet::Coins(), 3000);
    EXPECT_EQ(Leaderboard().Rows(LeaderType::Week).at(2).isPlayer, true);
  }
}

TEST(ViewLeaders, ATypedNameIsShownAsItIsAndFitsItsRow) {
  Driver drive({.netTime = true});
  drive.Load("MenuScene");
  // Braces and tags would change or vanish if the name went through formatting or markup, and the
  // run of wide letters forces the text to shrink.
  const std::string name = "{0}<b>{1}</b>{{WWWWWWWWWWWWWWWWWW";
  drive.Set(Keys::SeatName(Seat::Red), name);
  drive.Set(Keys::Score(Seat::Red), 999999);
  drive.Wait(1);
  drive.Tap("OnLeaders");
  for (int tab : {0, 1}) {
    Leaderboard().SetState(static_cast<LeaderType>(tab));
    drive.Wait(0.2f);
    Text& shown = FindNamed(*FindNamed(Leaderboard().Self(), "Cell1"), "Name")->Require<Text>();
    EXPECT_EQ(shown.Value(), name);
    // PreferredSize is scaled from the styled size to the shown one: 200 wide at size 40 becomes
    // 150 at size 30. The half unit below allows for rounding.
    const float width = shown.PreferredSize().x * shown.ShownSize() / shown.Style.size;
    EXPECT_LE(width, shown.Self().Require<UiRect>().Size().x + 0.5f);
  }
}

TEST(ViewLeaders, WithoutNetworkTimeOnlyTheLocalTabWorks) {
  // Built without netTime, so the clock stays unsynchronised and the week's list gives way to the
  // network notice.
  Driver drive;
  drive.Load("MenuScene");
  drive.Wait(0.5f);
  drive.Tap("OnLeaders");
  drive.Wait(0.2f);
  EXPECT_FALSE(TrueTime::Synchronized());
  EXPECT_TRUE(FindNamed(Leaderboard().Self(), "InternetGroup")->IsActive());
  EXPECT_FALSE(FindNamed(Leaderboard().Self(), "WeekGroup")->IsActive());
  drive.Tap("Tabs/Tab1");
  EXPECT_EQ(Leaderboard().ActiveType(), LeaderType::Local);
  // The local rows are there although this test saves no names or scores.
  EXPECT_EQ(Leaderboard().Rows(LeaderType::Local).size(), 4u);
}

}  // namespace
}  // namespace tumbrelin
