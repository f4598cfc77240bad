#include <gmock/gmock.h>

#include "core/minigame/object_poller.h"
#include "minigames/aiming/paint/paint_game.h"
#include "minigames/aiming/paint/paint_tags.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

PaintGameController& Game() { return RoundController::Current<PaintGameController>(); }
PaintGamePlayer& Gun(Seat seat) { return PlayerOf<PaintGamePlayer>(seat); }

void StartQuiet(Driver& drive) { StartRound(drive, "PaintGame", {.humans = 4, .bots = false}); }

/// A ball of Red's, launched from `from` straight at `to`: from closer than the next track down, which may have a rider
/// under the one aimed at.
PaintGameBulletScript& Fire(Vec2 from, Vec2 to) {
  Object* ball = ObjectPoller::Instance().SpawnFromPool("BallRed", from, AngleOf(to - from) - 90);
  PaintGameBulletScript& script = ball->Require<PaintGameBulletScript>();
  script.playerID = Red;
  script.ForcePower = PaintGamePlayer::kLaunch;
  script.Launch();
  return script;
}

Object& Nearest(std::string_view tag) {
  Object* best = nullptr;
  for (const Ref<Object>& object : Scene::Current().FindAllWithTag(tag)) {
    if (!best || Length(object->Position()) < Length(best->Position())) best = &*object;
  }
  return *best;
}

TEST(PaintGun, HoldsFiveShotsAndLoadsOneBackEveryWhile) {
  Driver drive;
  StartQuiet(drive);
  for (int press = 0; press < 7; ++press) {
    Gun(Red).PressButton();
    drive.Wait(0.02f);
  }
  EXPECT_EQ(Gun(Red).BulletCount, 0);
  drive.Wait(PaintGamePlayer::kReload);
  EXPECT_EQ(Gun(Red).BulletCount, 1);
  Gun(Red).PressButton();
  Gun(Red).PressButton();
  EXPECT_EQ(Gun(Red).BulletCount, 0) << "one shot for one loaded";
}

TEST(PaintBalls, StartFromRestAndScoreByTheTargetTheyHit) {
  Driver drive;
  StartQuiet(drive);
  // Taken back from the pool while flying fast: the launch alone decides its speed. Down, away from the tracks.
  Object* ball = ObjectPoller::Instance().SpawnFromPool("BallRed", {0, -8}, 180);
  ball->Require<Body>().SetVelocity({40, 40});
  ball->Require<PaintGameBulletScript>().Launch();
  EXPECT_NEAR(Length(ball->Require<Body>().Velocity()), PaintGamePlayer::kLaunch, 1e-3f);

  int expected = 0;
  for (std::size_t kind = 0; kind < PaintTags::kTracks.size(); ++kind) {
    Object& target = Nearest(PaintTags::kTracks[kind]);
    Fire(target.Position() + Vec2(0, -0.7f), target.Position());
    drive.Wait(0.3f);
    expected += 10 * static_cast<int>(kind + 1);
    EXPECT_EQ(Game().ScoreOf(Red), expected) << PaintTags::kTracks[kind];
  }
  Object& box = Nearest(PaintTags::kBox);
  const std::size_t splashes = box.Children().size();
  Fire(box.Position() + Vec2(0, -0.7f), box.Position());
  drive.Wait(0.3f);
  EXPECT_EQ(Game().ScoreOf(Red), expected) << "a box is worth nothing";
  EXPECT_GT(box.Children().size(), splashes) << "but it takes the splash";

  Game().GameOver();
  Object& target = Nearest(PaintTags::kTracks[2]);
  Fire(target.Position() + Vec2(0, -0.7f), target.Position());
  drive.Wait(0.3f);
  EXPECT_EQ(Game().ScoreOf(Red), expected) << "nothing scores once the round is over";
  Gun(Red).PressButton();
  EXPECT_EQ(Gun(Red).BulletCount, PaintGamePlayer::kMagazine - 0) << "nor does a gun fire";
}

/// Whether a ball that `gun` fires now would first meet a target rather than a box, judged as a player who leads a
/// moving target would.
bool ATargetWillMeetTheBall(const PaintGamePlayer& gun) {
  const Vec2 way = gun.Self().Right();
  const Vec2 from = gun.Self().Position() + Rotated(gun.ShootTransform, gun.Self().Rotation());
  float first = 100;  // seconds
  bool target = false;
  for (std::string_view tag : {PaintTags::kTracks[0], PaintTags::kTracks[1], PaintTags::kTracks[2], PaintTags::kBox}) {
    for (const Ref<Object>& rider : Scene::Current().FindAllWithTag(tag)) {
      const TrackRider& ride = rider->Require<TrackRider>();
      const float seconds = (rider->Position().y - from.y) / (way.y * PaintGamePlayer::kLaunch);
      if (seconds <= 0 || seconds >= first) continue;
      const float miss =
          rider->Position().x + ride.Speed * seconds - (from.x + way.x * PaintGamePlayer::kLaunch * seconds);
      if (std::abs(miss) > ride.HalfWidth) continue;
      first = seconds;
      target = tag != PaintTags::kBox;
    }
  }
  return target;
}

TEST(PaintRounds, BotsWinInTurnAndAHumanWhoLeadsTheTargetsCanBeatThem) {
  PerSeat<int> wins{};
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "PaintGame");
    ASSERT_TRUE(drive.Until("GameOverPanel", 62));
    for (Seat winner : ShownWinners()) ++wins[winner];
  }
  // No gun has the better of the others: tracks that always went one way let the balls of two guns slip through to
  // the stars behind more easily.
  for (Seat bot : {Blue, Green, Yellow})
    EXPECT_THAT(wins[bot], testing::AllOf(testing::Ge(2), testing::Le(10))) << NameOf(bot);
  EXPECT_EQ(wins[Red], 0) << "an idle human";

  // The bots lead the targets, but not perfectly, and take a moment between shots: a human who leads them well can win.
  int humanWins = 0;
  constexpr int kHumanSeeds = 10;
  for (std::uint64_t seed = 1; seed <= kHumanSeeds; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "PaintGame");
    while (!Game().IsGameOver()) {
      if (ATargetWillMeetTheBall(Gun(Red))) Gun(Red).PressButton();
      drive.Wait(Time::kFrame);
    }
    humanWins += ShownWinners() == std::vector{Red};
  }
  EXPECT_GT(humanWins, 1);
  EXPECT_LT(humanWins, kHumanSeeds);
}

}  // namespace
}  // namespace tumbrelin
