/*
 * These tests play the scenes BasketBall and BasketBall2 through a Driver. A test usually hands a
 * seat a ball, holds its stick for a moment and lets go, which throws, then waits for the flight
 * and reads the score. What a throw is worth shows in the player's ScoreCount before the ball
 * leaves. Longer rounds at the end steer Red by simple rules and watch the bots score, and the
 * last test covers the lesson pages.
 */
#include <gmock/gmock.h>

#include "core/minigame/object_poller.h"
#include "core/session/achievement_gate.h"
#include "minigames/timed/basket/ball_prefab_script.h"
#include "minigames/timed/basket/basket_ball_game_controller.h"
#include "minigames/timed/basket/basket_tags.h"
#include "minigames/timed/basket/basketball_player.h"
#include "minigames/timed/basket/car_alarm_script.h"
#include "minigames/timed/basket/point_layer_activator.h"
#include "support/rounds.h"
#include "support/unlocks.h"

namespace tumbrelin {
namespace {

using enum Seat;

BasketBallGameController& Game() { return RoundController::Current<BasketBallGameController>(); }
BasketballPlayer& Shooter(Seat seat) { return PlayerOf<BasketballPlayer>(seat); }
Vec2 Hoop() { return Scene::Current().Find("Hoop")->Position(); }

void Put(Seat seat, Vec2 place) { Shooter(seat).Self().Require<Body>().Teleport(place); }

/// The balls that lie loose on the court.
std::vector<Ref<Object>> LooseBalls() {
  std::vector<Ref<Object>> balls;
  for (std::string_view tag : {BasketTags::kTrack1, BasketTags::kTrack2, BasketTags::kTrack3}) {
    for (const Ref<Object>& ball : Scene::Current().FindAllWithTag(tag)) {
      // Both conditions must hold, and the layer is tested first, so the script is only asked for
      // on tagged objects of that layer.
      if (ball->Layer() == 2 && ball->Require<BallPrefabScript>().IsShoting) balls.push_back(ball);
    }
  }
  return balls;
}

/// Puts the balls that lie about where nobody will touch them by chance.
void ClearTheCourt() {
  // Only balls loose at this moment are moved; one that comes loose later stays where it falls.
  for (const Ref<Object>& ball : LooseBalls()) ball->Require<Body>().Teleport({-5.5f, 2.6f});
}

void GiveBall(Driver& drive, Seat seat) {
  BasketballPlayer& player = Shooter(seat);
  // SetBall takes no argument, so BallNum has to be set before it. The seat gets its ball without
  // having to pick one up.
  player.BallNum = 1;
  player.SetBall();
  drive.Wait(0.4f);  // until it can be stolen
}

/// A human takes a step towards the hoop and lets go of the stick.
void ThrowAtHoop(Driver& drive, Seat seat) {
  const Vec2 way = Normalized(Hoop() - Shooter(seat).Self().Position());
  // From straight below the hoop the way is (0, 1) and the stick gets (0.01, 1), so x is never
  // exactly zero.
  drive.Stick(seat, {way.x == 0 ? 0.01f : way.x, way.y});
  drive.Wait(0.1f);
  drive.Release(seat);
  // One frame lets the release take effect, so callers can check at once that the ball has left
  // the hand.
  drive.Wait(Time::kFrame);
}

/// Four humans, so that nobody moves but the test.
void StartQuiet(Driver& drive, std::string_view scene = "BasketBall") {
  StartRound(drive, scene, {.humans = 4, .bots = false});
  ClearTheCourt();
}

TEST(BasketThrows, ScoreThePointsOfTheZoneThatTheThrowerStoodIn) {
  const struct {
    Vec2 from;
    int points;
  } throws[] = {{{0.5f, 1.0f}, 1}, {{-1, -1.2f}, 2}, {{1.5f, -3.0f}, 3}, {{-6.2f, -3.2f}, 3}};
  Driver drive;
  StartQuiet(drive);
  int total = 0;
  for (const auto& [from, points] : throws) {
    SCOPED_TRACE(points);
    Put(Red, from);
    GiveBall(drive, Red);
    // The worth is checked before the throw, so a wrong zone shows up apart from a missed basket.
    EXPECT_EQ(Shooter(Red).ScoreCount, points);
    ThrowAtHoop(drive, Red);
    EXPECT_FALSE(Shooter(Red).IsHaveBall);
    drive.Wait(1.5f);
    // The scores add up within one round, so the sum is raised inside the check: 1, 3, 6, then 9.
    EXPECT_EQ(Game().ScoreOf(Red), total += points);
  }
}

TEST(BasketBalls, FlyOverPlayersIntoTheHoopAndOntoCarsWhileALooseBallMeetsPlayersButNeverScores) {
  Driver drive;
  StartQuiet(drive);
  // Blue, hands free, stands right in the way of the throw.
  Put(Red, {0, -3.1f});
  Put(Blue, {0.12f, -0.6f});
  GiveBall(drive, Red);
  ThrowAtHoop(drive, Red);
  drive.Wait(1.5f);
  EXPECT_FALSE(Shooter(Blue).IsHaveBall);
  EXPECT_EQ(Game().ScoreOf(Red), 3);

  // Down under the hoop, the ball lies loose: it scores nothing more, however long it lies there.
  std::vector<Ref<Object>> loose = LooseBalls();
  ASSERT_FALSE(loose.empty());
  // This may be another ball than the one just thrown. Any loose one will do, as none may score by
  // lying in the hoop.
  loose.front()->Require<Body>().Teleport(Hoop());
  drive.Wait(1);
  EXPECT_EQ(Game().ScoreOf(Red), 3);
  // And whoever walks into it takes it.
  Put(Green, Hoop() + Vec2(0.5f, 0));
  drive.Wait(0.3f);
  EXPECT_TRUE(Shooter(Green).IsHaveBall);

  // A throw at a parked car lands on it.
  Object* car = Scene::Current().FindIf([](Object& each) { return each.Get<CarAlarmScript>() != nullptr; });
  ASSERT_NE(car, nullptr);
  Put(Yellow, car->Position() + Vec2(2.4f, 0));
  GiveBall(drive, Yellow);
  drive.Stick(Yellow, {-1, 0.02f});
  drive.Wait(0.1f);
  drive.Release(Yellow);
  drive.Wait(0.6f);
  EXPECT_EQ(car->Require<CarAlarmScript>().AlarmPoints, 1);

  // One squeezed out past the fence comes back onto the middle of the court.
  Object& squeezed = *LooseBalls().front();
  squeezed.Require<Body>().Teleport(car->Position() + Vec2(-1, 0));
  drive.Wait(0.1f);
  // Length measures from the origin, which is the middle of the court.
  EXPECT_LT(Length(squeezed.Position()), 1);
}

TEST(BasketBalls, OneTakenAgainFromThePoolStartsFromRest) {
  Driver drive;
  StartQuiet(drive);
  ObjectPoller& pool = ObjectPoller::Instance();
  Object* first = pool.SpawnFromPool(BasketTags::kBall1, {0, -2});
  ASSERT_NE(first, nullptr);
  // This speed is what must not survive. If it were kept, the push below would give about (9, -6)
  // instead of (9, 0).
  first->Require<Body>().SetVelocity({0, -6});
  pool.SpawnFromPool(BasketTags::kBall1, {3, -2});
  // The ring of two hands the first out again while it is still rolling.
  ASSERT_EQ(pool.SpawnFromPool(BasketTags::kBall1, {0, -1}), first);
  first->Require<BallPrefabScript>().PushTheBall();
  drive.Wait(0.05f);
  const Vec2 velocity = first->Require<Body>().Velocity();
  EXPECT_NEAR(velocity.x, 9, 0.2f);
  EXPECT_NEAR(velocity.y, 0, 0.05f) << "the throw alone decides its flight";
}

TEST(BasketSteals, TakeTheBallFromWhoeverCarriesItAndAStolenBallIsSafeForAMoment) {
  Driver drive;
  StartQuiet(drive);
  Put(Red, {-2, -1});
  GiveBall(drive, Red);
  // The thief lands 0.45 beyond the ball, on the side away from its owner, so that it meets the
  // ball first. With the owner at (-2, -1) and the ball at (-1.7, -1), that is (-1.25, -1). The
  // owner must be carrying a ball, since MyBall is dereferenced.
  const auto touchBall = [&](Seat thief, Seat owner) {
    const Object& ball = *Shooter(owner).MyBall;
    const Vec2 out = Normalized(ball.Position() - Shooter(owner).Self().Position());
    Put(thief, ball.Position() + out * 0.45f);
    drive.Wait(0.1f);
  };
  touchBall(Blue, Red);
  EXPECT_TRUE(Shooter(Blue).IsHaveBall);
  EXPECT_FALSE(Shooter(Red).IsHaveBall);
  // The tag moves along with the ball: a carrier has kRocket, and one who loses the ball has the
  // plain player tag again.
  EXPECT_TRUE(Shooter(Red).Self().HasTag(kPlayerTag));
  EXPECT_TRUE(Shooter(Blue).Self().HasTag(BasketTags::kRocket));

  Put(Red, {4, 2});
  drive.Wait(0.1f);
  touchBall(Red, Blue);
  EXPECT_TRUE(Shooter(Blue).IsHaveBall) << "stolen back at once";
  // Red steps away before the wait, so the next steal comes from a new touch and not from standing
  // at the ball when its protection ends.
  Put(Red, {4, 2});
  drive.Wait(1.3f);
  touchBall(Red, Blue);
  EXPECT_TRUE(Shooter(Red).IsHaveBall);
  EXPECT_FALSE(Shooter(Blue).IsHaveBall);
}

TEST(BasketRoundOver, NothingMovesOrScores) {
  Driver drive;
  StartQuiet(drive);
  Put(Red, {0, -1});
  GiveBall(drive, Red);
  ThrowAtHoop(drive, Red);
  drive.Wait(0.2f);
  // The throw is only 0.2 s old, so the round ends before its basket has been counted.
  Game().GameOver();
  // The end of the round gets one frame to take hold before the places are noted.
  drive.Wait(Time::kFrame);
  std::vector<std::pair<Ref<Object>, Vec2>> balls;
  for (std::string_view tag : {BasketTags::kTrack1, BasketTags::kTrack2, BasketTags::kTrack3}) {
    // Every tagged ball is noted, not just the loose ones, so that the one in flight is held to
    // the same check.
    for (const Ref<Object>& ball : Scene::Current().FindAllWithTag(tag)) balls.emplace_back(ball, ball->Position());
  }
  drive.Wait(2);
  EXPECT_EQ(Game().ScoreOf(Red), 0);
  for (const auto& [ball, at] : balls) EXPECT_LT(Distance(ball->Position(), at), 0.01f);
  Put(Blue, balls.front().second + Vec2(0.4f, 0));
  drive.Wait(0.3f);
  EXPECT_FALSE(Shooter(Blue).IsHaveBall);
}

TEST(BasketAlarms, ExactlyTheFifthOfASoloRoundUnlocksTheAchievement) {
  for (const auto& [humans, unlocked] : {std::pair{1, true}, std::pair{2, false}}) {
    SCOPED_TRACE(humans);
    Driver drive;
    Unlocks& unlocks = NoteUnlocks();
    StartRound(drive, "BasketBall", {.humans = humans});
    std::vector<CarAlarmScript*> cars;
    // The search serves as a walk through the scene: the lambda always returns false, so it never
    // stops early, and its result is dropped.
    Scene::Current().FindIf([&](Object& each) {
      if (auto* car = each.Get<CarAlarmScript>()) cars.push_back(car);
      return false;
    });
    ASSERT_EQ(cars.size(), 4u);
    for (int alarm = 0; alarm < 4; ++alarm) cars[alarm % 4]->ActivateAlarm();
    EXPECT_THAT(unlocks.numbers, testing::IsEmpty());
    // The fifth alarm comes from a car that has sounded before, so alarms are counted over all
    // cars together, not by car.
    cars[0]->ActivateAlarm();
    // A sixth must not unlock anything again; the list below still has a single entry.
    cars[1]->ActivateAlarm();
    EXPECT_EQ(unlocks.numbers, unlocked ? std::vector{14} : std::vector<int>{});
  }
}

TEST(BasketLiveZone, AThrowAfterTheZoneMovesIsWorthNothingUntilTheThrowerStandsInTheNewOne) {
  Driver drive;
  StartQuiet(drive, "BasketBall2");
  const auto& zones = Scene::Current().Find("PointLayerActivator")->Require<PointLayerActivator>();
  // Some zone has to be live before liveSpot is called, as it falls back to (0, 0) when none is.
  ASSERT_TRUE(drive.Until("PointLayer1|PointLayer2|PointLayer3", 3));
  const auto liveSpot = [&] {
    for (const Ref<Object>& zone : zones.PointLayer) {
      if (zone->IsActive()) return zone->Children().front()->Position();
    }
    return Vec2(0);
  };
  Put(Red, liveSpot());
  GiveBall(drive, Red);
  // Which zone is live is not fixed, so the expected points are read from the player.
  const int points = Shooter(Red).PosNum;
  EXPECT_EQ(Shooter(Red).ScoreCount, points);
  ThrowAtHoop(drive, Red);
  drive.Wait(1.5f);
  EXPECT_EQ(Game().ScoreOf(Red), points);

  // Off every spot, it waits for the zone to move.
  Put(Red, {0, -3.4f});
  // Waits out the rest of the current zone's time and a little more. With NeedTimer 10 and
  // ChangeTimer 4 that would be 6.3 s.
  drive.Wait(zones.NeedTimer - zones.ChangeTimer + 0.3f);
  EXPECT_EQ(Shooter(Red).ScoreCount, 0);
  GiveBall(drive, Red);
  ThrowAtHoop(drive, Red);
  drive.Wait(0.8f);
  EXPECT_EQ(Game().ScoreOf(Red), points);
  // An unchanged score alone could also mean a miss. A loose ball close under the net shows that
  // the throw went in and was worth nothing.
  EXPECT_TRUE(std::ranges::any_of(LooseBalls(), [](const Ref<Object>& ball) {
    return Distance(ball->Position(), Scene::Current().FindWithTag(BasketTags::kChikken)->Position()) < 0.3f;
  })) << "the ball still went in, and dropped under the net";
}

/// Red fetches the nearest loose ball and throws it from the first zone, until the round ends.
void ShootFromNearby(Driver& drive) {
  constexpr float kNear = 2.1f;  // units from the hoop
  while (!Game().IsGameOver()) {
    BasketballPlayer& red = Shooter(Red);
    const Vec2 at = red.Self().Position();
    if (red.IsHaveBall) {
      // It takes a step or two towards the hoop, so as to face it, and lets go once it is near.
      const Vec2 way = Normalized(Hoop() - at);
      drive.Stick(Red, {way.x == 0 ? 0.01f : way.x, way.y});
      drive.Wait(0.1f);
      // The position is read anew because Red has moved since `at` was taken. While it is still
      // too far, the stick stays held and the next pass goes on.
      if (Distance(Hoop(), red.Self().Position()) < kNear) drive.Release(Red);
    } else {
      // The list needs a name: std::ranges::min_element on a temporary vector would give no usable
      // iterator.
      std::vector<Ref<Object>> balls = LooseBalls();
      auto nearest =
          std::ranges::min_element(balls, {}, [&](const Ref<Object>& ball) { return Distance(ball->Position(), at); });
      if (nearest != balls.end()) {
        const Vec2 way = Normalized((*nearest)->Position() - at);
        drive.Stick(Red, {way.x == 0 ? 0.01f : way.x, way.y == 0 ? 0.01f : way.y});
      } else {
        // With empty hands, letting go throws nothing and merely stops Red.
        drive.Release(Red);
      }
    }
    drive.Wait(Time::kFrame);
  }
}

/// Plays rounds with an idle Red, and gives the points that each bot's baskets were worth.
PerSeat<std::set<int>> BotBaskets(std::string_view scene) {
  PerSeat<std::set<int>> baskets;
  // Fixed seeds, each with a Driver of its own.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = seed});
    StartRound(drive, scene);
    PerSeat<int> last{};
    while (!Game().IsGameOver()) {
      drive.Wait(Time::kFrame);
      for (Seat bot : {Blue, Green, Yellow}) {
        const int score = Game().ScoreOf(bot);
        // The difference to the last score seen is the basket's worth: going from 4 to 7 notes a
        // 3. Two baskets between two looks would be noted as one sum, hence the look after every
        // frame.
        if (score != last[bot]) baskets[bot].insert(score - std::exchange(last[bot], score));
      }
    }
    for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(Game().ScoreOf(bot), 0) << NameOf(bot);
  }
  return baskets;
}

TEST(BasketRounds, BotsScoreFromEveryZoneInEveryRoundAndTheRoundsAreFair) {
  const PerSeat<std::set<int>> baskets = BotBaskets("BasketBall");
  // A set is in order, so this asks for exactly 1, 2 and 3 over the six rounds. A zone never used
  // fails, and so does any other worth.
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_THAT(baskets[bot], testing::ElementsAre(1, 2, 3)) << NameOf(bot);
  ExpectFairRounds("BasketBall", 90, [](Driver& drive, std::uint64_t) { ShootFromNearby(drive); });
}

/// Red fetches the nearest loose ball, takes it to the nearest glowing spot and throws from there.
void ShootFromTheLiveZone(Driver& drive) {
  const auto& zones = Scene::Current().Find("PointLayerActivator")->Require<PointLayerActivator>();
  while (!Game().IsGameOver()) {
    BasketballPlayer& red = Shooter(Red);
    const Vec2 at = red.Self().Position();
    std::optional<Vec2> goal;
    bool aim = false;
    if (red.IsHaveBall) {
      // A worth above zero means that Red stands where a throw counts now, so it turns to the
      // hoop. Otherwise it looks for the nearest spot of an active zone.
      if (red.ScoreCount > 0) {
        goal = Hoop();
        aim = true;
      }
      for (const Ref<Object>& zone : zones.PointLayer) {
        // Once Red aims, the hoop must stay its goal, so each zone is skipped.
        if (aim || !zone->IsActive()) continue;
        for (const Object* spot : zone->Children()) {
          if (!goal || Distance(spot->Position(), at) < Distance(*goal, at)) goal = spot->Position();
        }
      }
    } else {
      for (const Ref<Object>& ball : LooseBalls()) {
        if (!goal || Distance(ball->Position(), at) < Distance(*goal, at)) goal = ball->Position();
      }
    }
    if (goal && Length(*goal - at) > 0.05f) {
      const Vec2 way = Normalized(*goal - at);
      drive.Stick(Red, {way.x == 0 ? 0.01f : way.x, way.y == 0 ? 0.01f : way.y});
      if (aim) drive.Wait(0.1f);
    }
    // Letting go throws when Red aims, and just halts it when there is nowhere to go. In all other
    // cases the stick stays as it was last set.
    if (aim || !goal) drive.Release(Red);
    drive.Wait(Time::kFrame);
  }
}

TEST(BasketRounds, OnTheSecondCourtBotsScoreInEveryRoundAndTheRoundsAreFair) {
  // The baskets returned are not used; what counts here is the check inside that each bot scores
  // in each round.
  BotBaskets("BasketBall2");
  ExpectFairRounds("BasketBall2", 90, [](Driver& drive, std::uint64_t) { ShootFromTheLiveZone(drive); });
}

/// The pictures of the lesson page on show.
std::vector<std::string> LessonPictures() {
  std::vector<std::string> pictures;
  // The page is reached through its close button: the images searched are those below the button's
  // parent.
  for (const Image* image : Scene::Current().Find("CloseTutorial")->Parent()->GetAllInChildren<Image>()) {
    if (image->Self().Name() == "Picture") pictures.push_back(image->GetPicture().Name());
  }
  return pictures;
}

TEST(BasketLessons, EachCourtTeachesItsOwnRuleOnceWhicheverWasPlayedFirst) {
  const struct {
    std::string_view scene;
    const IntKey& key;
    const IntKey& other;
    std::string_view rule;  ///< The picture of the rule that court alone has.
  } courts[] = {
      {"BasketBall", Keys::kBasketTutorial, Keys::kBasketTutorial2, "basket/lesson_zones"},
      {"BasketBall2", Keys::kBasketTutorial2, Keys::kBasketTutorial, "basket/lesson_spot"},
  };
  for (std::size_t index = 0; index < std::size(courts); ++index) {
    const auto& court = courts[index];
    SCOPED_TRACE(court.scene);
    Driver drive;
    // The other court's lesson is marked as seen and this one's is left alone. If the two shared
    // one key, no page would show here.
    drive.Set(court.other, 1);
    drive.Set(Keys::kPlayerNumers, 1);
    drive.Load(court.scene);
    drive.Wait(1);
    ASSERT_TRUE(IsShown("CloseTutorial"));
    EXPECT_THAT(LessonPictures(), testing::Contains(court.rule));
    // 1 - index picks the other row of the table, 1 for 0 and 0 for 1.
    EXPECT_THAT(LessonPictures(), testing::Not(testing::Contains(courts[1 - index].rule)));
    drive.Tap("CloseTutorial");
    EXPECT_EQ(drive.Get(court.key), 1);
    // Loading the scene again shows that the tap was remembered beyond the scene it was made in.
    drive.Load(court.scene);
    drive.Wait(1);
    EXPECT_FALSE(IsShown("CloseTutorial")) << "once";
  }
}

}  // namespace
}  // namespace tumbrelin
