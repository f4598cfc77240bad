/*
 * Checks the ninja brawl in its two scenes: damage by body part and guard, items, places and
 * points, achievements, ship cargo and the strength of bots. Single hits are staged by hanging a
 * ninja in the air and spawning a shuriken just to its left, since a falling body would drop out
 * of the way. Where only the result matters, damage is dealt directly with AddDamage, and the
 * driver must then advance time before the controller is read. Knockouts within one step count as
 * simultaneous, so tests that want an order wait between them. Seeded rounds cover the rest.
 */
#include <gmock/gmock.h>

#include "core/session/achievement_gate.h"
#include "minigames/elimination/ninja/ninja_game_controller.h"
#include "minigames/elimination/ninja/ninja_items.h"
#include "minigames/elimination/ninja/ninja_layers.h"
#include "minigames/elimination/ninja/ninja_script.h"
#include "minigames/elimination/ninja/ninja_tags.h"
#include "minigames/elimination/ninja/space_ships.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;

NinjaScript& Ninja(Seat seat) { return PlayerOf<NinjaScript>(seat); }
NinjaGameController& Controller() { return RoundController::Current<NinjaGameController>(); }

/// A shuriken of `thrower`'s that flies into `target` from its left.
void Throw(Seat thrower, const Object& target) {
  // The position is worked out when the star is spawned, so the target should be at rest, which is
  // what Float is for.
  Scene::Current().Spawn([thrower](Object& star) { BuildShuriken(star, thrower); }, target.Position() - Vec2(0.8f, 0));
}

/// Makes a ninja hang where it is, as it did before play.
void Float(Seat seat) {
  // A ninja is made of several bodies, and each has to lose its gravity and its speed, or the
  // moving ones would drag the others along.
  for (const Ref<Body>& body : Ninja(seat).rbArray) {
    body->SetGravityScale(0);
    body->Halt();
  }
}

/// Keeps out of the brawl while foes can still hurt each other, picking up health packs, and then rises over the last
/// foe and drops onto it, again and again, as a player with a plan would.
void FightAsRed(Driver& drive, float seconds) {
  constexpr float kStep = 0.05f, kBout = 1.4f, kRise = 0.9f;
  for (float time = 0; time < seconds && !Controller().IsGameOver(); time += kStep) {
    if (!Controller().Player[Red]) return;
    const Vec2 head = Ninja(Red).Head->Position();
    std::vector<Vec2> foes;
    for (Seat seat : {Blue, Green, Yellow}) {
      const Ref<SeatPlayer>& foe = Controller().Player[seat];
      if (foe && foe->Self().IsActive()) foes.push_back(foe->Self().Position());
    }
    if (foes.empty()) return;
    // Each bout of 1.4 s spends 0.9 s aiming 1.8 above the foe and 0.5 s aiming 0.6 below it. At
    // time 2.0 the bout is 0.6 s old and Red rises; at 2.5 it is 1.1 s old and Red drops.
    Vec2 aim = foes.front() + Vec2(0, std::fmod(time, kBout) < kRise ? 1.8f : -0.6f);
    if (foes.size() > 1) {
      Vec2 crowd(0);
      for (Vec2 foe : foes) crowd += foe / static_cast<float>(foes.size());
      // Goes to the side away from the average position of the foes: at x of 2, 4 and -3 the
      // average is 1, so Red heads for -6. A health pack, if there is one, takes precedence.
      aim = {crowd.x > 0 ? -6.f : 6.f, 2.2f};
      if (const Object* pack = Scene::Current().Find("HealthPack")) aim = pack->Position();
    }
    drive.Stick(Red, Normalized(aim - head));
    drive.Wait(kStep);
  }
}

TEST(Ninja, ShurikensAndBladesHurtByPartOnceAGuardAndNeverTheirOwner) {
  Driver drive;
  StartRound(drive, "Ninja", {.humans = 2, .bots = false});
  Float(Red);
  const Object& head = *Ninja(Red).Head;
  Throw(Blue, head);
  drive.Wait(0.1f);
  EXPECT_EQ(Ninja(Red).Health, 80) << "a shuriken on the head";
  Throw(Blue, head);
  drive.Wait(0.1f);
  EXPECT_EQ(Ninja(Red).Health, 80) << "within the guard";
  // Lets the guard expire, as otherwise Red's own shuriken would do nothing for the wrong reason.
  drive.Wait(0.5f);
  Throw(Red, head);
  drive.Wait(0.1f);
  EXPECT_EQ(Ninja(Red).Health, 80) << "its own shuriken";

  // A head hit took 20 and a shin takes 15, hence 80 to 65.
  Throw(Blue, head.Parent()->At("FrontLeg/Lower"));
  drive.Wait(0.1f);
  EXPECT_EQ(Ninja(Red).Health, 65) << "a shuriken on a shin";
}

