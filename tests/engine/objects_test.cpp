/*
 * Checks the life of scene objects: the order of their callbacks, how placements follow the tree,
 * and how timers, routines and subscriptions end. Small components write down or count the
 * callbacks that reach them, and the tests compare those records after running frames. Switching
 * an object on or off tells its components at once, while starting, loading a scene and destroying
 * wait for a frame, so many checks come in pairs around RunFrame(). The timing tests build on the
 * same fixture and share one counter.
 */
#include <span>

#include <gmock/gmock.h>

#include "engine/objects/scene.h"
#include "engine/objects/scenes.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

using testing::ElementsAre;

/// Writes down the callbacks it hears, as "Name.callback".
class Diarist : public Component {
 public:
  // The component keeps a reference, so the diary has to outlive it.
  explicit Diarist(std::vector<std::string>& diary) : diary_(diary) {}
  std::function<void()> WhenDisabled;

 private:
  void Note(const char* what) { diary_.push_back(Self().Name() + '.' + what); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStart() override { Note("start"); }
  void OnDisabled() override {
    Note("disabled");
    // This runs in the middle of the switching off, so a test can change the tree at that moment.
    // Calling an empty std::function would throw, hence the check.
    if (WhenDisabled) WhenDisabled();
  }
  void OnDestroyed() override { Note("destroyed"); }

  std::vector<std::string>& diary_;
};

/// Counts the step and frame callbacks of the kinds it is made for, and leaves the rest to the defaults, as a component
/// that does not override them.
template <bool Steps, bool Frames, bool LateFrames>
class Counter : public Component {
 public:
  int steps = 0, frames = 0, lateFrames = 0;

 private:
  // The template overrides all three callbacks in any case, so passing the call on to the base is
  // what makes one count as not overridden. The cast gives both branches the type void.
  void OnStep() override { Steps ? void(++steps) : Component::OnStep(); }
  void OnFrame() override { Frames ? void(++frames) : Component::OnFrame(); }
  void OnLateFrame() override { LateFrames ? void(++lateFrames) : Component::OnLateFrame(); }
};

/// Counts the moves that it hears of.
class Hearer : public Component {
 public:
  int moves = 0;

 private:
  void OnPlacementChanged() override { ++moves; }
};

/// Writes its object's name down in every frame.
class Roll : public Component {
 public:
  explicit Roll(std::vector<std::string>& names) : names_(names) {}

 private:
  void OnFrame() override { names_.push_back(Self().Name()); }

  std::vector<std::string>& names_;
};

class Objects : public testing::Test {
 protected:
  // This hands over the entries and empties the diary, so the next check starts afresh.
  std::vector<std::string> Diary() { return std::exchange(diary, {}); }

