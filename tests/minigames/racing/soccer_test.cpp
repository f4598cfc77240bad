/*
 * Plays whole soccer rounds in simulated time and checks what they show and count. A Driver loads
 * a scene, works the seats' sticks and lets time pass, and the tests then read the controller, the
 * players, the keepers and the ball straight from the current scene. The helpers set up a
 * situation at once: Score drops the ball into a net, GiveBall hands it to a seat, and Keeper
 * finds a goalkeeper. Since they look things up in the current scene, they are called after
 * StartRound. The last tests run many seeds, with bots playing or with PlayForward steering Red as
 * a person might.
 */
#include <gmock/gmock.h>

#include "core/minigame/player_switcher.h"
#include "core/minigame/props/paths.h"
#include "core/session/achievement_gate.h"
#include "engine/nav/path_agent.h"
#include "minigames/racing/soccer/carried_ball.h"
#include "minigames/racing/soccer/goalkeeper.h"
#include "minigames/racing/soccer/loose_ball.h"
#include "minigames/racing/soccer/soccer_game_controller.h"
#include "minigames/racing/soccer/soccer_player.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

// Looked up anew on each call, so after a second StartRound in the same test it gives the new
// round's controller.
SoccerGameController& Controller() { return RoundController::Current<SoccerGameController>(); }
SoccerPlayer& Footballer(Seat seat) { return PlayerOf<SoccerPlayer>(seat); }

// A ball that a player or a keeper holds is not among these; several tests rely on the list being
// empty then, and also in the pause after a goal.
std::vector<Ref<Object>> LooseBalls() { return Scene::Current().FindAllWithTag("Ball"); }

// Call it only while one ball is in play. The check on the count does not stop the test, and
// front() needs at least one element.
Object& LooseBall() {
  const auto balls = LooseBalls();
  EXPECT_EQ(balls.size(), 1u);
  return *balls.front();
}

/// Where a ball is in the net that a team defends.
Vec2 InNetOf(Team team) {
  // The goals are named for the defending team, so a ball at this place counts for the other team.
  return Scene::Current().Find(team == Team::Red ? "GoalRed" : "GoalBlue")->At("Inside").Position();
}

// The team given is the one that scores, so the ball goes into the other team's net: Score(drive,
// Team::Blue) puts it in Red's. The short wait lets the round notice the ball, and it counts in
// every timing that follows a call.
void Score(Driver& drive, Team team) {
  LooseBall().Require<Body>().Teleport(InNetOf(Other(team)));
  drive.Wait(0.1f);
}

/// Gives a seat the ball, wherever it was.
void GiveBall(Driver& drive, Seat seat) {
  // Loose balls are switched off and any holder loses its ball before the seat gets one; otherwise
  // two balls could be in play and LooseBall would fail its count.
  for (const Ref<Object>& ball : LooseBalls()) ball->SetActive(false);
  for (const Ref<Object>& player : Scene::Current().FindAllWithTag("Player")) {
    if (auto& other = player->Require<SoccerPlayer>(); other.IsHaveBall) other.RemoveMyBall();
  }
  // A failed assertion here leaves only this helper, not the test that called it.
  ASSERT_TRUE(Footballer(seat).SetBall());
  drive.Wait(Time::kFrame);
}

