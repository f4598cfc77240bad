#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "core/save/save_system.h"
#include "economy/achievements/achievements_data.h"
#include "engine/base/json.h"
#include "engine/base/random.h"
#include "support/process.h"
#include "support/temp_folder.h"

namespace tumbrelin {
namespace {

constexpr std::string_view kReply = "\"value\":";

/// Short rounds, in which four players blunder off the ring. Each is saved twice, and then the
/// script asks how many have been played.
std::string EndlessRounds() {
  std::string script = "set PlayerNumers 4\n";
  for (int round = 0; round < 500; ++round) {
    script += "load Sumo\nwait 2\nmonkey seats\nuntil GameEndButtons 600\nget GamesPlayed\n";
  }
  return script;
}

int RoundsIn(const SaveObject& record) {
  return record.JsonAmountList.at(std::ranges::find(record.JsonKeysList, "GamesPlayed") - record.JsonKeysList.begin());
}

TEST(Crash, AKillAtAnyMomentLeavesASoundSaveWithEveryFinishedRound) {
  TempFolder data, cloud;
  RandomStream random(testing::UnitTest::GetInstance()->random_seed());
  for (int kill = 0, rounds = 0; kill < 12; ++kill) {
    Process game({BuildFolder() / "tumbrelin-drive", "--data", data.Path(), "--cloud", cloud.Path(), "--seed",
                  std::to_string(kill)},
                 EndlessRounds());
    // That it counts on from there shows that it loaded what the last kill left.
    ASSERT_TRUE(game.Prints(kReply)) << game.Output();
    std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 60'000)));
    ASSERT_EQ(game.Kill(), -SIGKILL);

    const std::string& output = game.Output();
    EXPECT_EQ(std::stoi(output.substr(output.find(kReply) + kReply.size())), rounds + 1);
    EXPECT_EQ(output.find("damaged"), output.npos) << output;
    const std::optional<SaveObject> record = SaveObject::Parse(data.Read(std::string(SaveSystem::kFile)));
    ASSERT_TRUE(record);
    rounds = RoundsIn(*record);
    EXPECT_GE(rounds, std::stoi(output.substr(output.rfind(kReply) + kReply.size())));
    // The upload may have been ahead of the file.
    if (cloud.Has("savedGame")) {
      const std::optional<SaveObject> uploaded = SaveObject::Parse(cloud.Read("savedGame"));
      ASSERT_TRUE(uploaded);
      rounds = std::max(rounds, RoundsIn(*uploaded));
    }
  }
}

/// What the books are kept on: the saved keys that rewards, the shop and rounds change, as a run of the game shows
/// them.
struct Books {
  int earned = 0, spent = 0, coins = 0, played = 0, owned = 0, rewardDay = 0, level = 0;
  float points = 0;
  std::string nextRewardDay, nextSpin, nextFreeCoins;
  /// The older screens' timers.
  std::string lastRewardOpen, lastSpinWheel, lastFreeCoins, lastCheastopen;
  /// The start of the older leaderboard's week, and the place that its weekly table last showed.
  std::string weekStart;
  int myTrophy = 0;
  /// The newer leaderboard's last week that paid a trophy.
  int trophyWeek = 0;
  /// Each achievement's state, and the counters towards them, by key.
  std::map<std::string, int> awards;  ///< those not 0

  int Award(const std::string& key) const {
    const auto found = awards.find(key);
    return found == awards.end() ? 0 : found->second;
  }

