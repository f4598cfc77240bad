/*
 * Checks the ArenaGame round, in which a board rolls for wanted seats and sends police cars after
 * them, and a car that is caught leaves the round. Most tests load a round, let the first roll
 * finish, take the board and the police cars out of play with UntilFirstDispatch, and then stage
 * one situation with Send. What happens is read back from the controller's list of names, the
 * board's count of police cars and whether each police car is still active. Nothing is decided
 * until the driver waits, so cars placed before one Wait act in the same step.
 */
#include <gmock/gmock.h>

#include "core/session/keys.h"
#include "engine/input/input_feed.h"
#include "minigames/elimination/arena/arena_game_controller.h"
#include "minigames/elimination/arena/arena_game_police.h"
#include "minigames/elimination/arena/wanter_frames_script.h"
#include "minigames/kit/arena.h"
#include "minigames/racing/race/race_car.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;

ArenaGameController& Controller() { return RoundController::Current<ArenaGameController>(); }
WanterFramesScript& Board() { return *Controller().WantedScript; }
ArenaGamePolice& Police(int index) { return *Board().PoliceScript[index]; }
RaceCar& Car(Seat seat) { return PlayerOf<RaceCar>(seat); }
Vec2 PlaceOf(Seat seat) { return Car(seat).Self().Position(); }

/// Waits for the first roll's result, and then takes both police cars in hand: off, and no longer driving.
void UntilFirstDispatch(Driver& drive) {
  // Waits for either police car, since the roll decides which of them appears first.
  ASSERT_TRUE(drive.Until("Police1|Police2", 5));
  Board().TurnOff();
  for (const Ref<Object>& police : Board().Police) police->SetActive(false);
}

/// Puts a police car at a place, switched on, after a car.
void Send(int index, Vec2 place, Seat target) {
  // The target and the place are set while the car is still off, and it is switched on last, so it
  // never acts from its old place or on its old target. The board's policeCount is left alone; a
  // test that checks the count sets it first.
  ArenaGamePolice& police = Police(index);
  police.Target = Car(target).Self();
  police.SetTarget();
  police.Agent->Teleport(place);
  police.Self().SetActive(true);
}

TEST(Arena, TwoPoliceCarsOnOneSeatInOneStepCatchItOnceAndOnlyOneIsSpent) {
  Driver drive;
  LoadRound(drive, "ArenaGame", {.mode = MatchMode::Tournament});
  UntilFirstDispatch(drive);
  Board().policeCount = 2;
  const Vec2 red = PlaceOf(Red);
  // One police car on each side of Red, both 0.3 units away, so that both touch it in the same
  // step.
  Send(0, red + Vec2(-0.3f, 0), Red);
  Send(1, red + Vec2(0.3f, 0), Red);
  drive.Wait(0.1f);

  EXPECT_THAT(Controller().Names(), ElementsAre(Red));
  EXPECT_EQ(drive.Get(Keys::kPoliceAchiv), 1);
  EXPECT_EQ(Board().policeCount, 1);
  // The sum of two flags: 0 would mean that both were spent on one catch, 2 that neither was.
  // Which of the two makes the catch is left open.
  EXPECT_EQ(Police(0).Self().IsActive() + Police(1).Self().IsActive(), 1) << "the other drives on";
  EXPECT_EQ(std::ranges::count(Board().LeftStickman, "PlayerRed", [](const Ref<Object>& p) { return p->Name(); }), 0);
  EXPECT_FALSE(Controller().Player[Red]);
}

TEST(Arena, ACatchOfAnotherWantedSeatSendsThePoliceCarLeftWithoutOneAfterTheOther) {
  struct Case {
    Seat caught;
    Seat thenChased;  // by police car 1, which was after Green
  };
  // With Green caught, police car 1 has lost its target and must turn to Blue, whose own pursuer
  // was spent on the catch. With Yellow caught, Green is still there, so police car 1 stays after
  // it.
  for (const Case& test : {Case{Green, Blue}, Case{Yellow, Green}}) {
    Driver drive;
    LoadRound(drive, "ArenaGame");
    UntilFirstDispatch(drive);
    Board().LeftTargetName = "PlayerBlue";
    Board().RightTargetName = "PlayerGreen";
    Board().policeCount = 2;
    // Without reach this car cannot make a catch of its own, which would change the list of names
    // checked below.
    Police(1).GrabReach = 0;
    Send(1, {7.05f, -0.4f}, Green);
    // Sent after Blue but set down on another seat: a police car catches whomever it touches, not
    // just its target.
    Send(0, PlaceOf(test.caught), Blue);
    drive.Wait(0.1f);
    EXPECT_THAT(Controller().Names(), ElementsAre(test.caught));
    EXPECT_FALSE(Police(0).Self().IsActive());
    ASSERT_TRUE(Police(1).Target);
    EXPECT_EQ(Police(1).Target->Name(), ObjectNameOf(test.thenChased)) << NameOf(test.caught) << " caught";
  }
}