/// The beach's crabs stroll its shore and rest there, and never stray onto the pitch.
TEST(Soccer, TheBeachsCrabsStrollAndRestAlongTheShore) {
  Driver drive;
  StartRound(drive, "Soccer2", {.humans = 4, .bots = false});
  std::vector<Ref<Object>> crabs;
  // The search serves as a walk over the scene: the predicate returns false each time, so it does
  // not stop at the first crab.
  Scene::Current().FindIf([&](Object& object) {
    if (object.Name() == "Crab") crabs.push_back(object);
    return false;
  });
  ASSERT_EQ(crabs.size(), 2u);
  std::vector<Vec2> start;
  for (const Ref<Object>& crab : crabs) start.push_back(crab->Position());
  std::vector<int> rests(crabs.size());
  // Each crab counts as walking at the start, so one that is already resting at the first sample
  // gets a rest counted for it.
  std::vector<bool> walking(crabs.size(), true);
  for (float time = 0; time < 40; time += 0.1f) {
    drive.Wait(0.1f);
    for (std::size_t i = 0; i < crabs.size(); ++i) {
      const Vec2 at = crabs[i]->Position();
      ASSERT_LT(std::abs(at.y - start[i].y), 0.5f) << "along its shore";
      const bool walks = crabs[i]->Require<PathAgent>().IsEnabled();
      // Counts the change from walking to resting, not the samples spent at rest, so a pause of
      // two seconds adds one and not twenty.
      if (walking[i] && !walks) ++rests[i];
      walking[i] = walks;
    }
  }
  for (std::size_t i = 0; i < crabs.size(); ++i) {
    EXPECT_GT(Distance(crabs[i]->Position(), start[i]), 0.3f) << i;
    EXPECT_GE(rests[i], 1) << i;
  }
}

/// The gull on the sand stays until a player comes near, then wheels over the sea for good.
TEST(Soccer, TheBeachsGullTakesOffWhenAPlayerComesNear) {
  Driver drive;
  StartRound(drive, "Soccer2", {.humans = 4, .bots = false});
  Object& gull = *Scene::Current().Find("Gull");
  const Vec2 rest = gull.Position();
  drive.Wait(2);
  EXPECT_EQ(gull.Position(), rest);
  // The offset puts Red about 0.58 units from the gull. Until then nobody has been moved, and the
  // gull must have kept its exact place for two seconds.
  PlayerOf(Seat::Red).Self().Require<Body>().Teleport(rest + Vec2(0.5f, -0.3f));
  drive.Wait(2);
  EXPECT_GT(gull.Position().y, rest.y + 1);
  EXPECT_TRUE(gull.Require<MoveOnPathScript>().IsMove);
}

// The times add up from the goal. Score uses 0.1 s, and after 2.3 s more everyone must still
// stand; at 2.6 s the players are back in place with a new ball but not yet free, and at 2.85 s
// they are free. Changing the length of the pause means changing these waits together.
TEST(Soccer, AGoalHoldsEveryoneThenPutsThemBackWithANewBallAndPlaysOnAtTheWhistle) {
  Driver drive;
  StartRound(drive, "Soccer", {.humans = 2});
  SoccerPlayer& blue = Footballer(Blue);
  const Vec2 start = blue.Self().Position();
  // The stick is never let go in this test. That is why Blue standing still proves the pause, and
  // why Blue moves off by itself once it is free again.
  drive.Stick(Blue, {-0.9f, 0.4f});
  drive.Wait(0.5f);
  ASSERT_NE(blue.Self().Position(), start);

  Score(drive, Team::Blue);
  EXPECT_EQ(Controller().ScoreOf(Team::Blue), 1);
  EXPECT_EQ(Controller().Board->ColorText[Blue]->Value(), "1");
  EXPECT_TRUE(IsShown("GoalAnimationBlue"));
  EXPECT_TRUE(LooseBalls().empty());
  const Vec2 stopped = blue.Self().Position();
  const float clock = Controller().Clock->time;
  drive.Wait(2.3f);
  EXPECT_EQ(blue.Self().Position(), stopped) << "moved in the pause";
  // The clock runs on through the pause: of the 2.3 s waited, more than 2.2 s must be gone from
  // it.
  EXPECT_LT(Controller().Clock->time, clock - 2.2f) << "the clock stood";

  drive.Wait(0.2f);
  EXPECT_EQ(blue.Self().Position(), start);
  EXPECT_EQ(LooseBall().Position(), Controller().BallTransform);
  EXPECT_FALSE(IsShown("GoalAnimationBlue"));
  EXPECT_FALSE(blue.IsFree());
  drive.Wait(0.25f);
  EXPECT_TRUE(blue.IsFree());
  drive.Wait(0.3f);
  EXPECT_NE(blue.Self().Position(), start);
}

