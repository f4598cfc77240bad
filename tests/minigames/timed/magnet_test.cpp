/*
 * Plays MagnetGame rounds to follow pieces from the field to a magnet, into a goal and back to
 * their pool. A piece entering a goal scores and leaves BallsCount at once, but its object stays
 * active until it has sunk, so the count and Pieces() differ for a while. Tests place pieces with
 * PieceAt, after StartRound has filled the field, and steer through the Driver or move objects
 * directly. The final test runs whole rounds and watches each piece frame by frame.
 */
#include <gmock/gmock.h>

#include <map>

#include "minigames/timed/magnet/magnet_ball.h"
#include "minigames/timed/magnet/magnet_game_controller.h"
#include "minigames/timed/magnet/magnet_goal.h"
#include "minigames/timed/magnet/magnet_player.h"
#include "minigames/timed/magnet/magnete_sence.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

MagnetGameController& Game() { return RoundController::Current<MagnetGameController>(); }
MagnetPlayer& Robot(Seat seat) { return PlayerOf<MagnetPlayer>(seat); }
// Gives the mouth, where pieces score, rather than the goal's root, which also holds the gate and
// the lamp.
Object& GoalOf(Seat seat) { return Scene::Current().Find("Goal" + NameOf(seat))->At("Mouth"); }

/// The pieces out on the field, free, held or sinking into a goal.
std::vector<MagnetBall*> Pieces() {
  std::vector<MagnetBall*> pieces;
  for (Object* root : Scene::Current().Roots()) {
    for (MagnetBall* piece : root->GetAllInChildren<MagnetBall>()) {
      // Inactive pieces are waiting in the pool and do not count as out.
      if (piece->Self().IsActive()) pieces.push_back(piece);
    }
  }
  return pieces;
}

/// A free piece of a kind, taken off wherever it lay and put down at `place`.
MagnetBall& PieceAt(Vec2 place, bool gold = false, bool bomb = false) {
  for (MagnetBall* piece : Pieces()) {
    // Held pieces and those already in a goal are passed over, since moving one would upset a
    // catch or a score under way.
    if (piece->IsGold == gold && piece->IsBomb == bomb && !piece->IsParent && !piece->Goal) {
      piece->Self().Require<Body>().Teleport(place);
      return *piece;
    }
  }
  // None of that kind lies out: the spawner's next one would be one.
  const std::string_view pool = bomb ? "MagnetBomb" : gold ? "MagnetBall2" : "MagnetBall1";
  // Taking a piece straight from the pool bypasses the game's own count. Without this the count
  // would run one low once the piece goes into a goal.
  ++Game().BallsCount;
  return ObjectPoller::Instance().SpawnFromPool(pool, place)->Require<MagnetBall>();
}

TEST(Magnet, AHumansMagnetCatchesOnlyAfterSteeringAndDropsItsPieceOnLettingGo) {
  Driver drive;
  StartRound(drive, "MagnetGame", {.humans = 2, .bots = false});
  ASSERT_EQ(Game().BallsCount, MagnetGameController::kFirstPieces);
  MagnetPlayer& red = Robot(Red);
  // Between the points where the pieces first lie.
  red.Self().Require<Body>().Teleport({-2, 0.55f});
  drive.Stick(Red, {0.99f, 0.05f});
  drive.Wait(0.3f);
  MagnetBall& ball = PieceAt(red.MagnetArea->Position());
  drive.Wait(Time::kFrame);
  EXPECT_FALSE(ball.IsParent) << "caught before the magnet worked";
  // Moved well away, so that the magnet cannot catch it at an unknown moment when it begins to
  // work.
  ball.Self().Require<Body>().Teleport({0, 3});

  // Steering has now lasted about 0.6 s. The magnet did not catch at 0.3 s but must do so from
  // here on.
  drive.Wait(0.3f);
  ball.Self().Require<Body>().Teleport(red.MagnetArea->Position());
  drive.Wait(0.1f);
  ASSERT_TRUE(ball.IsParent);
  EXPECT_TRUE(red.IsHaveBall);
  // Name and layer change with the catch, to MagnetRed on 12, and letting go must restore Ball on
  // 8.
  EXPECT_EQ(ball.Self().Name(), "MagnetRed");
  EXPECT_EQ(ball.Self().Layer(), 12);
  // It follows the magnet.
  drive.Wait(0.5f);
  EXPECT_LT(Distance(ball.Self().Position(), red.MagnetArea->Position()), 0.2f);

  drive.Release(Red);
  drive.Wait(0.1f);
  EXPECT_FALSE(ball.IsParent);
  EXPECT_EQ(ball.Self().Name(), "Ball");
  EXPECT_EQ(ball.Self().Layer(), 8);
  EXPECT_FALSE(red.IsHaveBall);
  // The magnet's own list is checked as well as the robot's flag, since both have to forget the
  // piece.
  EXPECT_TRUE(red.MagnetArea->Require<MagneteSence>().Pucks.empty());
}