TEST(Ninja, OnlyHeadsAndBodiesAreHurtInSpace) {
  Driver drive;
  StartRound(drive, "Ninja2", {.humans = 2, .bots = false});
  Float(Red);
  // The same hit on a shin costs 15 in the other scene. Here it must cost nothing, and must not
  // start a guard that would shield the body from the next throw.
  Throw(Blue, Ninja(Red).Self().At("FrontLeg/Lower"));
  drive.Wait(0.1f);
  EXPECT_EQ(Ninja(Red).Health, 100);
  Throw(Blue, Ninja(Red).Self());
  drive.Wait(0.1f);
  EXPECT_EQ(Ninja(Red).Health, 80);
}

TEST(Ninja, WhatStaysPressedOnAFoeKeepsHurtingItOnceAGuard) {
  // Blue leans on Red, who is pinned in the air: locked together, they touch nothing new.
  Driver drive;
  StartRound(drive, "Ninja2", {.humans = 2, .bots = false});
  Float(Red);
  Float(Blue);
  // Without this Red would be pushed away, and Blue's weight would not stay on it.
  Ninja(Red).Self().Require<Body>().SetFreezePosition(true);
  // Steers anew every 0.05 s from Blue's head towards Red's body, so that the pressure keeps up
  // even as Blue swings round.
  const auto lean = [&](float seconds) {
    for (float time = 0; time < seconds; time += 0.05f) {
      drive.Stick(Blue, Normalized(Ninja(Red).Self().Position() - Ninja(Blue).Head->Position()));
      drive.Wait(0.05f);
    }
  };
  lean(4);
  // Noted after four seconds, by which time the two have met, so that blows on the way in do not
  // count towards the 20 that steady contact must cost.
  const float leaning = Ninja(Blue).Health;
  lean(4);
  EXPECT_LE(Ninja(Blue).Health, leaning - 20) << "Red's blade rests on Blue";
}

TEST(Ninja, ItemsHealWithoutCapAndThrowAFanAndComeBackOnTheirPoints) {
  Driver drive;
  StartRound(drive, "Ninja", {.humans = 2, .bots = false});
  // Where no item appears.
  Float(Red);
  Ninja(Red).Self().Require<Body>().Teleport({-7, 0.3f});
  Float(Blue);
  Ninja(Blue).Self().Require<Body>().Teleport({7, 0.3f});
  ASSERT_TRUE(drive.Until("ShurikenScroll", 1));
  Scene::Current().Find("ShurikenScroll")->SetPosition(Ninja(Blue).Self().Position());
  drive.Wait(0.05f);
  // One scroll throws a fan of eight and is used up.
  EXPECT_EQ(Scene::Current().FindAllWithTag("Hazard").size(), 8u);
  EXPECT_FALSE(IsShown("ShurikenScroll"));

  drive.Wait(31);
  std::vector<Ref<Object>> packs = Scene::Current().FindAllWithTag("Item");
  // The tag is shared by other items, so the list is cut down to health packs by name.
  std::erase_if(packs, [](const Ref<Object>& item) { return item->Name() != "HealthPack"; });
  ASSERT_THAT(packs.size(), testing::AllOf(testing::Ge(8u), testing::Le(9u))) << "eight at once, and one in a wave";
  Ninja(Red).Health = 90;
  packs.front()->SetPosition(Ninja(Red).Self().Position());
  drive.Wait(0.1f);
  // A pack adds 15, so 90 becomes 105. A cap at full health would have stopped it at 100.
  EXPECT_EQ(Ninja(Red).Health, 105);
  EXPECT_FALSE(packs.front());
  drive.Wait(12);
  EXPECT_FALSE(packs.back()) << "packs go after a while";
}