  // Declared before the runtime and so destroyed after it: components that are torn down with the
  // runtime can still write here.
  std::vector<std::string> diary;
  Runtime runtime;
  Scene& scene = Scene::Current();
};

TEST_F(Objects, ALoadCreatesEverythingBeforeAnythingStartsAndKeepsPersistentRoots) {
  Scenes::Register({"Yard", [&](Scene& scene) {
                      scene.Add("A").With<Diarist>(diary).AddChild("B").With<Diarist>(diary);
                      // It is switched off while the scene is still being built, before callbacks
                      // go out, so it leaves no entry, not even "created".
                      scene.Add("Asleep").With<Diarist>(diary).SetActive(false);
                    }});
  const Ref<Object> kept = scene.Add("Kept").KeepAcrossScenes();
  Scenes::Load("Yard");
  runtime.RunFrame();
  EXPECT_THAT(Diary(), ElementsAre("A.created", "A.enabled", "B.created", "B.enabled", "A.start", "B.start"));

  const Ref<Object> old = scene.Find("B");
  Scenes::Reload();
  // The reload waits for the next frame, so the old objects are still there right after the call.
  EXPECT_TRUE(old);
  runtime.RunFrame();
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  // Both old objects are disabled before either is destroyed. The entries after these four come
  // from the new load.
  EXPECT_THAT(std::span(diary).first(4), ElementsAre("A.disabled", "B.disabled", "A.destroyed", "B.destroyed"));

  Scenes::Load("Nowhere");
  EXPECT_TRUE(TakeError("Nowhere"));
}

TEST_F(Objects, ActivationCreatesAtOnceAndStartsLaterAndOnlyOnce) {
  Object& object = scene.Add("A").SetActive(false).With<Diarist>(diary);
  runtime.RunFrame();
  // The second call changes nothing: there is one creation and one enabling, both at once, and the
  // start is left to the next frame.
  object.SetActive(true).SetActive(true);
  EXPECT_THAT(Diary(), ElementsAre("A.created", "A.enabled"));
  runtime.RunFrame();
  object.SetActive(false).SetActive(true);
  runtime.RunFrame();
  EXPECT_THAT(Diary(), ElementsAre("A.start", "A.disabled", "A.enabled"));
}

TEST_F(Objects, AChildCanLeaveItsParentWhileThatIsBeingSwitchedOff) {
  Object& parent = scene.Add("Parent", {3, 0}).SetLocalRotation(90).SetScale(2);
  Object& child = parent.AddChild("Child", {1, 0});
  // The child leaves from within its parent's OnDisabled, and must then escape the destruction of
  // that parent.
  parent.Add<Diarist>(diary).WhenDisabled = [&] { child.SetParent(nullptr); };
  runtime.RunFrame();
  parent.Destroy();
  runtime.RunFrame();
  ASSERT_EQ(scene.Find("Child"), &child);
  // Leaving keeps the world placement: {1, 0} doubled is {2, 0}, turned by 90 degrees it is {0,
  // 2}, and from {3, 0} that leads to {3, 2}.
  EXPECT_LT(Distance(child.Position(), {3, 2}), 1e-5);
  EXPECT_EQ(child.Rotation(), 90);
  EXPECT_EQ(child.Scale(), Vec2(2));
}

TEST_F(Objects, AnUprightChildIgnoresTurningAndMirroring) {
  Object& child = scene.Add("Parent").SetLocalRotation(70).SetScale({-2, 2}).AddChild("Child", {1, 1}).SetUpright();
  // Just the size of the parent's scale reaches an upright child: {1, 1} becomes {2, 2}, without
  // the turn of 70 degrees or the minus sign.
  EXPECT_LT(Distance(child.Position(), {2, 2}), 1e-5);
  EXPECT_EQ(child.Rotation(), 0);
}

TEST_F(Objects, EachStepAndFrameCallbackKeepsReachingWhatOverridesIt) {
  auto& all = scene.Add("All").Add<Counter<true, true, true>>();
  auto& steps = scene.Add("Steps").Add<Counter<true, false, false>>();
  auto& frames = scene.Add("Frames").Add<Counter<false, true, false>>();
  auto& late = scene.Add("Late").Add<Counter<false, false, true>>();
  runtime.RunFor(2);
  // Two seconds hold about 100 steps and 120 frames, so frames outnumber steps.
  EXPECT_GT(all.steps, 90);
  EXPECT_GT(all.frames, all.steps);
  EXPECT_EQ(steps.steps, all.steps);
  EXPECT_EQ(frames.frames, all.frames);
  EXPECT_EQ(late.lateFrames, all.lateFrames);
  EXPECT_EQ(steps.frames + steps.lateFrames + frames.steps + frames.lateFrames + late.steps + late.frames, 0);
}

TEST_F(Objects, AWorldTurnOnceReadFollowsEveryChangeAbove) {
  Object& top = scene.Add("Top");
  Object& middle = top.AddChild("Middle", {1, 0});
  Object& child = middle.AddChild("Child", {1, 0}).SetLocalRotation(10);
  // This first read matters: a turn that was kept from here without heeding the changes above
  // would fail the checks below.
  EXPECT_EQ(child.Rotation(), 10);
  top.SetLocalRotation(90);
  EXPECT_FLOAT_EQ(child.Rotation(), 100);
  middle.SetScale({-1, 1});
  // Mirroring makes the child's own 10 count as -10, so 90 - 10.
  EXPECT_FLOAT_EQ(child.Rotation(), 80);
  // The change of parent keeps the world turn of 80, which is -10 under a parent at 90 and stays
  // so when that goes to 0. The mirrored child had landed on the origin, one unit out and one
  // back, and stays there too.
  child.SetParent(&top);
  top.SetLocalRotation(0);
  EXPECT_FLOAT_EQ(child.Rotation(), -10);
  EXPECT_LT(Length(child.Position()), 1e-5f);
}

TEST_F(Objects, AMoveReachesWhatHearsOfItHoweverOftenTheTreeAboveHasMovedUnread) {
  // A hearer can come under a tree that has already moved in three ways: on the leaf itself, on a
  // new child of it, or with an object carried in from elsewhere.
  const std::function<Hearer&(Object&)> ways[] = {
      [](Object& below) -> Hearer& { return below.Add<Hearer>(); },
      [](Object& below) -> Hearer& { return below.AddChild("Child").Add<Hearer>(); },
      [&](Object& below) -> Hearer& {
        Object& carried = scene.Add("Carried");
        Hearer& hearer = carried.Add<Hearer>();
        carried.SetParent(&below, false);
        return hearer;
      },
  };
  for (const auto& bring : ways) {
    Object& top = scene.Add("Top");
    Object& leaf = top.AddChild("Middle", {1, 0}).AddChild("Leaf", {1, 0});
    top.SetLocalPosition({1, 0});
    EXPECT_EQ(leaf.Position(), Vec2(3, 0));
    // Nothing reads the leaf after these two moves. Even if its placement is out of date by then,
    // the hearer must be told of the turn that follows.
    top.SetLocalPosition({2, 0});
    top.SetLocalPosition({3, 0});
    Hearer& hearer = bring(leaf);
    // Arriving may itself count as a move, so the test compares with the count from here.
    const int heard = hearer.moves;
    top.SetLocalRotation(90);
    EXPECT_EQ(hearer.moves, heard + 1);
    EXPECT_LT(Distance(leaf.Position(), {3, 2}), 1e-5f);
  }
}

TEST_F(Objects, FrameCallbacksKeepToTreeOrderThroughChangesInOneTree) {
  // This is gone before the fixture's runtime is, which Roll can bear because it writes in OnFrame
  // alone and no frame follows the test.
  std::vector<std::string> order;
  const auto frame = [&] {
    order.clear();
    runtime.RunFrame();
    return order;
  };
  Object& a = scene.Add("A").With<Roll>(order);
  Object& b = scene.Add("B");
  Object& b1 = b.AddChild("B1").With<Roll>(order);
  Object& b2 = b.AddChild("B2");
  Roll& late = b2.Add<Roll>(order);
  // Found at its first frame to have no frame callback of its own, it is sifted out of its tree's frame list alone.
  auto& stepper = b2.Add<Counter<true, false, false>>();
  Object& c = scene.Add("C").With<Roll>(order);
  EXPECT_THAT(frame(), ElementsAre("A", "B1", "B2", "C"));
  late.SetEnabled(false);
  EXPECT_THAT(frame(), ElementsAre("A", "B1", "C"));
  late.SetEnabled(true);
  EXPECT_THAT(frame(), ElementsAre("A", "B1", "B2", "C"));
  b2.SetSiblingIndex(0);
  EXPECT_THAT(frame(), ElementsAre("A", "B2", "B1", "C"));
  // A goes behind the children that B already has. In the same way B1, once it leaves B, becomes
  // the last root, behind C.
  a.SetParent(&b);
  EXPECT_THAT(frame(), ElementsAre("B2", "B1", "A", "C"));
  b1.SetParent(nullptr);
  EXPECT_THAT(frame(), ElementsAre("B2", "A", "C", "B1"));
  b.SetActive(false);
  c.Destroy();
  // C still gets its callback in the frame that follows Destroy and is missing from the one after.
  EXPECT_THAT(frame(), ElementsAre("C", "B1"));
  EXPECT_THAT(frame(), ElementsAre("B1"));
  b.SetActive(true);
  EXPECT_THAT(frame(), ElementsAre("B2", "A", "B1"));
  const int steps = stepper.steps;
  runtime.RunFor(1);
  EXPECT_EQ(stepper.steps - steps, 50) << "it still steps";
  EXPECT_EQ(stepper.frames, 0);
}

TEST_F(Objects, AShortestTurnIsTheExactRemainderOfWholeTurns) {
  for (const float from : {0.f, 179.5f, -180.f, 725.f}) {
    for (const float to : {0.f, 180.f, -180.f, 359.f, 540.f, -1000.25f, 0.001f}) {
      // The match must be exact, ties included. std::remainder rounds a tie to the even quotient:
      // from 0, a turn to 180 stays 180, but 540 is 1.5 turns, which rounds to 2 and gives -180.
      EXPECT_EQ(DeltaAngle(from, to), std::remainder(to - from, 360.f)) << from << " to " << to;
    }
  }
}

class Timing : public Objects {
 protected:
  Routine Inner() {
    co_await Wait(0.5f);
    ++count;
  }
  Routine Outer() {
    // This loop has no end of its own, so the routine has to be stopped from outside.
    for (;;) co_await Inner();
  }