TEST(Soccer, TheThirdGoalEndsTheRoundAtOnceAndNothingRestartsOrCountsAfter) {
  Driver drive;
  StartRound(drive, "Soccer2", {.humans = 4});
  for (int goal = 0; goal < 2; ++goal) {
    Score(drive, Team::Red);
    // Long enough for the restart to finish, so that the next Score finds a new ball to move.
    drive.Wait(2.8f);
  }
  // Away from its place, to which a restart would bring it back.
  const Vec2 yellow{1, 1};
  Footballer(Yellow).Self().SetPosition(yellow);
  Score(drive, Team::Red);
  ASSERT_TRUE(Controller().IsGameOver());
  EXPECT_EQ(ShownWinners(), (std::vector{Red, Yellow}));
  // Longer than the pause after a goal, so a restart still pending from the third goal would have
  // shown itself by now.
  drive.Wait(3);
  EXPECT_TRUE(LooseBalls().empty()) << "a new ball after the end";
  EXPECT_EQ(Footballer(Yellow).Self().Position(), yellow);
  EXPECT_FALSE(Footballer(Yellow).IsFree());

  // A goal reported straight to the controller is refused too, so the end does not depend on the
  // ball being gone.
  EXPECT_FALSE(Controller().Goal(Team::Blue, {}));
  EXPECT_EQ(Controller().ScoreOf(Team::Blue), 0);
}

TEST(Soccer, AGoalJustBeforeTheEndLeavesPlayStillAndABallThatRollsInAfterCountsNothing) {
  Driver drive;
  StartRound(drive, "Soccer", {.humans = 2, .bots = false});
  // With one second left, the goal falls before the end but its restart would be due well after
  // it. The wait of 3 s further down covers that moment.
  Controller().Clock->time = 1;
  const Vec2 red{1, 1};
  Footballer(Red).Self().SetPosition(red);
  Score(drive, Team::Red);
  ASSERT_TRUE(drive.Until("GameOverPanel", 1.2f));
  drive.Wait(3);
  EXPECT_EQ(Footballer(Red).Self().Position(), red) << "the restart ran after the end";
  EXPECT_TRUE(LooseBalls().empty());
  EXPECT_EQ(ShownWinners(), std::vector{Red});

  // A ball still in play when the clock runs out stays in the net it rolls into.
  StartRound(drive, "Soccer", {.humans = 2, .bots = false});
  // The clock runs out with the ball still loose, so this half begins with an active ball, unlike
  // the first half, where the goal had removed it.
  Controller().Clock->time = 0.05f;
  ASSERT_TRUE(drive.Until("GameOverPanel", 0.5f));
  Object& ball = LooseBall();
  ball.Require<Body>().Teleport(InNetOf(Team::Blue));
  drive.Wait(0.2f);
  // The ball lies in Blue's net, so Red's score is the one that would have risen.
  EXPECT_EQ(Controller().ScoreOf(Team::Red), 0);
  EXPECT_TRUE(ball.IsActive());
  EXPECT_TRUE(IsShown("GameOverTie"));
}

TEST(Soccer, RoundPointsGoToBothSeatsOfTheWinningTeamInPlayOnlyInATournamentOrVersus) {
  // Points are listed in the order Red, Blue, Green, Yellow. Red and Yellow are one team, so a win
  // for Red's team reads 3, 0, 0, 3 and one for Blue's reads 0, 3, 3, 0. A draw pays nobody, nor
  // does a seat that is not in play.
  const struct {
    Match match;
    int red, blue;
    Points points;
  } cases[] = {
      {{1, true, MatchMode::Tournament}, 2, 1, {3, 0, 0, 3}},  {{2, true, MatchMode::Versus}, 0, 1, {0, 3, 3, 0}},
      {{2, false, MatchMode::Tournament}, 1, 0, {3, 0, 0, 0}},  // Red plays alone, and still wins its 3
      {{3, false, MatchMode::Versus}, 0, 2, {0, 3, 3, 0}},     {{4, true, MatchMode::Tournament}, 1, 1, {0, 0, 0, 0}},
      {{1, true, MatchMode::Quick}, 1, 0, {0, 0, 0, 0}},       {{1, true, MatchMode::Board}, 0, 1, {0, 0, 0, 0}},
  };
  Driver drive;
  for (const auto& [match, red, blue, points] : cases) {
    SCOPED_TRACE(testing::PrintToString(points));
    StartRound(drive, "Soccer", match);
    // Goals are reported without a ball, and no case gives a team more than two, because a third
    // would end the round before the clock does.
    for (int goal = 0; goal < red; ++goal) Controller().Goal(Team::Red, {});
    for (int goal = 0; goal < blue; ++goal) Controller().Goal(Team::Blue, {});
    Controller().Clock->time = 0.01f;
    ASSERT_TRUE(drive.Until("GameOverPanel", 0.5f));
    EXPECT_EQ(RoundPoints(), points);
    EXPECT_EQ(IsShown("GameOverTie"), red == blue);
  }
}