TEST(Ninja, PlacesArePaidByHowLongEachLastedInEverySeating) {
  // Points are listed as Red, Blue, Green, Yellow. With four seats, Green goes first for 0, then
  // Red for 1 and Blue for 2, and Yellow stays for 3. With two seats, Red goes out for 0 and Blue
  // gets 3.
  const struct {
    Match match;
    Points points;  // when Green, then Red, then Blue or Yellow go down
  } cases[] = {{{1, true}, {1, 2, 0, 3}}, {{2, true}, {1, 2, 0, 3}},  {{2, false}, {0, 3, 0, 0}},
               {{3, true}, {1, 2, 0, 3}}, {{3, false}, {2, 3, 0, 0}}, {{4, true}, {1, 2, 0, 3}}};
  for (MatchMode mode : {MatchMode::Quick, MatchMode::Tournament, MatchMode::Board, MatchMode::Versus}) {
    for (const auto& [match, points] : cases) {
      Driver drive;
      StartRound(drive, "Ninja", {match.humans, match.bots, mode});
      for (Seat seat : {Green, Red, Blue}) {
        if (!Controller().Player[seat] || !Controller().Player[seat]->Self().IsActive()) continue;
        // Leaves the last seat standing. With three humans Green and Red go down and Blue wins;
        // with four seats all three listed here fall and Yellow wins.
        if (Controller().Players().size() == 1) break;
        Ninja(seat).AddDamage(200);
        // Puts the knockouts in separate steps; together they would be a tie.
        drive.Wait(0.1f);
      }
      ASSERT_TRUE(Controller().IsGameOver()) << match.humans;
      // Quick rounds pay no points, whatever the order.
      EXPECT_EQ(RoundPoints(), mode == MatchMode::Quick ? Points{} : points) << match.humans << " " << match.bots;
    }
  }
}

TEST(Ninja, TwoOutInOneStepTieAndNothingCountsAfterTheEnd) {
  Driver drive;
  StartRound(drive, "Ninja", {.humans = 3, .bots = false, .mode = MatchMode::Tournament});
  Ninja(Blue).AddDamage(100);
  // A second deadly blow in the same step must not list Blue twice.
  Ninja(Blue).AddDamage(100);
  drive.Wait(0.1f);
  EXPECT_THAT(Controller().Names(), ElementsAre(Blue));
  Ninja(Red).AddDamage(100);
  Ninja(Green).AddDamage(100);
  drive.Wait(0.1f);
  EXPECT_TRUE(IsShown("GameOverTie"));
  EXPECT_EQ(RoundPoints(), Points{});

  StartRound(drive, "Ninja", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  Ninja(Blue).AddDamage(100);
  drive.Wait(0.1f);
  ASSERT_TRUE(Controller().IsGameOver());
  Ninja(Red).AddDamage(100);
  // Neither call may count after the end. If both did, Red would stand at 15, and if healing alone
  // did, at 115.
  Ninja(Red).AddHealth(15);
  drive.Wait(0.5f);
  EXPECT_EQ(Ninja(Red).Health, 100);
  EXPECT_EQ(RoundPoints(), (Points{3, 0, 0, 0}));
}

TEST(Ninja, ASoloWinCountsTowardsTwentyAndAnUnhurtOneUnlocksItsOwn) {
  Driver drive;
  const auto winAsRed = [&](float health) {
    StartRound(drive, "Ninja");
    Ninja(Red).Health = health;
    for (Seat bot : {Blue, Green, Yellow}) Ninja(bot).AddDamage(200);
    drive.Wait(0.1f);
    EXPECT_THAT(ShownWinners(), ElementsAre(Red));
  };
  drive.Set(Keys::kNinjaAchieveCount, 18);
  // Health of 105 is above full, yet the win does not count as unhurt, so that achievement stays
  // locked while the tally goes from 18 to 19.
  winAsRed(105);
  EXPECT_EQ(drive.Get(Keys::kNinjaAchieveCount), 19);
  EXPECT_TRUE(Achievements::IsLocked(NinjaGameController::kUnhurtAchievement));
  winAsRed(100);
  // The twentieth win unlocks the achievement and leaves the stored count at 19.
  EXPECT_EQ(drive.Get(Keys::kNinjaAchieveCount), 19) << "not stored at the unlocking win";
  EXPECT_FALSE(Achievements::IsLocked(NinjaGameController::kWinsAchievement));
  EXPECT_FALSE(Achievements::IsLocked(NinjaGameController::kUnhurtAchievement));
}

/// Cargo in the station's sky meets a ship's hold: it bursts, and a rocket leaves the ship. Nothing else is caught.
TEST(Ninja, AShipsHoldTurnsCargoIntoARocketAndASpark) {
  Driver drive;
  LoadRound(drive, "Ninja2");
  Object& ship = Scene::Current().Add("Ship", {0, 3});
  ship.SetLayer(NinjaLayers::kSky).With<Body>(BodySettings{.type = BodyType::Kinematic}).CircleTrigger(0.5f);
  ChildScript& hold = ship.Add<ChildScript>();
  // The prefabs are replaced by builders that just name the object, so the test can find what the
  // ship spawns.
  hold.RocketPrefabPrefab = [](Object& rocket) { rocket.SetName("TestRocket"); };
  hold.SparkPrefab = [](Object& spark) { spark.SetName("TestSpark"); };
  const auto drift = [](std::string_view tag, Vec2 at) -> Object& {
    Object& box = Scene::Current().Add("Drifting", at).SetTag(tag).SetLayer(NinjaLayers::kSky);
    box.With<Body>(BodySettings{.gravityScale = 0}).BoxTrigger(Vec2(0.4f));
    return box;
  };
  // Lies 0.2 from the ship's centre, inside the hold's radius of 0.5, so only its tag can keep it
  // from being caught.
  const Ref<Object> stone = drift("Untagged", {0.2f, 3});
  drive.Wait(0.1f);
  EXPECT_FALSE(drive.Until("TestRocket|TestSpark", 0));
  EXPECT_TRUE(stone);

  const Ref<Object> box = drift(NinjaTags::kBox, {1.5f, 3.2f});
  drive.Wait(0.1f);
  EXPECT_FALSE(drive.Until("TestRocket", 0)) << "not yet in the hold";
  // Now about 0.32 from the centre and inside the hold, where before it was more than 1.5 away.
  box->SetPosition({0.3f, 3.1f});
  drive.Wait(0.1f);
  EXPECT_FALSE(box);
  const Object* rocket = Scene::Current().Find("TestRocket");
  const Object* spark = Scene::Current().Find("TestSpark");
  ASSERT_TRUE(rocket && spark);
  // The rocket starts at the ship's own position, while the spark appears where the box burst,
  // near x 0.3.
  EXPECT_EQ(rocket->Position(), Vec2(0, 3));
  EXPECT_NEAR(spark->Position().x, 0.3f, 0.05f);
}

TEST(Ninja, NobodyIsHurtByLandingAtTheStart) {
  for (const char* scene : {"Ninja", "Ninja2"}) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      Driver drive({.seed = seed});
      StartRound(drive, scene, {.humans = 4, .bots = false});
      // A scroll picked up on landing throws a fan, which is play; only the landing counts here.
      for (float time = 0; time < 2; time += 0.05f) {
        // Switches every item off again at each step, using the search as a loop by returning
        // false.
        Scene::Current().FindIf([](Object& object) {
          if (object.Get<NinjaGameItemScript>()) object.SetActive(false);
          return false;
        });
        drive.Wait(0.05f);
      }
      for (Seat seat : kSeats)
        EXPECT_EQ(Ninja(seat).Health, NinjaScript::kFullHealth) << NameOf(seat) << " in " << scene;
    }
  }
}