TEST(Magnet, APieceStaysHeldWhenItsRobotTurnsStraightBackTowardsItsGoal) {
  Driver drive;
  StartRound(drive, "MagnetGame", {.humans = 2, .bots = false});
  MagnetPlayer& red = Robot(Red);
  red.Self().Require<Body>().Teleport({-2, 0.55f});
  drive.Stick(Red, {0.99f, 0.05f});
  drive.Wait(0.6f);
  MagnetBall& ball = PieceAt(red.MagnetArea->Position());
  drive.Wait(0.1f);
  ASSERT_TRUE(ball.IsParent);
  // The magnet swings to the robot's other side at once, and the piece flies after it.
  drive.Stick(Red, {-0.99f, -0.05f});
  drive.Wait(0.6f);
  EXPECT_TRUE(ball.IsParent);
  EXPECT_TRUE(red.IsHaveBall);
  // A little looser than for a robot going straight on, as the piece has had to cross to the other
  // side.
  EXPECT_LT(Distance(ball.Self().Position(), red.MagnetArea->Position()), 0.3f);
}

TEST(Magnet, AMagnetHoldsOnePieceAndABotsRestsAMomentAfterLosingIt) {
  Driver drive;
  StartRound(drive, "MagnetGame");
  // With the bots switched off, Blue stays where it is put and no other bot carries pieces about.
  for (Seat seat : {Blue, Green, Yellow}) PlayerOf(seat).SetEnabled(false);
  MagnetPlayer& blue = Robot(Blue);
  blue.Self().Require<Body>().Teleport({2, 0.55f});
  blue.Self().SetRotation(0);
  drive.Wait(0.1f);
  MagnetBall& first = PieceAt(blue.MagnetArea->Position());
  // A gold one, so that PieceAt cannot hand back the plain piece it has just placed.
  MagnetBall& second = PieceAt(blue.MagnetArea->Position() + Vec2(0.05f, 0), true);
  drive.Wait(0.1f);
  // Exactly one is held, and the test accepts either. The points below are therefore taken from
  // the kind that was caught.
  EXPECT_NE(first.IsParent, second.IsParent);
  EXPECT_EQ(blue.MagnetArea->Require<MagneteSence>().Pucks.size(), 1u);

  // The held piece goes into Green's goal: Green scores, and Blue's magnet rests.
  MagnetBall& held = first.IsParent ? first : second;
  const int points = held.IsGold ? MagnetGoal::kGoldPoints : MagnetGoal::kBallPoints;
  held.Self().SetPosition(GoalOf(Green).Position());
  drive.Wait(0.1f);
  EXPECT_EQ(Game().ScoreOf(Green), points);
  EXPECT_EQ(Game().ScoreOf(Blue), 0);
  EXPECT_FALSE(blue.MagnetArea->IsActive());
  // With the 0.1 s above, this ends just after the rest is over.
  drive.Wait(MagnetPlayer::kReload);
  EXPECT_TRUE(blue.MagnetArea->IsActive());
  drive.Wait(MagnetBall::kSinkTime);
  EXPECT_FALSE(held.Self().IsActive());
  // One less than at the start only because both pieces came off the field. PieceAt would have
  // raised the count for one out of the pool.
  EXPECT_EQ(Game().BallsCount, MagnetGameController::kFirstPieces - 1);
}