TEST(Soccer, OnlyALateGoalOfRedsTeamInASoloMatchEarnsTheAchievement) {
  constexpr int kAchievement = SoccerGameController::kAchievement;
  // The first three cases each break one condition: a second human, the wrong team, or too much
  // time left. The last meets them all, with the limit somewhere between 4.5 and 6 seconds. As it
  // comes last, its unlock cannot carry over into a case that expects none.
  const struct {
    int humans;
    Team scorer;
    float timeLeft;
    bool earns;
  } cases[] = {
      {2, Team::Red, 3, false}, {1, Team::Blue, 3, false}, {1, Team::Red, 6, false}, {1, Team::Red, 4.5f, true}};
  for (const auto& [humans, scorer, timeLeft, earns] : cases) {
    Driver drive;
    StartRound(drive, "Soccer", {.humans = humans});
    Controller().Clock->time = timeLeft;
    Controller().Goal(scorer, {});
    EXPECT_EQ(!Achievements::IsLocked(kAchievement), earns) << humans << " humans, " << timeLeft << " s left";
  }
}

TEST(Soccer, AHumanShootsOnLettingGoOnlyAfterRunningWithTheBall) {
  Driver drive;
  StartRound(drive, "Soccer", {.humans = 2, .bots = false});
  SoccerPlayer& red = Footballer(Red);
  GiveBall(drive, Red);
  // Red holds the ball with the stick at rest for a second. A neutral stick alone must not count
  // as letting go.
  drive.Wait(1);
  EXPECT_TRUE(red.IsHaveBall) << "shot without running";

  drive.Stick(Red, {0.3f, 0.95f});
  drive.Wait(0.4f);
  EXPECT_TRUE(red.IsHaveBall) << "shot while running";
  drive.Release(Red);
  drive.Wait(Time::kFrame * 2);
  EXPECT_FALSE(red.IsHaveBall);
  Object& ball = LooseBall();
  drive.Wait(0.2f);
  const Vec2 velocity = ball.Require<Body>().Velocity();
  // The dot product of two unit vectors is the cosine of the angle between them, so 0.9 allows the
  // shot to stray about 26 degrees from the stick.
  EXPECT_GT(Dot(Normalized(velocity), Normalized(Vec2(0.3f, 0.95f))), 0.9f) << "not where the stick pointed";
  EXPECT_FALSE(red.IsHaveBall) << "the shot went back to its kicker";
}

TEST(Soccer, AHolderKeepsTheBallForAMomentAndThenLosesItToWhoeverItTouches) {
  // The beach scene protects the holder for half a second less. Each case checks 0.1 s before its
  // limit and 0.1 s after it, so a changed duration shows in either direction.
  const struct {
    const char* scene;
    float keptFor;  // seconds
  } cases[] = {{"Soccer", MySoccerBallScript::kShownFor}, {"Soccer2", MySoccerBallScript::kShownFor - 0.5f}};
  for (const auto& [scene, keptFor] : cases) {
    SCOPED_TRACE(scene);
    Driver drive;
    StartRound(drive, scene, {.humans = 4});
    SoccerPlayer& red = Footballer(Red);
    SoccerPlayer& blue = Footballer(Blue);
    red.Self().SetPosition({0, -0.4f});
    blue.Self().SetPosition({0.75f, -0.4f});
    // Red faces Blue, who stands 0.75 units to its right, so the ball Red carries is on Blue's
    // side and touches it without either of them moving.
    red.Aim({1, 0});
    GiveBall(drive, Red);
    drive.Wait(keptFor - 0.1f);
    EXPECT_TRUE(red.IsHaveBall);
    drive.Wait(0.2f);
    EXPECT_FALSE(red.IsHaveBall);
    EXPECT_TRUE(blue.IsHaveBall) << "a figure that stood still takes it";
  }
}

