/*
 * Runs tweens and animator clips on one object and checks its placement, opacity and callbacks
 * along the way. A test sets up the motion, lets the runtime run for some seconds of frames and
 * then reads the object or a child of it. Play and Seek also show their effect at once, so some
 * checks follow them without a frame.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/objects/scene.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

class Animation : public testing::Test {
 protected:
  Runtime runtime;
  Object& object = Scene::Current().Add("Thing");
};

TEST_F(Animation, ASequenceRunsItsMembersInTurnWhilePausedAndReportsItsEndOnce) {
  int done = 0;
  // Game time stands still from here, so only Unscaled() lets the sequence advance.
  Time::SetScale(0);
  Tween::Sequence(object)
      .Append(Tween::Move(object, {4, 0}, 1).Eased(Ease::Linear))
      .Join(Tween::Fade(object, 0, 0.5f))
      .Append(Tween::Move(object, {4, 2}, 1).Eased(Ease::Linear))
      .Unscaled()
      .Then([&] { ++done; });
  runtime.RunFor(1.5f);
  // The moves take seconds 0 to 1 and 1 to 2, with the fade inside the first. At 1.5 the second is
  // half done, and half way from {4, 0} to {4, 2} is {4, 1}.
  EXPECT_LT(Distance(object.Position(), {4, 1}), 0.01);
  EXPECT_EQ(object.Opacity(), 0);
  EXPECT_EQ(done, 0);
  runtime.RunFor(2);
  EXPECT_EQ(object.Position(), Vec2(4, 2));
  EXPECT_EQ(done, 1);
}

TEST_F(Animation, AKilledSequenceStopsItsMembersAndOverlappingPunchesLeaveTheScaleAlone) {
  Tween sequence = Tween::Sequence(object).Append(Tween::Move(object, {4, 0}, 1)).Then([] { ADD_FAILURE(); });
  for (int i = 0; i < 3; ++i) {
    // The next punch starts 0.05 seconds later, while this one still has the scale off its rest.
    // Taking that as the scale to return to would leave it off 1 in the end.
    Tween::Punch(object, 0.5f);
    runtime.RunFor(0.05f);
  }
  sequence.Kill();
  const Vec2 stopped = object.Position();
  runtime.RunFor(2);
  EXPECT_EQ(object.Position(), stopped);
  EXPECT_EQ(object.Scale(), Vec2(1));
}

TEST_F(Animation, AClipContinuesWhenPlayedAgainSwitchesPartsAndReturnsThemToRest) {
  Object& arm = object.AddChild("Arm", {1, 0});
  Object& edge = arm.AddChild("Edge").SetActive(false);
  int cues = 0;
  Animator& animator = object.Add<Animator>();
  animator.Add(Clip("Idle", 1).Looping());
  animator.Add(Clip("Swing", 1)
                   .X("Arm", {{0, 0}, {1, 2, Ease::Linear}})
                   .Active("Arm/Edge", {{0.4f, 1}})
                   .At(0.2f, [&](Object&) { ++cues; })
                   .Then("Idle"));
  for (int frame = 0; frame < 30; ++frame) {
    EXPECT_EQ(edge.IsActive(), animator.Position() >= 0.4f);
    // Play on the clip already playing must not restart it, or the position would stay near 0 and
    // reach neither the cue at 0.2 nor the key at 0.4.
    animator.Play("Swing");
    runtime.RunFrame();
  }
  // Keys are offsets from the rest position: half way through, the key value is 1, and the arm
  // rests at 1.
  EXPECT_NEAR(arm.LocalPosition().x, 2, 0.01);
  runtime.RunFor(1);
  EXPECT_TRUE(animator.IsPlaying("Idle"));
  EXPECT_EQ(arm.LocalPosition().x, 1);
  EXPECT_FALSE(edge.IsActive());
  EXPECT_EQ(cues, 1);

  animator.Play("Dance");
  EXPECT_TRUE(TakeError("Dance"));
}

TEST_F(Animation, APoseHoldsAgainstCodeFindsItsKeysBackwardsAndRestsWhenTheNextClipLeavesItOut) {
  Object& arm = object.AddChild("Arm", {1, 0});
  Animator& animator = object.Add<Animator>();
  // Without a blend the next pose holds at once, so the arm can be read right after Play.
  animator.BlendTime = 0;
  animator.Add(Clip("Hold", 1).Looping().Rotation("Arm", Hold(30)));
  animator.Add(Clip("Reach", 1).X("Arm", {{0, 0}, {0.5f, 1, Ease::Linear}, {1, 3, Ease::Linear}}));
  animator.Play("Hold");
  runtime.RunFrame();
  arm.SetLocalRotation(-5);
  runtime.RunFrame();
  EXPECT_EQ(arm.LocalRotation(), 30);

  animator.Play("Reach");
  EXPECT_EQ(arm.LocalRotation(), 0);
  // The times jump back and forth, so the key search can't count on moving forwards. At 0.75 the
  // offset is half way from 1 to 3, so 2, and the rest position of 1 makes it 3.
  for (const auto& [seconds, x] : {std::pair{0.75f, 3.f}, {0.25f, 1.5f}, {0.9f, 3.6f}, {0.f, 1.f}}) {
    animator.Seek(seconds);
    EXPECT_NEAR(arm.LocalPosition().x, x, 1e-5f) << seconds;
  }
}

}  // namespace
}  // namespace tumbrelin