  Object& object = scene.Add("Timed");
  Component& component = object.Add<Component>();
  int count = 0;
};

TEST_F(Timing, DelayedCallsOutlastDeactivationButNotPauseOrDestruction) {
  for (float delay : {1.f, 1.f, 3.f}) component.CallAfter(delay, [&] { ++count; });
  object.SetActive(false);
  Time::SetScale(0);
  // With the scale at 0 these five seconds don't count towards the delays.
  runtime.RunFor(5);
  Time::SetScale(1);
  runtime.RunFor(0.98f);
  EXPECT_EQ(count, 0);
  // This frame completes the first second, and both calls due then are made in it although the
  // object is switched off. The third, due at 3, is lost with the object.
  runtime.RunFrame();
  EXPECT_EQ(count, 2);
  object.Destroy();
  runtime.RunFor(5);
  EXPECT_EQ(count, 2);
}

TEST_F(Timing, ARepeatOfAboutAFrameNeverSkipsOneAndPhysicsStepsFiftyTimesASecond) {
  // The interval is slightly longer than a frame of 1/60 second. Over 12000 frames the difference
  // adds up to 0.04 seconds, more than two frames, and still no call may be missed.
  component.CallEvery(0, 0.01667f, [&] { ++count; });
  runtime.RunFor(200);
  EXPECT_EQ(count, 12000);
  EXPECT_EQ(Time::StepCount(), 10000);
}

TEST_F(Timing, NestedRoutinesStopForGoodOnDeactivation) {
  runtime.RunFrame();
  const Timer routine = component.StartRoutine(Outer());
  runtime.RunFor(1);
  EXPECT_EQ(count, 2);
  // The routine has counted at 0.5 and at 1 second. Switching the object straight back on must not
  // bring it back.
  object.SetActive(false).SetActive(true);
  runtime.RunFor(2);
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(routine.IsPending());
}

TEST_F(Timing, SubscriptionsEndWithTheirOwner) {
  Event<int> event;
  // The component owns the subscription and the event outlives it here, so the function must no
  // longer be called once the component is destroyed.
  event.Subscribe(component, [&](int amount) { count += amount; });
  event(2);
  object.Destroy();
  runtime.RunFrame();
  event(5);
  EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace tumbrelin
