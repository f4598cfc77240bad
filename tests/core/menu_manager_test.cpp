/*
 * Checks how the menu turns its choices into stored match settings and a scene to load, and how it
 * resets the weekly score and applies the volumes. OpenMenu loads a scene with only a manager in
 * it; tests then set the manager's fields, start a match and read the stored keys back. Settings
 * outlive a match, so leftovers from an earlier one matter as much as the new values.
 */
#include "core/session/menu_manager.h"

#include <set>

#include "core/session/match.h"
#include "core/settings/volumes.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

using namespace std::chrono_literals;

/// An empty scene with a manager, and a scene to launch.
MenuManager& OpenMenu(Driver& drive) {
  Scenes::Register({"Launcher", [](Scene& scene) { scene.Add("MenuManager").With<MenuManager>(); }});
  Scenes::Register({"First", [](Scene&) {}});
  drive.Load("Launcher");
  // Gives the manager time to start before its instance is used.
  drive.Wait(0.1f);
  return *MenuManager::Instance();
}

TEST(MenuManager, WritesTheSetUpOfEachKindOfMatchOverTheLastOne) {
  struct Case {
    GameState game;
    TournamentState tournament;
    // Empty means that the key must be gone, not that it is zero.
    std::optional<int> isCups;
    int isBig;
  };
  using enum TournamentState;
  for (const Case& match : {Case{GameState::Quick, Championship, 0, 0}, Case{GameState::Tournament, Championship, 1, 1},
                            Case{GameState::Tournament, Tanks, 1, 0}, Case{GameState::Tournament, Versus, 3, 0},
                            Case{GameState::Adventure, Versus, 2, 0}, Case{GameState::None, None, std::nullopt, 0}}) {
    Driver drive;
    MenuManager& menu = OpenMenu(drive);
    // The nines play the part of an earlier match; any that survives StartGame shows a key that
    // was not cleared or rewritten.
    for (const char* left : {"IsCups", "BluePlayerCount", "BoardBonus6BonusYellow", "AdventureMap"}) drive.Set(left, 9);
    menu.Game = match.game;
    menu.Tournament = match.tournament;
    menu.Players = 2;
    menu.Bots = true;
    menu.Cups = 4;
    menu.Games = 5;
    menu.Maps = {"First", "Second", "Third"};
    menu.StartGame();

    EXPECT_TRUE(drive.Until("First", 0.1f));
    EXPECT_EQ(drive.Get("IsCups"), match.isCups);
    EXPECT_EQ(drive.Get("IsBigTournament"), match.isBig);
    EXPECT_EQ(drive.Get("PlayerNumers"), 2);
    EXPECT_EQ(drive.Get("NeedBot"), 1);
    EXPECT_EQ(drive.Get("NeedCupCount"), 4);
    EXPECT_EQ(drive.Get("BigGamesCount"), 5);
    EXPECT_EQ(drive.Get<std::string>("Level2name"), "Second");
    EXPECT_EQ(drive.Get<std::string>("Level3name"), "Third");
    // The key may be absent or zero; only the old nine would be wrong.
    EXPECT_EQ(drive.Get("AdventureMap").value_or(0), 0);
    EXPECT_FALSE(drive.Get("BluePlayerCount") || drive.Get("BoardBonus6BonusYellow"));
  }
}

TEST(MenuManager, DrawsASceneForEachKnownGameAndStaysIfThereIsNone) {
  Driver drive;
  MenuManager& menu = OpenMenu(drive);
  menu.StartLevels();
  EXPECT_TRUE(TakeError("Levels is empty!"));
  // Ids are matched with their case, so this one is unknown and yields no map.
  menu.Levels = {"SUMO"};
  menu.StartLevels();
  EXPECT_TRUE(TakeError("Maps is empty!"));
  EXPECT_FALSE(Scenes::IsLoadPending());

  // The unknown id stays at the front of the list: it must be skipped without costing the twenty
  // known ones their maps.
  menu.Levels.insert(menu.Levels.end(), 20, "sumo");
  menu.StartLevels();
  EXPECT_EQ(menu.Maps.size(), 20u);
  // The set is sorted and free of repeats, so this asks that both Sumo scenes were drawn and
  // nothing else.
  EXPECT_THAT(std::set(menu.Maps.begin(), menu.Maps.end()), testing::ElementsAre("Sumo", "Sumo2"));
  EXPECT_TRUE(Scenes::IsLoadPending());
}

TEST(MenuManager, ResetsTheWeeklyScoreOnceEachMonday) {
  Driver drive({.now = std::chrono::sys_days(2026y / 6 / 1)});
  const auto scoreAfter = [&](std::chrono::days days) {
    dynamic_cast<GameTimeClock&>(Clock::Current()).Skip(days);
    // The score is written after the clock moves and before the menu loads, so a zero afterwards
    // can only come from that load.
    drive.Set(Keys::kRedWeekScore, 70);
    drive.Load("Launcher");
    drive.Wait(0.1f);
    return drive.Get(Keys::kRedWeekScore);
  };
  // The manager runs once on the starting Monday, so that the load with zero days is its second
  // run that day.
  OpenMenu(drive);
  EXPECT_EQ(scoreAfter(std::chrono::days(0)), 70) << "the same Monday";
  EXPECT_EQ(scoreAfter(std::chrono::days(8)), 70) << "a Tuesday in a new week";
  // The skips add up: eight days lead to the Tuesday of the next week, and six more to the Monday
  // after it.
  EXPECT_EQ(scoreAfter(std::chrono::days(6)), 0);
}

TEST(Volumes, ReachTheMixerInDecibels) {
  Driver drive;
  Volumes::ApplyStored();
  EXPECT_EQ(Mixer::Level(MixerGroup::Music), -4);
  OpenMenu(drive);
  EXPECT_NEAR(Mixer::Level(MixerGroup::Music), -3.55, 0.01);

  // Half volume is 20 * log10(0.5), or about -6.02 dB. Zero has no logarithm and goes to the floor
  // of -80 together with negative values, and anything above full volume stops at 0 dB.
  for (const auto& [stored, level] : {std::pair{0.5f, -6.02f}, {0, -80}, {-1, -80}, {1e9f, 0}}) {
    drive.Set(Keys::kSoundV, stored);
    Volumes::ApplyStored();
    EXPECT_NEAR(Mixer::Level(MixerGroup::Sound), level, 0.01) << stored;
  }
}

}  // namespace
}  // namespace tumbrelin