TEST(Magnet, EachPieceScoresForTheGoalItGoesInto) {
  Driver drive;
  StartRound(drive, "MagnetGame", {.humans = 4});
  const struct {
    bool gold, bomb;
    Seat goal;
    int points;
  } cases[] = {{false, false, Red, 35}, {true, false, Blue, 50}, {false, true, Green, -100}, {false, true, Red, -100}};
  // Running totals, so earlier cases still count: Red has 35 after the first and 35 - 100 = -65
  // after the last. Every seat is compared each time, which also shows that no other goal was
  // paid.
  PerSeat<int> scores{};
  for (const auto& [gold, bomb, goal, points] : cases) {
    PieceAt(GoalOf(goal).Position() + Vec2(0, 0.2f), gold, bomb);
    // Read after PieceAt, which may itself raise the count.
    const int pieces = Game().BallsCount;
    drive.Wait(0.2f);
    EXPECT_EQ(Game().BallsCount, pieces - 1);
    scores[goal] += points;
    for (Seat seat : kSeats) EXPECT_EQ(Game().ScoreOf(seat), scores[seat]) << NameOf(seat);
  }
}

TEST(Magnet, AFieldOfNineOrFewerGetsABatchOfFiveToNineThreeToSevenSecondsLater) {
  Driver drive({.seed = 4});
  StartRound(drive, "MagnetGame", {.humans = 4});
  std::vector<MagnetBall*> pieces = Pieces();
  ASSERT_EQ(pieces.size(), 18u);
  // Takes 18 pieces down to 10, one more than allows a refill, and then outwaits the longest
  // refill delay.
  for (int i = 0; i < 8; ++i) {
    pieces[i]->Self().SetPosition(GoalOf(Red).Position());
    drive.Wait(Time::kFrame);
  }
  drive.Wait(MagnetGameController::kRefillWaitMost + 1);
  ASSERT_EQ(Pieces().size(), 10u) << "a refill with ten out";
  // The wait begins as the ninth goes.
  pieces[8]->Self().SetPosition(GoalOf(Red).Position());
  while (Game().BallsCount > 9) drive.Wait(Time::kFrame);
  // The count drops to nine as the piece goes in, but its object is only gone after the sinking
  // time.
  drive.Wait(MagnetBall::kSinkTime + 0.1f);
  ASSERT_EQ(Pieces().size(), 9u);
  const float wait = Game().NeedTimer;
  EXPECT_THAT(wait, testing::AllOf(testing::Ge(3), testing::Le(7)));
  // Ends 0.2 s before the refill is due, counted from the ninth piece going in, and the next wait
  // ends 0.1 s after it. For a drawn wait of 5 s, the field is checked at 4.8 s and at 5.1 s.
  drive.Wait(wait - MagnetBall::kSinkTime - 0.3f);
  EXPECT_EQ(Pieces().size(), 9u);
  drive.Wait(0.3f);
  EXPECT_THAT(Game().SpawnCount, testing::AllOf(testing::Ge(5), testing::Le(9)));
  EXPECT_EQ(Pieces().size(), 9u + Game().SpawnCount);
  EXPECT_EQ(Game().BallsCount, 9 + Game().SpawnCount);
}

TEST(Magnet, TheGoalsOfSeatsOutOfPlayAreShutAndTheirLampsDark) {
  const struct {
    Match match;
    bool switched;
    std::vector<Seat> open;
  } cases[] = {
      {{1, true}, false, {Red, Blue, Green, Yellow}},
      {{2, false}, false, {Red, Blue}},
      {{3, false}, true, {Red, Blue, Green}},
      {{3, true}, false, {Red, Blue, Green, Yellow}},
  };
  Driver drive;
  for (const auto& [match, switched, open] : cases) {
    // Set before the round starts and for every case, zero included, so that one case's side does
    // not carry over into the next.
    drive.Set(Keys::kUseRightSide, switched ? 1 : 0);
    StartRound(drive, "MagnetGame", match);
    for (Seat seat : kSeats) {
      // With bots all four goals are open, without them only those of the human seats.
      const bool isOpen = std::ranges::count(open, seat) > 0;
      Object& goal = *Scene::Current().Find("Goal" + NameOf(seat));
      EXPECT_EQ(goal.At("Gate").IsActive(), !isOpen) << NameOf(seat);
      EXPECT_EQ(goal.At("Lamp/Light").IsActive(), isOpen) << NameOf(seat);
      // A robot starts by its own goal, whichever side it plays on.
      if (isOpen) {
        EXPECT_LT(Distance(goal.Position(), Robot(seat).Self().Position()), 2.5f) << NameOf(seat);
      }
    }
  }
}

