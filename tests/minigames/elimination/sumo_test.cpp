/*
 * Plays rounds of the two sumo scenes through a Driver, which presses buttons and lets game time
 * pass, then reads positions, speeds and saved counters back from the round. The first tests place
 * wrestlers or a hazard by hand to pin down one rule each. The later ones run twenty seeds a
 * scene, to see that the bots win in a fair time and to compare an idle Red with one steered by
 * PushAtTheOthers.
 */
#include <gmock/gmock.h>

#include "minigames/elimination/sumo/sumo_player.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

Object& Wrestler(Seat seat) { return PlayerOf(seat).Self(); }

TEST(Sumo, AWrestlerSpinsUntilItsButtonIsHeldDuringPlay) {
  Driver drive;
  LoadRound(drive, "Sumo", {.humans = 2, .bots = false});
  const Vec2 start = Wrestler(Red).Position();
  drive.Hold(Red);
  drive.Wait(1.5f);
  EXPECT_EQ(Wrestler(Red).Position(), start) << "pressed during the countdown";

  // The button has been down since the countdown, so it is let go and pressed anew to give a press
  // that falls within play.
  drive.Release(Red);
  drive.Hold(Red);
  drive.Wait(0.05f);
  const Vec2 heading = PlayerOf(Red).Heading();
  drive.Wait(0.3f);
  // Only the part of the way that lies along the heading counts. A cosine above 0.999 allows under
  // 3 degrees of turn during the charge; one below 0.9 after the release needs more than 25.
  EXPECT_GT(Dot(Wrestler(Red).Position() - start, heading), 0.3f);
  EXPECT_GT(Dot(PlayerOf(Red).Heading(), heading), 0.999f);

  drive.Release(Red);
  drive.Wait(0.3f);
  EXPECT_LT(Dot(PlayerOf(Red).Heading(), heading), 0.9f);
}

TEST(Sumo, OnlyTheFasterOfTwoShovesAndOnlyWithSomeSpeed) {
  // Sets the two 0.96 units apart, running at each other, and returns Blue's speed to the right.
  // Blue's own speed is passed as a positive number and turned round here, so (3, 3) is a meeting
  // of equals.
  const auto speedAfter = [](float red, float blue) {
    Driver drive;
    StartRound(drive, "Sumo", {.humans = 2, .bots = false});
    for (Seat seat : {Red, Blue}) PlayerOf<SumoPlayer>(seat).force = 200;
    Wrestler(Red).SetPosition({-0.48f, 0}).Require<Body>().SetVelocity({red, 0});
    Wrestler(Blue).SetPosition({0.48f, 0}).Require<Body>().SetVelocity({-blue, 0});
    drive.Wait(0.12f);
    return Wrestler(Blue).Require<Body>().Velocity().x;
  };
  EXPECT_LT(speedAfter(1.9f, 0), 1.9f);
  EXPECT_GT(speedAfter(2.6f, 0), 2.6f);
  EXPECT_LT(speedAfter(3, 3), 2);
}

TEST(Sumo, AHazardThrowsAWrestlerBackAndBreaks) {
  Driver drive;
  StartRound(drive, "Sumo2", {.humans = 2, .bots = false});
  ASSERT_TRUE(drive.Until("Hazard", 5));
  const Ref<Object> hazard = Scene::Current().FindWithTag("Hazard");
  hazard->SetPosition(Wrestler(Red).Position() + Vec2(0.95f, 0));
  drive.Wait(0.15f);
  EXPECT_FALSE(hazard);
  EXPECT_LT(Wrestler(Red).Require<Body>().Velocity().x, -2.5f);
}