TEST(Ninja, AHumanWhoFightsCanWinAndEveryBotWinsSometimes) {
  int humanWins = 0;
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "Ninja");
    FightAsRed(drive, 120);
    // Lets go of Red's controls, which the fight leaves pushed when it runs out of time or Red
    // goes down.
    drive.Release(Red);
    humanWins += drive.Until("GameOverPanel", 120) && ShownWinners() == std::vector{Red};
  }
  EXPECT_GT(humanWins, 0);

  for (const char* scene : {"Ninja", "Ninja2"}) {
    PerSeat<int> wins{};
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      Driver drive({.seed = seed});
      LoadRound(drive, scene);
      ASSERT_TRUE(drive.Until("GameOverPanel|EndGameCanvas", 120)) << scene << " with seed " << seed;
      ASSERT_TRUE(drive.Until("GameOverPanel", 120)) << scene << " with seed " << seed;
      for (Seat winner : ShownWinners()) ++wins[winner];
    }
    for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot) << " in " << scene;
  }
}

TEST(Ninja, BotsComeForAPersonWhoHangsBackBeforeTheyWearEachOtherDown) {
  // Red waits in a top corner, far from the bots. Left alone there it would outlast them all.
  constexpr int kSeeds = 12;
  int soughtOut = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "Ninja");
    Float(Red);
    Ninja(Red).Self().Require<Body>().Teleport({-6.4f, 2});
    Ninja(Red).Self().Require<Body>().SetFreezePosition(true);
    drive.Wait(1);
    // Restored after Red has been moved to its corner, so that damage taken before then does not
    // pass for a bot's visit.
    Ninja(Red).Health = NinjaScript::kFullHealth;
    for (float time = 0; time < 20 && Ninja(Red).Health == NinjaScript::kFullHealth; time += 0.1f) drive.Wait(0.1f);
    // A round counts only if Red was hurt within 20 s while all the seats were still in. If a bot
    // was already out, the bots had fought each other first.
    soughtOut += Ninja(Red).Health < NinjaScript::kFullHealth && Controller().Players().size() == kSeatCount;
  }
  EXPECT_GE(soughtOut, 8) << "of " << kSeeds << " rounds, Red was hurt before any bot was out";
}

}  // namespace
}  // namespace tumbrelin