TEST(Soccer, OnTheBeachAKickerCannotRunIntoItsOwnShotButAnotherTakesItAtOnce) {
  Driver drive;
  StartRound(drive, "Soccer2", {.humans = 2, .bots = false});
  auto& red = Footballer(Red);
  auto& blue = Footballer(Blue);
  red.Self().SetPosition({-2, -0.4f});
  blue.Self().SetPosition({3, -0.4f});
  red.Aim({1, 0});
  GiveBall(drive, Red);
  // Red runs right after its own soft shot.
  drive.Stick(Red, {0.99f, 0.05f});
  // A shot needs a run before the stick is let go, so this short run is what makes the release
  // below a kick.
  drive.Wait(0.2f);
  drive.Release(Red);
  drive.Wait(Time::kFrame);
  drive.Stick(Red, {0.99f, 0.05f});
  // Slows the shot to one unit per second, so that Red, running the same way, would catch up with
  // it if it could take it.
  LooseBall().Require<Body>().SetVelocity({1, 0});
  drive.Wait(0.3f);
  EXPECT_FALSE(red.IsHaveBall);
  // This is how the kicker is kept off the ball: its own trigger is switched off for a while after
  // the shot. Blue's is not affected, as the next step shows.
  EXPECT_FALSE(red.Self().Require<SoccerLevel2Player>().MyTrigger->IsActive());
  drive.Release(Red);

  LooseBall().Require<Body>().Teleport(blue.Self().Position() + Vec2(-0.45f, 0));
  drive.Wait(0.1f);
  EXPECT_TRUE(blue.IsHaveBall);
}

GoalkeeperScript& Keeper(Team defends) {
  return Scene::Current().Find(defends == Team::Red ? "GoalkeeperRed" : "GoalkeeperBlue")->Require<GoalkeeperScript>();
}

TEST(Soccer, AKeeperCatchesALooseBallAndKicksItBackIntoTheField) {
  Driver drive;
  StartRound(drive, "Soccer", {.humans = 2, .bots = false});
  GoalkeeperScript& keeper = Keeper(Team::Blue);
  const Vec2 outwards = keeper.Outwards();
  // The ball starts 0.7 units in front of the keeper and flies at it with 4 units per second, so
  // 0.3 s is ample for it to arrive.
  LooseBall().Require<Body>().Teleport(keeper.Self().Position() + outwards * 0.7f);
  LooseBall().Require<Body>().SetVelocity(-outwards * 4.f);
  drive.Wait(0.3f);
  ASSERT_TRUE(keeper.IsHaveBall);
  EXPECT_TRUE(LooseBalls().empty());
  // The keeper may kick at any moment up to kHoldMost, so the wait goes frame by frame and ends
  // with the kick. A fixed wait could let the ball slow down or be taken before its speed is read.
  for (float waited = 0; keeper.IsHaveBall && waited < GoalkeeperScript::kHoldMost; waited += Time::kFrame) {
    drive.Wait(Time::kFrame);
  }
  drive.Wait(0.1f);
  EXPECT_FALSE(keeper.IsHaveBall);
  EXPECT_GT(Dot(LooseBall().Require<Body>().Velocity(), outwards), 1);
}