TEST(Arena, APoliceCarThatDrivesIntoTheDrumsBlowsUpAndTheBoardRollsAgain) {
  Driver drive;
  LoadRound(drive, "ArenaGame");
  UntilFirstDispatch(drive);
  // This is the only police car counted, so its loss leaves none on the road and the board has to
  // roll again.
  Board().policeCount = 1;
  const Vec2 drums = Scene::Current().FindWithTag("Plane")->Position();
  Send(0, drums + Vec2(0.5f, 0), Red);
  drive.Wait(0.1f);
  EXPECT_FALSE(Police(0).Self().IsActive());
  EXPECT_TRUE(Controller().Names().empty());
  EXPECT_TRUE(Board().Source->IsPlaying()) << "the roll";
  EXPECT_TRUE(drive.Until("Police1|Police2", 1.2f)) << "and its dispatch";
}

TEST(Arena, OnceTheRoundIsOverNobodyIsCaughtAndNothingDrives) {
  Driver drive;
  LoadRound(drive, "ArenaGame", {.mode = MatchMode::Tournament});
  UntilFirstDispatch(drive);
  Board().policeCount = 2;
  Send(0, PlaceOf(Red), Red);
  drive.Wait(0.1f);
  Send(1, {7.05f, -0.4f}, Blue);
  Controller().EndGameRound();
  ASSERT_TRUE(Controller().IsGameOver());

  // Set on top of Blue by hand, after the end of the round. During play this contact would be a
  // catch, as it was for Red above.
  Police(0).Agent->Teleport(PlaceOf(Blue));
  Police(0).Self().SetActive(true);
  // The cars brake to a stop, and stand.
  drive.Wait(0.6f);
  PerSeat<Vec2> before{};
  for (Seat bot : {Blue, Green, Yellow}) before[bot] = PlaceOf(bot);
  const Vec2 police = Police(1).Self().Position();
  drive.Wait(3);
  for (Seat bot : {Blue, Green, Yellow}) {
    ASSERT_TRUE(Controller().Player[bot]) << NameOf(bot) << " caught after game over";
    EXPECT_LT(Distance(PlaceOf(bot), before[bot]), 0.01f) << NameOf(bot);
  }
  EXPECT_LT(Distance(Police(1).Self().Position(), police), 0.05f);
  // Only Red was caught, yet the list holds all four seats, because the end of the round adds
  // those still driving.
  EXPECT_EQ(Controller().Names().size(), 4u);
  EXPECT_EQ(Board().policeCount, 1) << "the car on Blue is not spent";
}

TEST(Arena, AKeyAloneDrivesTheCarAndTheFenceHoldsIt) {
  Driver drive;
  LoadRound(drive, "ArenaGame", {.humans = 2, .bots = false});
  UntilFirstDispatch(drive);
  const Vec2 start = PlaceOf(Red);
  InputFeed::KeyDown(KeyCode::W);
  drive.Wait(0.5f);
  // One key must lean the stick on both axes, because a car does not drive on one axis alone.
  const Vec2 tilt = Car(Red).StickTilt();
  EXPECT_NE(tilt.x, 0);
  EXPECT_NE(tilt.y, 0);
  drive.Wait(3.5f);
  InputFeed::KeyUp(KeyCode::W);
  EXPECT_GT(Distance(PlaceOf(Red), start), 1);
  // The field widened by 0.05 units on every side, so that a car pressed against the fence does
  // not fail on a tiny overlap.
  const Bounds field{kWalkingField.min - 0.05f, kWalkingField.max + 0.05f};
  EXPECT_TRUE(field.Contains(PlaceOf(Red))) << PlaceOf(Red).x << ", " << PlaceOf(Red).y;
}

