/*
 * Plays clips and tweens on one rectangle and compares its position, scale and rotation after a
 * given run time. Slide provides a one-second move whose x equals the percentage played, with cues
 * noted at both ends. Several tests set the time scale to 0 to tell animations that follow game
 * time from those that run on while it is paused.
 */
#include "engine/time/time.h"
#include "foundation/ui/effects/simple_animation.h"
#include "foundation/ui/effects/tween_animation.h"
#include "support/touch_test.h"

namespace tumbrelin {
namespace {

using Type = StepAnimation::Type;

class Effects : public TouchTest {
 protected:
  /// One second from x = 0 to 100, with a cue at each end.
  Clip Slide() {
    return Clip("Slide", 1)
        .X("", {{0, 0}, {1, 100, Ease::Linear}})
        .At(0, [this](Object&) { Note("start"); })
        .At(1, [this](Object&) { Note("end"); });
  }

  Object& object = AddRect(canvas, "Thing", Vec2(0), Vec2(100));
};

TEST_F(Effects, ALoopCallsItsCuesAsItWrapsAndCanBeToldToFinishItsPass) {
  SimpleAnimation& animation = object.Add<SimpleAnimation>(Slide());
  runtime.RunFor(1.25f);
  // 1.25 seconds is one full pass and a quarter of the next, so x is back at 25.
  EXPECT_NEAR(object.LocalPosition().x, 25, 0.1);
  EXPECT_EQ(Heard(), "start end");
  // Complete lets the current pass run to its end, so x stops at 100 with one more end cue instead
  // of wrapping again.
  animation.Complete();
  runtime.RunFor(2);
  EXPECT_EQ(object.LocalPosition().x, 100);
  EXPECT_EQ(Heard(), "end");
  EXPECT_FALSE(animation.IsPlaying());
}

TEST_F(Effects, APingPongComesBackAndOnlyAnUnscaledClipPlaysWhilePaused) {
  SimpleAnimation& animation = object.Add<SimpleAnimation>(Slide(), SimpleAnimation::Event::None);
  Time::SetScale(0);
  animation.Play(WrapMode::PingPong);
  runtime.RunFor(0.5f);
  EXPECT_EQ(object.LocalPosition().x, 0);
  animation.IgnoreTimeScale = true;
  runtime.RunFor(1.75f);
  // One second out and 0.75 back leaves x at 25.
  EXPECT_NEAR(object.LocalPosition().x, 25, 2);
}

TEST_F(Effects, StepsStartTogetherOrInTurnAndLoopInThreeWays) {
  using enum TweenAnimation::LoopType;
  TweenAnimation& animation = object.Add<TweenAnimation>();
  animation.Duration = 1;
  animation.Loop = true;
  // The second value tells whether a step waits for the one before it. Scale starts together with
  // position, the wait takes 0.5 seconds and rotation follows, so a pass lasts 1 + 0.5 + 1 = 2.5
  // seconds.
  animation.Steps = {{Type::Position, true, {10, 0}, {110, 0}, Ease::Linear},
                     {Type::Scale, false, Vec2(2), Vec2(3)},
                     {.type = Type::Wait, .end = Vec2(0.5f)},
                     {Type::Rotation, true, Vec2(350), Vec2(10), Ease::Linear}};
  Time::SetScale(0);
  // At 3 seconds the second pass is 0.5 seconds old. Restart is halfway again at 60, Yoyo runs
  // backwards and has not yet reached the move, and Incremental adds the 100 covered by the first
  // pass.
  for (const auto& [looping, x] : {std::pair{Restart, 60}, {Yoyo, 110}, {Incremental, 160}}) {
    animation.Looping = looping;
    animation.Tween();
    // A step's start value is applied at once, even though rotation does not begin until 1.5
    // seconds in.
    EXPECT_EQ(object.LocalRotation(), 350);
    runtime.RunFor(2);
    EXPECT_EQ(object.Scale(), Vec2(3));
    // Halfway from 350 to 10 is 360, so the turn takes the short way round.
    EXPECT_NEAR(object.LocalRotation(), 360, 0.1);
    runtime.RunFor(1);
    EXPECT_NEAR(object.LocalPosition().x, x, 2);
    if (looping != Yoyo) continue;
    runtime.RunFor(1.5f);
    EXPECT_NEAR(object.LocalPosition().x, 60, 0.1);
    EXPECT_EQ(object.LocalRotation(), 350);
  }
}

TEST_F(Effects, PunchesThatAreCutShortLeaveNoDrift) {
  PunchTweenAnimation& punch = object.Add<PunchTweenAnimation>();
  punch.Duration = 0.5f;
  punch.Steps = {{.type = Type::Scale, .value = Vec2(0.5f)}};
  for (int i = 0; i < 3; ++i) {
    // Each punch interrupts the last one. It has to start from the resting scale, or the leftovers
    // would add up.
    punch.Tween();
    runtime.RunFor(0.1f);
    EXPECT_GT(object.Scale().x, 1.2f);
  }
  object.SetActive(false);
  runtime.RunFor(0.1f);
  // Switching the object off in the middle of a punch must put the scale back to 1.
  EXPECT_TRUE(Near(object.Scale(), Vec2(1), 0.001f));
}

}  // namespace
}  // namespace tumbrelin