TEST(Soccer, AKeeperTakesTheBallOffADribblerButNoneInGoalTime) {
  Driver drive;
  StartRound(drive, "Soccer", {.humans = 2, .bots = false});
  GoalkeeperScript& keeper = Keeper(Team::Blue);
  const Vec2 outwards = keeper.Outwards();
  SoccerPlayer& red = Footballer(Red);
  red.Self().SetPosition(keeper.Self().Position() + outwards * 1.6f);
  red.Aim(-outwards);
  GiveBall(drive, Red);
  // Lets the time run out in which a holder cannot lose the ball; before that the keeper could not
  // take it.
  drive.Wait(MySoccerBallScript::kShownFor);
  drive.Stick(Red, -outwards + Vec2(0, 0.05f));
  drive.Wait(0.4f);
  EXPECT_FALSE(red.IsHaveBall);
  EXPECT_TRUE(keeper.IsHaveBall);

  // Goal time makes the keeper drop the ball it holds within a frame and refuse a new one.
  keeper.IsGoalTime = true;
  drive.Wait(Time::kFrame);
  EXPECT_FALSE(keeper.IsHaveBall);
  EXPECT_FALSE(keeper.SetBall());
}

TEST(Soccer, ABotLeavesATeamMatesBallAloneAndShootsOnceNearTheGoalItAttacks) {
  Driver drive;
  StartRound(drive, "Soccer2", {.humans = 1});
  SoccerPlayer& yellow = Footballer(Yellow);
  yellow.BotWaitTimer = yellow.DumbTimer;
  GiveBall(drive, Red);
  const Vec2 red = Footballer(Red).Self().Position();
  drive.Wait(1.5f);
  EXPECT_TRUE(Footballer(Red).IsHaveBall) << "Yellow took its team-mate's ball";
  EXPECT_GT(Distance(yellow.Self().Position(), red), 0.6f);

  Object& goal = *yellow.TargetBaseTransform;
  // Places Yellow 0.3 units outside its shooting distance, on the field side of the goal. It has
  // to come into range by itself and shoot within a quarter of a second.
  yellow.Self().SetPosition(goal.Position() - Vec2(SideOf(Team::Blue) * (yellow.NeedGoalDistance + 0.3f), 0));
  GiveBall(drive, Yellow);
  drive.Wait(0.25f);
  EXPECT_FALSE(yellow.IsHaveBall);
}

TEST(Soccer, UnderTheSideSwitchEachTeamDefendsTheGoalOnItsOwnSide) {
  Driver drive;
  // Set before the round starts, so that the scene is laid out with it.
  drive.Set(Keys::kUseRightSide, 1);
  StartRound(drive, "Soccer", {.humans = 1});
  EXPECT_GT(Footballer(Red).Self().Position().x, 0);
  EXPECT_GT(InNetOf(Team::Red).x, 0);
  // The goal a player attacks lies opposite the one its team defends, so it must change sides as
  // well.
  EXPECT_LT(Footballer(Red).TargetBaseTransform->Position().x, 0);
  EXPECT_LT(Scene::Current().Find("GoalkeeperBlue")->Position().x, 0);
}

/// Every body stays on the pitch or in a net.
void ExpectOnThePitch(std::uint64_t seed) {
  constexpr Bounds kPitch{{-8.7f, -3.95f}, {8.7f, 3.15f}};
  for (const char* tag : {"Player", "Ball", "Rocket"}) {
    for (const Ref<Object>& body : Scene::Current().FindAllWithTag(tag)) {
      EXPECT_TRUE(kPitch.Contains(body->Position()))
          << body->Name() << " at " << body->Position().x << ", " << body->Position().y << ", seed " << seed;
    }
  }
}

TEST(Soccer, BotsScoreAndStayOnThePitchOnBothPitchesOverTenSeeds) {
  for (const char* scene : {"Soccer", "Soccer2"}) {
    int matchesWithGoals = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      Driver drive({.seed = seed});
      StartRound(drive, scene);
      while (!Controller().IsGameOver()) {
        drive.Wait(0.25f);
        ExpectOnThePitch(seed);
      }
      // The sum is compared with zero before it is added, so a match that ends 3:2 adds one and
      // not five. Of ten matches, one may stay without goals.
      matchesWithGoals += Controller().ScoreOf(Team::Red) + Controller().ScoreOf(Team::Blue) > 0;
      EXPECT_TRUE(drive.Until("GameEndButtons", 3)) << scene << ", seed " << seed;
    }
    EXPECT_GE(matchesWithGoals, 9) << scene;
  }
}