TEST(Magnet, NothingMovesOrScoresOnceTheRoundIsOver) {
  Driver drive;
  StartRound(drive, "MagnetGame", {.humans = 2, .bots = false});
  drive.Wait(48);
  // The stick stays pushed past the end, so a robot that still obeyed it would move during the
  // final second.
  drive.Stick(Red, {0.7f, 0.7f});
  ASSERT_TRUE(drive.Until("GameOverPanel", 3));
  const int score = Game().ScoreOf(Blue);
  const Vec2 red = Robot(Red).Self().Position();
  // The same offset from the mouth at which a piece scores within 0.2 s during play, so a second
  // without points shows that the goal has stopped.
  MagnetBall& ball = PieceAt(GoalOf(Blue).Position() + Vec2(0, 0.2f));
  drive.Wait(1);
  EXPECT_EQ(Game().ScoreOf(Blue), score);
  EXPECT_TRUE(ball.Self().IsActive());
  EXPECT_EQ(Robot(Red).Self().Position(), red);
}

/// Red goes for the nearest ball or gold ball, steering all the while, carries it home and lets it sink.
void FetchBalls(Driver& drive) {
  while (!Game().IsGameOver()) {
    MagnetPlayer& red = Robot(Red);
    // Measured from the magnet, not the robot's middle, because it is the magnet that has to reach
    // the piece and later the goal.
    const Vec2 from = red.MagnetArea->Position();
    Vec2 target = GoalOf(Red).Position();
    if (!red.IsHaveBall) {
      const MagnetBall* nearest = nullptr;
      for (const MagnetBall* piece : Pieces()) {
        // Bombs would cost points, and a held piece belongs to a magnet already.
        if (piece->IsBomb || piece->IsParent) continue;
        if (!nearest || Distance(piece->Self().Position(), from) < Distance(nearest->Self().Position(), from)) {
          nearest = piece;
        }
      }
      if (nearest) target = nearest->Self().Position();
    }
    Vec2 way = Normalized(target - from);
    // Never quite along an axis, which would let the magnet go.
    if (std::abs(way.x) < 0.05f) way.x = 0.05f;
    if (std::abs(way.y) < 0.05f) way.y = 0.05f;
    drive.Stick(Red, way);
    drive.Wait(Time::kFrame);
  }
}

TEST(Magnet, RoundsNeverTakeAPieceInPlayFromThePoolAndAreFairToAHumanWhoFetchesBalls) {
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = seed});
    StartRound(drive, "MagnetGame");
    // Keyed by the object itself, since the pool hands out the same objects again.
    std::map<const MagnetBall*, Vec2> last;
    while (!Game().IsGameOver()) {
      drive.Wait(Time::kFrame);
      std::map<const MagnetBall*, Vec2> now;
      for (const MagnetBall* piece : Pieces()) {
        const Vec2 place = piece->Self().Position();
        // A piece that is taken again from its pool while still on the field jumps to a spawn point.
        if (last.contains(piece)) {
          ASSERT_LT(Distance(place, last[piece]), 0.5f);
        }
        now[piece] = place;
      }
      // Replaced rather than merged, so a piece that went back to the pool is forgotten and may
      // later come out elsewhere.
      last = std::move(now);
    }
    // Compared with zero in both directions, because bombs can take a bot's score below it.
    for (Seat bot : {Blue, Green, Yellow}) EXPECT_NE(Game().ScoreOf(bot), 0) << NameOf(bot);
  }
  ExpectFairRounds("MagnetGame", 52, [](Driver& drive, std::uint64_t) { FetchBalls(drive); });
}

}  // namespace
}  // namespace tumbrelin