TEST(Sumo, ASoloHumansFallCountsByKindAndOnlyEarly) {
  Driver drive;
  // One Driver serves all the falls and the saved values carry over from one to the next, so the
  // order of the calls below matters.
  const auto fall = [&](std::string_view scene, float after) {
    LoadRound(drive, scene);
    for (Seat bot : {Blue, Green, Yellow}) PlayerOf(bot).SetEnabled(false);
    drive.Wait(after);
    Wrestler(Red).SetPosition({0, 4.5f});
    drive.Wait(0.3f);
    EXPECT_FALSE(IsShown("PlayerRed"));
  };
  fall("Sumo", 6);
  EXPECT_FALSE(Prefs::IsSet(Keys::kIsWater));
  fall("Sumo2", 2);
  EXPECT_FALSE(Prefs::IsSet(Keys::kIsWater));
  EXPECT_TRUE(Prefs::IsSet(Keys::kOxideCount));
  fall("Sumo", 2);
  fall("Sumo", 2);
  EXPECT_EQ(drive.Get(Keys::kNoobAchieve), 2);
}

TEST(Sumo, BotsPushEachOtherOffAndEachWinsSometimesInAFewDozenSeconds) {
  constexpr float kShortest = 15, kLongest = 60;  // seconds, for the middle one of the rounds
  for (const char* scene : {"Sumo", "Sumo2"}) {
    PerSeat<int> wins{};
    std::vector<float> lengths;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      Driver drive({.seed = seed});
      LoadRound(drive, scene);
      ASSERT_TRUE(drive.Until("GameOverPanel", 150)) << scene << " with seed " << seed;
      for (Seat winner : ShownWinners()) ++wins[winner];
      lengths.push_back(Time::SinceSceneStart());
    }
    for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot) << " in " << scene;
    // Only the middle element has to be in its place: of 20 lengths that is index 10.
    std::ranges::nth_element(lengths, lengths.begin() + lengths.size() / 2);
    EXPECT_THAT(lengths[lengths.size() / 2], testing::AllOf(testing::Ge(kShortest), testing::Le(kLongest))) << scene;
  }
}

/// Red as a player who charges only at a wrestler it faces, and never while it faces the water from near the rim.
void PushAtTheOthers(Driver& drive) {
  // 0.985 means within about 10 degrees. While the button is held the limit drops to 0.935, about
  // 21 degrees, so that a slight drift does not make Red let go and press again at every look.
  constexpr float kAim = 0.985f, kRim = 2.6f;  // cosine, units from the middle
  bool holding = false;
  while (!RoundController::Current().IsGameOver() && Time::SinceSceneStart() < 150) {
    drive.Wait(0.04f);
    const auto& players = RoundController::Current().Player;
    // With Red out the round still runs on to its end, so that the caller can read its winners;
    // the wait at the top of the loop keeps time moving.
    if (!players[Red]) continue;
    const Vec2 at = Wrestler(Red).Position(), heading = PlayerOf(Red).Heading();
    bool aims = false;
    for (Seat bot : {Blue, Green, Yellow}) {
      if (!players[bot]) continue;
      aims |= Dot(Normalized(players[bot]->Self().Position() - at), heading) > (holding ? kAim - 0.05f : kAim);
    }
    if (Length(at) > kRim && Dot(at, heading) > 0) aims = false;
    if (aims != holding) aims ? drive.Hold(Red) : drive.Release(Red);
    holding = aims;
  }
}

TEST(Sumo, AStillHumanRarelyOutlastsTheBotsAndOneWhoPushesSometimesDoes) {
  for (const char* scene : {"Sumo", "Sumo2"}) {
    int idleWins = 0, pusherWins = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      {
        Driver drive({.seed = seed});
        LoadRound(drive, scene);
        ASSERT_TRUE(drive.Until("GameOverPanel", 150)) << scene << " with seed " << seed;
        idleWins += std::ranges::count(ShownWinners(), Red);
      }
      Driver drive({.seed = seed});
      StartRound(drive, scene);
      PushAtTheOthers(drive);
      pusherWins += std::ranges::count(ShownWinners(), Red);
    }
    EXPECT_LE(idleWins, 3) << scene;
    EXPECT_GT(pusherWins, 0) << scene;
  }
}

}  // namespace
}  // namespace tumbrelin