/// The nearest of Blue's team, or null.
const Object* NearestOpponent(Vec2 from) {
  // Seats that are not shown are skipped, so the result stays null when neither opponent is on the
  // pitch, and callers must check for that.
  const Object* nearest = nullptr;
  for (Seat seat : {Blue, Green}) {
    if (!IsShown(ObjectNameOf(seat))) continue;
    const Object& other = Footballer(seat).Self();
    if (!nearest || Distance(other.Position(), from) < Distance(nearest->Position(), from)) nearest = &other;
  }
  return nearest;
}

/// Red runs to the ball and carries it round whoever comes at it to the corner of the goal away from the keeper,
/// shooting once it is near or about to be tackled, until the round ends.
void PlayForward(Driver& drive) {
  // A lone Red shoots within 4 units of the goal corner, but with an opponent nearer than 1.5 it
  // already shoots from under 6. At 5 units it therefore runs on when free and shoots when
  // pressed.
  constexpr float kShootFrom = 4, kPressedShootFrom = 6, kDodgeAt = 1.5f;  // units
  bool running = false;
  while (!Controller().IsGameOver()) {
    SoccerPlayer& red = Footballer(Red);
    const Vec2 here = red.Self().Position();
    std::optional<Vec2> to;
    if (red.IsHaveBall) {
      const Object* keeper = Scene::Current().Find("GoalkeeperBlue");
      const Vec2 net = InNetOf(Team::Blue);
      // Aims 0.9 above or below the middle of the net, on the side where the keeper is not.
      // Without a keeper, Red's own height decides, and it shoots across to the other half.
      const Vec2 goal = net + Vec2(0, (keeper ? keeper->Position().y : here.y) > net.y ? -0.9f : 0.9f);
      const Object* opponent = NearestOpponent(here);
      const bool pressed = opponent && Distance(opponent->Position(), here) < kDodgeAt;
      const float distance = Distance(here, goal);
      // Leaving the target empty is what makes Red shoot, since the stick is then let go further
      // down. A Red that is not running gets a target even at close range, because letting go
      // without a run does not shoot.
      if (!running || (distance > kShootFrom && !(pressed && distance < kPressedShootFrom))) {
        to = goal;
        if (pressed) {
          const Vec2 ahead = Normalized(goal - here), across{-ahead.y, ahead.x};
          // The vector across points to the left of the way to the goal, so a positive product
          // means the opponent is on the left and Red turns right. Heading along (1, 0) with an
          // opponent above, the target becomes one unit ahead and one below.
          const float side = Dot(opponent->Position() - here, across) > 0 ? -1.f : 1.f;
          to = here + ahead + across * side;
        }
      }
    } else if (const auto balls = LooseBalls(); !balls.empty()) {
      to = balls.front()->Position();
    } else {
      // Reached when the ball is neither loose nor Red's. Red chases an opponent who holds it; if
      // Yellow has it, no target is set and Red stands still.
      for (Seat seat : {Blue, Green}) {
        if (IsShown(ObjectNameOf(seat)) && Footballer(seat).IsHaveBall) to = Footballer(seat).Self().Position();
      }
    }
    // A target equal to Red's own place is ruled out first, since a vector of length zero has no
    // direction to normalize.
    if (to && *to != here) {
      drive.Stick(Red, Normalized(*to - here) + Vec2(0.01f));
      running = true;
    } else if (running) {
      // The stick is let go once per run, at the moment the target disappears; with the ball at
      // Red's feet this is the shot.
      drive.Release(Red);
      running = false;
    }
    drive.Wait(Time::kFrame);
  }
}

TEST(Soccer, AHumanWhoPlaysForwardCanWinOnBothPitches) {
  for (const char* scene : {"Soccer", "Soccer2"}) {
    int won = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
      Driver drive({.seed = seed});
      StartRound(drive, scene);
      PlayForward(drive);
      // Adds one for each round that Red and Yellow win together. One win in three seeds is enough
      // on each pitch.
      won += ShownWinners() == std::vector{Red, Yellow};
    }
    EXPECT_GT(won, 0) << scene;
  }
}

}  // namespace
}  // namespace tumbrelin