  bool operator==(const Books&) const = default;
};

/// The keys of the achievements' states and of the counters that rounds move towards them.
std::vector<std::string> AwardKeys() {
  std::vector<std::string> keys{"GamesCount", "IsWater", "OxideCount", "IsPit", "NoobAchieve"};
  for (const Json& achievement : ReadJsonAsset("data/achievements.json")) keys.push_back(achievement.at("name"));
  return keys;
}

std::ostream& operator<<(std::ostream& out, const Books& books) {
  out << fmt::format(
      "earned {} spent {} coins {} played {} owned {} points {} level {} step {} daily {} wheel {} free {} | {} {} {} "
      "{} | week {} place {} paid {} |",
      books.earned, books.spent, books.coins, books.played, books.owned, books.points, books.level, books.rewardDay,
      books.nextRewardDay, books.nextSpin, books.nextFreeCoins, books.lastRewardOpen, books.lastSpinWheel,
      books.lastFreeCoins, books.lastCheastopen, books.weekStart, books.myTrophy, books.trophyWeek);
  // The achievements' states, one digit each in the catalogue's order, and then the counters.
  std::string states, counters;
  for (const std::string& key : AwardKeys()) {
    const int value = books.Award(key);
    if (key.starts_with("Achive")) {
      states += std::to_string(value);
    } else {
      counters += fmt::format(" {} {}", key, value);
    }
  }
  return out << " achievements " << states << counters;
}

/// The ownership key of every item in the shop.
std::vector<std::string> ItemKeys() {
  std::vector<std::string> keys;
  for (const auto& [kind, count] : {std::pair{"Color", 24}, {"Car", 19}, {"Tank", 10}, {"Hats", 57}, {"Part", 40}}) {
    for (int number = 1; number <= count; ++number) keys.push_back(fmt::format("{}{}", kind, number));
  }
  return keys;
}

/// The books as a save record keeps them.
Books BooksIn(const SaveObject& record) {
  std::map<std::string, int> numbers;
  std::map<std::string, std::string> texts;
  for (std::size_t i = 0; i < record.JsonKeysList.size(); ++i)
    numbers[record.JsonKeysList[i]] = record.JsonAmountList[i];
  for (std::size_t i = 0; i < record.JsonNamesKeysList.size(); ++i) {
    texts[record.JsonNamesKeysList[i]] = record.JsonNamesAmountList[i];
  }
  Books books{.earned = numbers["EarnedCoins"],
              .spent = numbers["SpentCoins"],
              .coins = numbers["Coins"],
              .played = numbers["GamesPlayed"],
              .rewardDay = numbers["RewardDay"],
              .level = numbers["CurLevel"],
              .points = record.JsonMyPoints,
              .nextRewardDay = texts["NextRewardDay"],
              .nextSpin = texts["NextSpin"],
              .nextFreeCoins = texts["NextFreeCoins"],
              .lastRewardOpen = texts["LastRewardOpen"],
              .lastSpinWheel = texts["LastSpinWheel"],
              .lastFreeCoins = texts["LastFreeCoins"],
              .lastCheastopen = texts["lastCheastopen"],
              .weekStart = texts["DaysLeft"],
              .myTrophy = numbers["MyTrophy"],
              .trophyWeek = numbers["TrophiesWeekNumber"]};
  for (const std::string& key : ItemKeys()) books.owned += numbers[key] == 1;
  for (const std::string& key : AwardKeys()) {
    if (numbers[key] != 0) books.awards[key] = numbers[key];
  }
  return books;
}

/// Waits until the save file keeps `books`, for as long as the player may lose.
bool ReachesTheDisk(const TempFolder& data, const Books& books) {
  constexpr auto kMostLost = std::chrono::seconds(1);
  for (const auto start = std::chrono::steady_clock::now(); std::chrono::steady_clock::now() - start < kMostLost;) {
    const std::optional<SaveObject> record = SaveObject::Parse(data.Read(std::string(SaveSystem::kFile)));
    if (record && BooksIn(*record) == books) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

/// One launch of the game, on its own clock, answering one command at a time.
class Launch {
 public:
  Launch(const TempFolder& data, const TempFolder& cloud, int day, int seed, bool classic = false)
      : game_(Arguments(data, cloud, day, seed, classic), Process::Conversation{}) {}

  Process& Game() { return game_; }

  Json Ask(const std::string& command) {
    game_.Send(command);
    while (const std::optional<std::string> line = game_.NextLine()) {
      if (line->starts_with('{')) return ParseJson(*line);
    }
    throw std::runtime_error("the game ended at " + command + ":\n" + game_.Output());
  }

  Books Read() {
    // An absent key reads as null.
    const auto value = [this](const std::string& key, Json absent) {
      const Json reply = Ask("get " + key);
      return reply.at("value").is_null() ? absent : reply.at("value");
    };
    const auto number = [&](const std::string& key) { return value(key, 0); };
    const auto text = [&](const std::string& key) { return value(key, ""); };
    Books books{.earned = number("EarnedCoins"),
                .spent = number("SpentCoins"),
                .coins = number("Coins"),
                .played = number("GamesPlayed"),
                .rewardDay = number("RewardDay"),
                .level = number("CurLevel"),
                .points = number("CurPoints").get<float>(),
                .nextRewardDay = text("NextRewardDay"),
                .nextSpin = text("NextSpin"),
                .nextFreeCoins = text("NextFreeCoins"),
                .lastRewardOpen = text("LastRewardOpen"),
                .lastSpinWheel = text("LastSpinWheel"),
                .lastFreeCoins = text("LastFreeCoins"),
                .lastCheastopen = text("lastCheastopen"),
                .weekStart = text("DaysLeft"),
                .myTrophy = number("MyTrophy"),
                .trophyWeek = number("TrophiesWeekNumber")};
    for (const std::string& key : ItemKeys()) books.owned += number(key) == 1;
    for (const std::string& key : AwardKeys()) {
      if (const int value = number(key); value != 0) books.awards[key] = value;
    }
    return books;
  }

 private:
  static std::vector<std::string> Arguments(const TempFolder& data, const TempFolder& cloud, int day, int seed,
                                            bool classic) {
    std::vector<std::string> arguments{(BuildFolder() / "tumbrelin-drive").string(), "--data", data.Path().string(),
                                       "--cloud", cloud.Path().string(), "--seed", std::to_string(seed), "--now",
                                       // The older rewards wait 24 hours of the clock, not for the next day.
                                       Noon(day, classic ? day : 0)};
    // The weekly trophies go by the network's time.
    arguments.emplace_back("--net-time");
    if (classic) arguments.emplace_back("--classic");
    return arguments;
  }

  /// Noon of the first of June, and so many days and hours on.
  static std::string Noon(int day, int hours = 0) {
    constexpr std::time_t kFirstNoon = 1780315200;
    const std::time_t time = kFirstNoon + (std::time_t{day} * 24 + hours) * 60 * 60;
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
  }

  Process game_;
};

/// What one launch does besides opening the menu, and so what alone may change the books.
enum class Errand { Daily, Wheel, Shop, Round, FreeCoins, Awards, Trophy };
constexpr Errand kErrands[] = {Errand::Daily,     Errand::Wheel,  Errand::Shop,  Errand::Round,
                               Errand::FreeCoins, Errand::Awards, Errand::Trophy};
constexpr std::array kTrophyCoins{10000, 5000, 3000, 1000};

/// Drags a list up by `pixels`, in slow strokes that leave it where the finger stops.
void AddDrag(std::vector<std::string>& script, int pixels) {
  constexpr int kStroke = 500, kStep = 50, kFrom = 650;  // pixels, at the driver's 1280x720
  for (; pixels > 0; pixels -= kStroke) {
    script.push_back(fmt::format("touch 9 640 {}", kFrom));
    for (int moved = kStep; moved <= std::min(pixels, kStroke); moved += kStep) {
      script.insert(script.end(), {fmt::format("touch 9 640 {}", kFrom - moved), "wait 0.05"});
    }
    script.insert(script.end(), {"wait 0.3", "lift 9", "wait 0.3"});
  }
}

/// Scrolls a list of achievements past those collected, which come first, to those there are to collect.
void AddScrollToCollect(std::vector<std::string>& script, const Books& books) {
  constexpr float kRowPitch = 122.7f, kAboveFirstRow = 125;  // pixels, at the driver's 1280x720
  const auto collected = std::ranges::count_if(AwardKeys(), [&](const std::string& key) {
    return key.starts_with("Achive") && books.Award(key) == static_cast<int>(AchievementState::Collected);
  });
  AddDrag(script, static_cast<int>(static_cast<float>(collected) * kRowPitch - kAboveFirstRow));
}

/// Taps that do nothing where their button is not shown. Each collects or closes whatever the last one opened.
std::vector<std::string> Script(Errand errand, RandomStream& random, const Books& books) {
  switch (errand) {
    case Errand::Daily:
      return {"tap OnDailyReward",
              "wait 0.5",
              "tap OnCollect",
              "wait 0.3",
              "tap CloseAd",
              "wait 0.4",
              "tap OnCollect",
              "wait 0.6",
              "tap LamaTouch",
              "wait 0.2",
              "tap LamaTouch",
              "wait 0.2",
              "tap LamaTouch",
              "wait 1",
              "tap OnCollectItem",
              "wait 1",
              "tap OnCollectItem",
              "wait 0.5",
              "tap OnCollect",
              "tap CloseButton",
              "wait 1"};
    case Errand::Wheel:
      return {"tap OnSpin",  "wait 0.5", "tap Pulse/OnSpin", "wait 5.5",
              "tap CloseAd", "wait 0.3", "tap OnCollect",    "wait 1"};
    case Errand::Shop: {
      std::vector<std::string> script{"tap OnCustomize", "wait 0.5"};
      for (int item = 0; item < 3; ++item) {
        script.insert(script.end(), {fmt::format("tap Kinds/Tab{}", random.Int(0, 4)), "wait 0.3",
                                     fmt::format("tap Cell{}", random.Int(0, 7)), "wait 0.5", "tap OnBuy", "wait 0.5"});
      }
      script.push_back("wait 1");
      return script;
    }
    case Errand::Round:
      return {"set PlayerNumers 4", "load Sumo", "wait 2", "monkey seats", "until GameEndButtons 600", "wait 1"};
    case Errand::FreeCoins:
      return {"tap OnFreeCoins", "wait 0.5", "tap OnAds", "wait 0.5", "tap CloseAd", "wait 1"};
    case Errand::Awards: {
      std::vector<std::string> script{"tap OnAchievements", "wait 1"};
      AddScrollToCollect(script, books);
      script.insert(script.end(),
                    {"tap Panel/OnCollect", "wait 0.5", "tap Panel/OnCollect", "wait 0.5", "tap BackButton", "wait 1"});
      return script;
    }
    case Errand::Trophy:
      // The last day of a week pays the player's place in it as the leaderboard opens; the week's score is theirs by
      // hand, first or last.
      return {fmt::format("set RedWeekScore {}", random.Chance(0.5f) ? 1'000'000 : 0),
              "tap OnLeaders",
              "wait 1.5",
              "tap CloseAd",
              "wait 0.5",
              random.Chance(0.5f) ? "tap OnRewardAds" : "tap OnCollect",
              "wait 0.3",
              "tap CloseAd",
              "wait 1",
              "tap OnCollect",
              "wait 1",
              "tap BackButton",
              "wait 1"};
  }
  return {};
}

/// The temporary files in a folder and the folders in it, but those of a write that `running` may have under way.
std::vector<std::string> Leftovers(const TempFolder& folder, pid_t running) {
  const std::regex temporary(R"(.*\.(\d+)(-[0-9a-f]{8})?\.tmp)");
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
    std::smatch match;
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, match, temporary) && std::stoi(match[1]) != running) found.push_back(name);
  }
  return found;
}

/// Checks that a run found its save sound, and that nothing it paid or guarded was changed around a payment, which a
/// kill at the wrong moment could have kept apart.
void ExpectSoundLog(const std::string& output) {
  EXPECT_EQ(output.find("damaged"), output.npos) << output;
  EXPECT_EQ(output.find("outside a payment"), output.npos) << output;
}

/// Which rewards a day has paid, by the books that the launches after found.
struct Day {
  bool daily = false, wheel = false, freeCoins = false;
};

/// Checks that no award shown was lost, that only a round moves the counters, and that an achievement is collected
/// only with its coins, and its coins only with it; gives what the collected ones paid.
int ExpectHonestAwards(bool round, bool collecting, const Books& before, const Books& after) {
  static const std::map<std::string, int> kCoins = [] {
    std::map<std::string, int> coins;
    for (const Json& achievement : ReadJsonAsset("data/achievements.json")) {
      coins[achievement.at("name")] = achievement.at("money");
    }
    return coins;
  }();
  int paid = 0;
  for (const std::string& key : AwardKeys()) {
    const int state = after.Award(key), was = before.Award(key);
    EXPECT_GE(state, was) << key << " was shown, and is lost";
    const auto coins = kCoins.find(key);
    if (coins == kCoins.end()) {
      EXPECT_TRUE(round || state == was) << key << " counted outside a round";
      continue;
    }
    const bool collected = state == static_cast<int>(AchievementState::Collected) && state != was;
    EXPECT_TRUE(collecting || !collected) << key << " collected outside the achievements";
    if (collected) paid += coins->second;
  }
  return paid;
}

/// How many achievements were collected from `before` to `after`.
int CollectedBetween(const Books& before, const Books& after) {
  const int collected = static_cast<int>(AchievementState::Collected);
  return static_cast<int>(std::ranges::count_if(AwardKeys(), [&](const std::string& key) {
    return after.Award(key) == collected && before.Award(key) != collected;
  }));
}

/// As a player who has earned every achievement but those that the rounds here earn, and collected none.
void UnlockByHand(Launch& game) {
  for (int achievement = 2; achievement <= 45; ++achievement) {
    if (achievement != 12 && achievement != 16 && achievement != 39) {
      game.Ask(fmt::format("set Achive{} 1", achievement));
    }
  }
}

/// The script has asked for a rewarded advert, whose grant doubles a prize, by the command it dies at.
bool AskedForADoubling(const std::vector<std::string>& script, int killAt) {
  return std::any_of(script.begin(), script.begin() + killAt + 1,
                     [](const std::string& command) { return command.find("CloseAd") != command.npos; });
}

/// A visit to the shop pays nothing, and keeps an item bought only with its coins, and its coins only with it.
void ExpectHonestPurchase(int earned, int spent, int owned) {
  EXPECT_EQ(earned, 0);
  EXPECT_EQ(owned > 0, spent > 0) << "a purchase was kept without its coins, or its coins without it";
}

/// Rounds give no item, and each pays between 15 and 49 coins.
void ExpectHonestRounds(int earned, int owned, int played) {
  EXPECT_EQ(owned, 0);
  EXPECT_GE(earned, 15 * played);
  EXPECT_LE(earned, 49 * played);
}

/// Checks that what `errand` changed from `before` to `after` is what it may change, and that no reward guarded by
/// the day, or by the week in `paidWeeks`, was paid twice on it. `doubled` tells that a doubling was asked for.
void ExpectHonest(Errand errand, const Books& before, const Books& after, bool doubled, Day& day, int& streak,
                  std::set<int>& paidWeeks) {
  const int earned = after.earned - before.earned, spent = after.spent - before.spent;
  const int owned = after.owned - before.owned, played = after.played - before.played;
  EXPECT_GE(earned, 0);
  EXPECT_GE(spent, 0);
  EXPECT_GE(owned, 0);
  EXPECT_GE(played, 0);
  EXPECT_TRUE(errand == Errand::Shop || spent == 0) << spent;
  EXPECT_TRUE(errand == Errand::Round || played == 0) << played;

  const bool dailyTaken = after.nextRewardDay != before.nextRewardDay;
  const bool wheelTaken = after.nextSpin != before.nextSpin, freeTaken = after.nextFreeCoins != before.nextFreeCoins;
  EXPECT_TRUE(errand == Errand::Daily || !dailyTaken);
  EXPECT_TRUE(errand == Errand::Wheel || !wheelTaken);
  EXPECT_TRUE(errand == Errand::FreeCoins || !freeTaken);
  const int collected = ExpectHonestAwards(errand == Errand::Round, errand == Errand::Awards, before, after);
  const bool trophy = after.trophyWeek != before.trophyWeek;
  EXPECT_TRUE(errand == Errand::Trophy || !trophy);
  switch (errand) {
    case Errand::Daily:
      if (!dailyTaken) {
        EXPECT_EQ(earned, 0) << "paid, but the streak has not moved on";
        EXPECT_EQ(owned, 0) << "given, but the streak has not moved on";
        break;
      }
      EXPECT_FALSE(std::exchange(day.daily, true)) << "the daily reward was paid twice on one day";
      EXPECT_EQ(after.rewardDay, (streak + 1) % 5);
      if (streak < 3) {
        EXPECT_EQ(earned, (std::array{100, 250, 500}[streak])) << "the streak moved on without its coins";
        EXPECT_EQ(owned, 0);
      } else {
        const int gifts = streak - 2;
        EXPECT_LE(owned, gifts) << "the streak moved on without its gifts";
        EXPECT_EQ(earned, owned == gifts ? 0 : gifts - owned == 2 ? 3000 : 1500);
      }
      streak = after.rewardDay;
      break;
    case Errand::Wheel:
      EXPECT_FALSE(wheelTaken && std::exchange(day.wheel, true)) << "the wheel paid twice on one day";
      EXPECT_TRUE(wheelTaken ? std::ranges::count(std::array{15, 30, 50, 100, 150, 300, 500, 1000}, earned) == 1
                             : earned == 0)
          << earned << " coins, and the wheel's timer has" << (wheelTaken ? "" : " not") << " moved on";
      break;
    case Errand::FreeCoins:
      EXPECT_FALSE(freeTaken && std::exchange(day.freeCoins, true)) << "free coins paid twice on one day";
      EXPECT_EQ(earned, freeTaken ? 500 : 0);
      break;
    case Errand::Shop:
      ExpectHonestPurchase(earned, spent, owned);
      break;
    case Errand::Round:
      ExpectHonestRounds(earned, owned, played);
      break;
    case Errand::Awards:
      EXPECT_EQ(earned, collected) << "an achievement paid without being collected, or was collected without its coins";
      EXPECT_EQ(owned, 0);
      break;
    case Errand::Trophy:
      if (!trophy) {
        EXPECT_EQ(earned, 0) << "a trophy paid, and its week not marked paid";
        break;
      }
      EXPECT_TRUE(paidWeeks.insert(after.trophyWeek).second) << "a second trophy for week " << after.trophyWeek;
      EXPECT_TRUE(std::ranges::any_of(kTrophyCoins,
                                      [&](int coins) { return earned == coins || (doubled && earned == 2 * coins); }))
          << earned << " coins for a trophy" << (doubled ? ", doubled or not" : "");
      break;
  }
}

TEST(Crash, AKillWhileRewardsArePaidThingsBoughtAndRoundsEndedNeitherLosesNorRepeatsAnything) {
  constexpr int kLaunches = 250;
  constexpr int kLaunchesADay = 10;
  TempFolder data, cloud;
  RandomStream random(testing::UnitTest::GetInstance()->random_seed());
  {
    // Enough coins to shop with.
    Launch setup(data, cloud, 0, 0);
    setup.Ask("load MenuScene");
    setup.Ask("set EarnedCoins 100000");
    setup.Ask("set Coins 100000");
    UnlockByHand(setup);
    ASSERT_EQ(setup.Game().Finish(), 0);
  }

  std::optional<Books> shown;
  Books before;
  Errand errand = Errand::Daily;
  std::vector<Day> days(kLaunches / kLaunchesADay + 1);
  std::set<int> paidWeeks;
  int streak = 0, lastDaily = -1;
  bool doubled = false;
  int collected = 0;
  for (int launch = 0; launch <= kLaunches; ++launch) {
    const int today = launch / kLaunchesADay;
    Launch game(data, cloud, today, launch);
    SCOPED_TRACE(fmt::format("launch {}, after a kill in the {}", launch, static_cast<int>(errand)));
    ASSERT_TRUE(game.Ask("load MenuScene").value("ok", false)) << game.Game().Output();
    EXPECT_EQ(Leftovers(data, game.Game().Id()), std::vector<std::string>());
    EXPECT_EQ(Leftovers(cloud, game.Game().Id()), std::vector<std::string>());
    const Books after = game.Read();
    EXPECT_EQ(after.coins, after.earned - after.spent) << after;
    EXPECT_FLOAT_EQ(after.points, 25.f * static_cast<float>(after.played)) << "a round kept without its coins";
    if (launch > 0) {
      EXPECT_EQ(after, shown.value_or(after)) << "what was shown a moment before the kill";
      // The errand was run on the day of the launch before. A missed day starts the streak again.
      const int day = (launch - 1) / kLaunchesADay;
      if (lastDaily < day - 1) streak = 0;
      const bool hadDaily = days[day].daily;
      ExpectHonest(errand, before, after, doubled, days[day], streak, paidWeeks);
      collected += CollectedBetween(before, after);
      if (days[day].daily && !hadDaily) lastDaily = day;
    }
    if (launch == kLaunches || testing::Test::HasFailure()) break;

    before = after;
    errand = kErrands[launch % std::size(kErrands)];
    const std::vector<std::string> script = Script(errand, random, before);
    const int killAt = random.Int(0, static_cast<int>(script.size()) - 1);
    game.Ask("wait 1");
    for (int command = 0; command < killAt; ++command) game.Ask(script[command]);
    doubled = AskedForADoubling(script, killAt);
    shown.reset();
    if (random.Chance(0.5f)) {
      // The player stops here, and the machine dies a moment later.
      game.Ask(script[killAt]);
      shown = game.Read();
      EXPECT_TRUE(ReachesTheDisk(data, *shown)) << "not on disk a second after it was shown: " << *shown;
    } else {
      game.Game().Send(script[killAt]);
      std::this_thread::sleep_for(std::chrono::microseconds(random.Int(0, 15'000)));
    }
    ASSERT_EQ(game.Game().Kill(), -SIGKILL);
    ExpectSoundLog(game.Game().Output());
    if (data.Has(std::string(SaveSystem::kFile))) {
      EXPECT_TRUE(SaveObject::Parse(data.Read(std::string(SaveSystem::kFile)))) << "the save does not load";
    }
  }
  std::printf("%zu weeks paid a trophy, %d achievements were collected\n", paidWeeks.size(), collected);
}

/// What one launch of the older menu does besides opening it. `Week` plays a week to a place in the weekly table and
/// looks at it there; `Trophy` is a launch a week later, which pays for that place as the menu starts.
enum class OlderErrand { Daily, Wheel, Chest, FreeCoins, Shop, Round, Level, Week, Awards, Trophy };
constexpr OlderErrand kOlderErrands[] = {
    OlderErrand::Daily, OlderErrand::Wheel, OlderErrand::Chest,  OlderErrand::Week,      OlderErrand::Shop,
    OlderErrand::Round, OlderErrand::Level, OlderErrand::Awards, OlderErrand::FreeCoins, OlderErrand::Trophy};
/// How far the clock goes on for a `Trophy`: past the eight days of a week.
constexpr int kWeekDays = 9;

/// The older screens' taps, each doing nothing where its button is not shown. Doublings are asked for and granted.
/// `weekScore` is what the player's week has come to, for a `Week`; `books` tell which achievements there are to
/// collect.
std::vector<std::string> OlderScript(OlderErrand errand, RandomStream& random, int weekScore, const Books& books) {
  // A trophy is paid as the menu starts.
  std::vector<std::string> script;
  if (errand == OlderErrand::Trophy) script = {"boot", "until MenuScene 12", "wait 1"};
  // The daily panel opens by itself at a start, and the rating's request may come instead.
  script.insert(script.end(), {"tap Panel/Later", "tap Panel/NoThanks"});
  if (errand != OlderErrand::Daily) script.push_back("tap CloseRewardCanvas");
  const auto add = [&](std::initializer_list<std::string> steps) { script.insert(script.end(), steps); };
  switch (errand) {
    case OlderErrand::Daily:
      add({"tap OpenRewardCanvas",
           "wait 0.5",
           "tap ActiveButton",
           "wait 0.4",
           "tap GetCoinsCanvas/Panel/BonusButton",
           "wait 0.3",
           "tap CloseAd",
           "wait 0.3",
           "tap GetCoinsCanvas/Panel/CloseGiftCanvas",
           "wait 1.5",
           "tap BoxCollider",
           "wait 0.2",
           "tap BoxCollider",
           "wait 0.2",
           "tap BoxCollider",
           "wait 1",
           "tap GetGift",
           "wait 0.6",
           "tap GetGift",
           "wait 0.6",
           "tap BonusButton",
           "wait 0.3",
           "tap CloseAd",
           "wait 1"});
      break;
    case OlderErrand::Wheel:
      add({"tap SpinBonusButton", "wait 0.5", "tap GoButton", "wait 5.5", "tap CoinsWinCanvas/Panel/BonusButton",
           "wait 0.3", "tap CloseAd", "wait 1"});
      break;
    case OlderErrand::Chest:
      add({"tap GiftChest/Gift", "wait 1", "tap GiftCanvas/Panel/BonusButton", "wait 0.3", "tap CloseAd", "wait 1"});
      break;
    case OlderErrand::FreeCoins:
      add({"tap FreeCoinsButton", "wait 0.5", "tap WatchVideo", "wait 0.5", "tap CloseAd", "wait 1"});
      break;
    case OlderErrand::Shop:
      add({"tap CustomScreen", "wait 1"});
      for (int item = 0; item < 2; ++item) {
        add({fmt::format("tap Content/Color{}", random.Int(2, 8)), "wait 0.5", "tap BuyItem", "wait 0.5"});
      }
      add({"wait 1"});
      break;
    case OlderErrand::Round:
      // Only a round that one human plays counts towards the achievements of rounds played.
      add({fmt::format("set PlayerNumers {}", random.Chance(0.5f) ? 1 : 4), "load Sumo", "wait 2", "monkey seats",
           "until GameEndButtons 600", "wait 1"});
      break;
    case OlderErrand::Level:
      add({"tap OpenLevel", "wait 0.5", "tap NewLevelPanel/Panel/BonusButton", "wait 0.3", "tap CloseAd", "wait 1"});
      break;
    case OlderErrand::Week:
      // The week's score is the player's by hand; the menu shows it once it starts again.
      add({fmt::format("set RedWeekScore {}", weekScore), "load 1", "wait 1", "tap Panel/Later", "tap Panel/NoThanks",
           "tap CloseRewardCanvas", "tap LeaderScreen", "wait 1", "tap Tabs/Tab2", "wait 0.5", "tap LeaderScreenBack",
           "wait 1"});
      break;
    case OlderErrand::Awards: {
      // Those to collect come in the catalogue's order: scrolled to, the first two show.
      std::vector<std::string> unlocked;
      for (const std::string& key : AwardKeys()) {
        if (key.starts_with("Achive") && books.Award(key) == static_cast<int>(AchievementState::Unlocked)) {
          unlocked.push_back(key);
        }
      }
      add({"tap AchivScreen", "wait 1"});
      AddScrollToCollect(script, books);
      for (int row = 0; row < std::min<int>(random.Int(1, 2), std::ssize(unlocked)); ++row) {
        add({fmt::format("tap {}/Panel/GetAchieve", unlocked[row]), "wait 0.5"});
      }
      add({"tap AchivScreenBack", "wait 1"});
      break;
    }
    case OlderErrand::Trophy:
      add({"tap LeaderScreen", "wait 1",
           random.Chance(0.5f) ? "tap WeekTrophyCanvas/Panel/BonusButton"
                               : "tap WeekTrophyCanvas/Panel/CloseGiftCanvas",
           "wait 0.3", "tap CloseAd", "wait 1"});
      break;
  }
  return script;
}

/// A command that pays, or may.
bool Pays(const std::string& command) {
  for (const char* step : {"ActiveButton", "GoButton", "Gift", "CloseAd", "BuyItem", "BoxCollider", "GameEndButtons",
                           "OpenLevel", "GetAchieve", "Tab2", "MenuScene"}) {
    if (command.find(step) != std::string::npos) return true;
  }
  return false;
}

/// Checks what one launch of the older menu changed, as `ExpectHonest` does for the newer. `chestCoins` gathers what
/// the chest paid, which only the wallet counts. `doubled` tells that the launch asked for a doubling and may have had
/// it.
void ExpectOlderHonest(OlderErrand errand, const Books& before, const Books& after, bool doubled, int& chestCoins) {
  const int earned = after.earned - before.earned, spent = after.spent - before.spent;
  const int owned = after.owned - before.owned, played = after.played - before.played;
  const int walletOnly = (after.coins - before.coins) - (earned - spent);
  EXPECT_GE(earned, 0);
  EXPECT_GE(spent, 0);
  EXPECT_GE(owned, 0);
  EXPECT_TRUE(errand == OlderErrand::Shop || spent == 0) << spent;
  EXPECT_TRUE(errand == OlderErrand::Round || played == 0) << played;
  EXPECT_TRUE(errand == OlderErrand::Level || after.level == before.level);
  // A timer that has never run reads as none, or as a start at 0 once its screen has stored it so.
  const auto moved = [](const std::string& from, const std::string& to) {
    return (from.empty() ? "0" : from) != (to.empty() ? "0" : to);
  };
  const bool daily = moved(before.lastRewardOpen, after.lastRewardOpen);
  const bool wheel = moved(before.lastSpinWheel, after.lastSpinWheel);
  const bool chest = moved(before.lastCheastopen, after.lastCheastopen);
  const bool free = moved(before.lastFreeCoins, after.lastFreeCoins);
  EXPECT_TRUE(errand == OlderErrand::Daily || (!daily && after.rewardDay == before.rewardDay));
  EXPECT_TRUE(errand == OlderErrand::Wheel || !wheel);
  EXPECT_TRUE(errand == OlderErrand::Chest || (!chest && walletOnly == 0)) << walletOnly;
  EXPECT_TRUE(errand == OlderErrand::FreeCoins || !free);
  const int collected = ExpectHonestAwards(errand == OlderErrand::Round, errand == OlderErrand::Awards, before, after);
  // Only a launch a week on starts a new week; only a look at the weekly table moves the place that it pays for.
  const bool newWeek = before.weekStart != after.weekStart;
  EXPECT_TRUE(errand == OlderErrand::Trophy || !newWeek) << "a new week, but no week has passed";
  EXPECT_TRUE(errand == OlderErrand::Week || errand == OlderErrand::Trophy || after.myTrophy == before.myTrophy);
  // Once or twice what was shown, the doubling granted or not.
  const auto onceOrTwice = [](int paid, int amount) { return paid == amount || paid == 2 * amount; };
  switch (errand) {
    case OlderErrand::Daily: {
      if (!daily) {
        EXPECT_EQ(earned, 0) << "paid, but the streak has not moved on";
        EXPECT_EQ(owned, 0) << "given, but the streak has not moved on";
        EXPECT_EQ(after.rewardDay, before.rewardDay);
        break;
      }
      const int step = before.rewardDay;
      EXPECT_EQ(after.rewardDay, (step + 1) % 5);
      if (step < 3) {
        EXPECT_TRUE(onceOrTwice(earned, std::array{100, 250, 500}[step])) << earned << " on step " << step;
        EXPECT_EQ(owned, 0);
      } else {
        EXPECT_EQ(owned, step - 2) << "the step moved on without its gifts";
        EXPECT_EQ(earned, 0);
      }
      break;
    }
    case OlderErrand::Wheel:
      EXPECT_TRUE(wheel ? std::ranges::any_of(std::array{15, 30, 50, 100, 150, 300, 500, 1000},
                                              [&](int prize) { return onceOrTwice(earned, prize); })
                        : earned == 0)
          << earned << " coins, and the wheel's timer has" << (wheel ? "" : " not") << " moved on";
      break;
    case OlderErrand::Chest:
      EXPECT_EQ(earned, 0);
      EXPECT_TRUE(chest ? walletOnly >= 500 && walletOnly < 2 * 750 : walletOnly == 0)
          << walletOnly << " coins, and the chest's timer has" << (chest ? "" : " not") << " moved on";
      chestCoins += walletOnly;
      break;
    case OlderErrand::FreeCoins:
      EXPECT_EQ(earned, free ? 500 : 0);
      break;
    case OlderErrand::Shop:
      ExpectHonestPurchase(earned, spent, owned);
      break;
    case OlderErrand::Round:
      ExpectHonestRounds(earned, owned, played);
      break;
    case OlderErrand::Week:
      EXPECT_EQ(earned, 0);
      EXPECT_TRUE(after.myTrophy >= 0 && after.myTrophy <= 15) << after.myTrophy;
      break;
    case OlderErrand::Awards:
      EXPECT_EQ(earned, collected) << "an achievement paid without being collected, or was collected without its coins";
      break;
    case OlderErrand::Trophy: {
      // A trophy for the place the table last showed, paid with the week that it closes: a trophy paid again, or
      // paid for a week that has not passed, shows as coins while the week stays where it was.
      const int place = before.myTrophy;
      const int trophy = place >= 1 && place <= std::ssize(kTrophyCoins) ? kTrophyCoins[place - 1] : 0;
      if (!newWeek) {
        EXPECT_EQ(earned, 0) << "a trophy paid, but the week has not moved on";
        EXPECT_EQ(after.myTrophy, place) << "the place given up, but the week has not moved on";
      } else {
        EXPECT_EQ(after.myTrophy, 0) << "a new week, and the last one's place still to pay";
        EXPECT_TRUE(earned == trophy || (doubled && earned == 2 * trophy))
            << earned << " coins for place " << place << (doubled ? ", doubled or not" : "");
      }
      break;
    }
    case OlderErrand::Level:
      // A level-up pays 200 coins a level and spends the points; only one at a time.
      EXPECT_LE(after.level - before.level, 1);
      EXPECT_TRUE(after.level > before.level ? onceOrTwice(earned, 200 * after.level) && after.points == 0
                                             : earned == 0 && after.points == before.points)
          << earned << " coins, level " << before.level << " to " << after.level;
      break;
  }
}

/// A score for the player's week that puts them first in its table, or just above a rival lower down, as the table
/// stands now; the rivals go on gaining a little before it is shown.
int WeekScore(Launch& game, RandomStream& random) {
  constexpr int kFirstRival = 14, kRivals = 14;
  constexpr int kLead = 500;  // more than a rival gains in a few minutes
  std::vector<int> rivals;
  for (int row = kFirstRival; row < kFirstRival + kRivals; ++row) {
    const Json score = game.Ask(fmt::format("get Leader{}Score", row)).at("value");
    rivals.push_back(score.is_null() ? 0 : score.get<int>());
  }
  std::ranges::sort(rivals, std::greater());
  if (random.Chance(0.5f)) return rivals.front() + kLead;
  // Scores go in steps of 50, so half a step is never a tie.
  return rivals[random.Int(1, 5)] + 25;
}

int FailuresSoFar() { return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count(); }

/// Launches of the older menu, each killed at a random step of an errand; "TUMBRELIN_KILLS" asks for another number.
int OlderLaunches() {
  const char* asked = std::getenv("TUMBRELIN_KILLS");
  return asked ? std::max(1, std::atoi(asked)) : 60;
}

TEST(Crash, AKillOnTheOlderScreensNeitherLosesNorRepeatsAnything) {
  const int launches = OlderLaunches();
  constexpr int kLaunchesADay = 6;
  TempFolder data, cloud;
  RandomStream random(testing::UnitTest::GetInstance()->random_seed());
  {
    Launch setup(data, cloud, 0, 0, true);
    setup.Ask("load 1");
    setup.Ask("set PolicyPlayer 1");
    setup.Ask("set PlayerAge 30");
    setup.Ask("set EarnedCoins 100000");
    setup.Ask("set Coins 100000");
    // The shop owns its free items as it first shows them: that is no purchase.
    for (const char* command : {"tap CloseRewardCanvas", "wait 0.5", "tap CustomScreen", "wait 1"}) setup.Ask(command);
    for (int kind = 0; kind < 5; ++kind) setup.Ask(fmt::format("tap Kinds/Tab{}", kind)), setup.Ask("wait 0.5");
    UnlockByHand(setup);
    ASSERT_EQ(setup.Game().Finish(), 0);
  }

  std::optional<Books> shown;
  Books before;
  OlderErrand errand = OlderErrand::Daily;
  // Enough to measure how often an unsound build goes wrong, and to stop one that always does.
  constexpr int kMostFaults = 100;
  int chestCoins = 0, kills = 0, nearPayments = 0, faults = 0, failures = 0, trophies = 0, collected = 0;
  float spentPoints = 0;  // on level-ups
  Books last;
  // The days on which the daily reward was paid; the day of the last errand; the weeks the clock was put on.
  std::set<int> dailyPaid;
  int errandDay = 0, weeks = 0;
  bool doubled = false;
  const auto today = [&](int launch) { return launch / kLaunchesADay + kWeekDays * weeks; };
  for (int launch = 0; launch <= launches; ++launch) {
    std::optional<Launch> game(std::in_place, data, cloud, today(launch), launch, true);
    SCOPED_TRACE(fmt::format("launch {}, after a kill in the {}", launch, static_cast<int>(errand)));
    ASSERT_TRUE(game->Ask("boot").value("ok", false)) << game->Game().Output();
    ASSERT_TRUE(game->Ask("until MenuScene 12").value("ok", false)) << game->Game().Output();
    EXPECT_EQ(Leftovers(data, game->Game().Id()), std::vector<std::string>());
    EXPECT_EQ(Leftovers(cloud, game->Game().Id()), std::vector<std::string>());
    const Books after = game->Read();
    last = after;
    if (launch > 0) {
      EXPECT_EQ(after, shown.value_or(after)) << "what was shown a moment before the kill";
      ExpectOlderHonest(errand, before, after, doubled, chestCoins);
      trophies += before.weekStart != after.weekStart && after.earned > before.earned;
      collected += CollectedBetween(before, after);
      if (after.lastRewardOpen != before.lastRewardOpen && !before.lastRewardOpen.empty() &&
          after.lastRewardOpen != "0") {
        EXPECT_TRUE(dailyPaid.insert(errandDay).second) << "the daily reward was paid twice on one day";
      }
    }
    EXPECT_EQ(after.coins, after.earned - after.spent + chestCoins) << after;
    if (after.level > before.level) spentPoints += before.points;
    EXPECT_FLOAT_EQ(after.points + spentPoints, 25.f * static_cast<float>(after.played))
        << "a round kept without its coins";
    // Each kill that did harm counts once, and the books go on from what it left.
    if (FailuresSoFar() > failures) {
      ++faults;
      failures = FailuresSoFar();
      chestCoins = after.coins - (after.earned - after.spent);
      spentPoints = 25.f * static_cast<float>(after.played) - after.points;
    }
    if (launch == launches || faults >= kMostFaults) break;

    before = after;
    errand = kOlderErrands[launch % std::size(kOlderErrands)];
    const std::vector<std::string> script =
        OlderScript(errand, random, errand == OlderErrand::Week ? WeekScore(*game, random) : 0, before);
    // Mostly where the errand pays: a kill there is the one that counts.
    std::vector<int> paying;
    for (int command = 0; command < std::ssize(script); ++command) {
      if (Pays(script[command])) paying.push_back(command);
    }
    const int killAt = random.Chance(0.8f) && !paying.empty() ? random.Pick(paying)
                                                              : random.Int(0, static_cast<int>(script.size()) - 1);
    if (errand == OlderErrand::Trophy) {
      // This launch has changed nothing; the next starts when the week is over.
      ASSERT_EQ(game->Game().Finish(), 0);
      ++weeks;
      game.emplace(data, cloud, today(launch), launch, true);
    } else {
      game->Ask("wait 1");
    }
    errandDay = today(launch);
    for (int command = 0; command < killAt; ++command) game->Ask(script[command]);
    doubled = AskedForADoubling(script, killAt);
    shown.reset();
    ++kills;
    if (random.Chance(0.3f)) {
      // The player stops here, and the machine dies a moment later. Before the menu has started, what is due then
      // has yet to be paid.
      if (game->Ask(script[killAt]).value("scene", "") != "StartScene") {
        shown = game->Read();
        EXPECT_TRUE(ReachesTheDisk(data, *shown)) << "not on disk a second after it was shown: " << *shown;
      }
    } else {
      game->Game().Send(script[killAt]);
      const int wait = random.Int(0, 19'000);
      nearPayments += Pays(script[killAt]);
      std::this_thread::sleep_for(std::chrono::microseconds(wait));
    }
    ASSERT_EQ(game->Game().Kill(), -SIGKILL);
    ExpectSoundLog(game->Game().Output());
  }
  std::ostringstream end;
  end << last;
  std::printf(
      "%d kills, %d of them within 20 ms of a paying step; %d did harm. %d weeks paid a trophy, %d achievements "
      "were collected. At the end: %s\n",
      kills, nearPayments, faults, trophies, collected, end.str().c_str());
}

TEST(Crash, TwoDataFoldersThatShareACloudFolderTakeTurnsWithoutLosingASave) {
  TempFolder home, away, cloud;
  // Soon at the counter's largest value.
  home.Write(std::string(SaveSystem::kFile), SaveObject{.JsonSaveNum = INT_MAX - 3}.ToText());
  RandomStream random(testing::UnitTest::GetInstance()->random_seed());
  std::optional<Books> last;
  constexpr bool kHome = true, kAway = false;
  const bool turns[] = {kHome, kAway, kHome, kHome, kAway, kHome, kAway, kAway, kHome, kAway};
  for (int turn = 0; turn < std::ssize(turns); ++turn) {
    SCOPED_TRACE(fmt::format("turn {}", turn));
    // As a sync that was cut off leaves it. The folder that plays next has the last save in its own file.
    if (turn > 0 && turns[turn] == turns[turn - 1]) cloud.Write("savedGame", cloud.Read("savedGame").substr(0, 40));
    Launch game(turns[turn] ? home : away, cloud, turn / 4, turn);
    ASSERT_TRUE(game.Ask("load MenuScene").value("ok", false)) << game.Game().Output();
    EXPECT_EQ(game.Read(), last.value_or(Books{})) << "what was saved last, by whichever folder";
    game.Ask("wait 1");
    const Books books = game.Read();
    for (const std::string& command : Script(kErrands[turn % std::size(kErrands)], random, books)) game.Ask(command);
    last = game.Read();
    EXPECT_EQ(game.Game().Finish(), 0);
  }
  EXPECT_EQ(BooksIn(SaveObject::Parse(cloud.Read("savedGame")).value()), last);
}

}  // namespace
}  // namespace tumbrelin