TEST(Arena, BotsDriveRoundStandingPoliceAndEachOtherAndStayInTheArena) {
  constexpr float kSample = 0.1f, kSeconds = 30;  // seconds
  const Bounds field{kWalkingField.min - 0.05f, kWalkingField.max + 0.05f};
  for (std::uint64_t seed : {1, 2, 3}) {
    Driver drive({.seed = seed});
    LoadRound(drive, "ArenaGame");
    UntilFirstDispatch(drive);
    // Two police cars that stand in the way, round which the bots must drive, and that catch whoever touches them.
    Send(0, {-1.6f, -0.4f}, Blue);
    Send(1, {5.6f, 0.6f}, Blue);
    Board().TurnOff();
    int crowded = 0, samples = 0;
    for (float time = 0; time < kSeconds; time += kSample, ++samples) {
      drive.Wait(kSample);
      const std::vector<Seat> bots{Blue, Green, Yellow};
      for (Seat bot : bots) {
        ASSERT_TRUE(Controller().Player[bot]) << NameOf(bot) << " was caught, seed " << seed;
        EXPECT_TRUE(field.Contains(PlaceOf(bot))) << NameOf(bot) << ", seed " << seed;
        // Taking only the pairs with other > bot counts each of the three pairs once per sample.
        for (Seat other : bots) crowded += other > bot && Distance(PlaceOf(bot), PlaceOf(other)) < 0.8f;
      }
    }
    // About 300 samples make a limit of 15: bots may brush past each other now and then, but not
    // drive in a bunch.
    EXPECT_LT(crowded, samples / 20) << "seed " << seed;
  }
}

/// Red makes off from the nearest police car, turning along the fence rather than into it, and otherwise circles the
/// middle of the arena.
void DodgeAsRed(Driver& drive, float seconds) {
  constexpr float kStep = 0.1f;  // seconds
  const Vec2 centre = kWalkingField.Centre();
  while (Time::SinceSceneStart() < seconds && !Controller().IsGameOver()) {
    // Checked before PlaceOf, which needs a car that is still in the round.
    if (!Controller().Player[Red]) return;
    const Vec2 at = PlaceOf(Red);
    std::optional<Vec2> police;
    for (const Ref<Object>& car : Board().Police) {
      if (car->IsActive() && (!police || Distance(at, car->Position()) < Distance(at, *police)))
        police = car->Position();
    }
    // The way round the middle: the line from the centre to the car, turned by 90 degrees. It is
    // the whole wish while no police car is within 4 units.
    const Vec2 round = Rotated(Normalized(at - centre), 90);
    Vec2 wish = round;
    if (police && Distance(at, *police) < 4) {
      const Vec2 away = Normalized(at - *police);
      // Along the fence, on the side away from the police car.
      wish = away + round * (Dot(round, away) >= 0 ? 0.8f : -0.8f);
    }
    const Vec2 half = kWalkingField.Size() / 2.f;
    const Vec2 edge = (at - centre) / half;
    // `edge` is the place as a share of the half field, so 1 on an axis is the fence. The pull
    // back starts at a length of 0.6 and grows: at (0.9, 0) it takes 0.9 * 0.3 * 4 = 1.08 off the
    // wish, enough to outweigh a unit vector towards the fence.
    wish -= edge * std::max(0.f, Length(edge) - 0.6f) * 4.f;
    Vec2 tilt = Normalized(wish);
    // The car drives only while both axes lean.
    for (int axis = 0; axis < 2; ++axis) {
      // A tilt of (1, 0) becomes (1, 0.15). A zero counts as positive, so an axis is never left
      // without lean.
      if (std::abs(tilt[axis]) < 0.15f) tilt[axis] = tilt[axis] < 0 ? -0.15f : 0.15f;
    }
    drive.Stick(Red, tilt);
    drive.Wait(kStep);
  }
}

TEST(Arena, BotsWinInTurnAndAHumanWhoDodgesThePoliceOutlastsThemSometimes) {
  constexpr float kLongest = 240;  // seconds
  // The same limit bounds the dodging and the round, so Red does not stop steering before the time
  // is up.
  ExpectFairRounds("ArenaGame", kLongest, [&](Driver& drive, std::uint64_t) { DodgeAsRed(drive, kLongest); });
}

}  // namespace
}  // namespace tumbrelin
