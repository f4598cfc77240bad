/*
 * Feeds fingers, keys and controllers into a runtime and checks which buttons click and how the
 * sticks of the four seats tilt. Buttons note what happens to them, and Heard() gives the notes
 * since it was last read, so an expected string covers just the steps since the check before. A
 * pad number ties a stick or button to the seat whose keys and controller work it. The two tests
 * at the end need no canvas: one calls the focus search with plain points, the other builds its
 * own runtimes.
 */
#include "engine/input/input.h"

#include "engine/input/focus_step.h"
#include "engine/ui/stick.h"
#include "support/touch_test.h"

namespace tumbrelin {
namespace {

class Touch : public TouchTest {
 protected:
  Stick& AddStick(int pad) {
    // The centres lie 400 apart, at x -600, -200, 200 and 600 for pads 0 to 3, so sticks 240 wide
    // don't overlap.
    Stick& stick = AddRect(canvas, "Stick", {400 * pad - 600, -400}, Vec2(240)).Add<Stick>();
    stick.Pad = pad;
    return stick;
  }
  /// It notes its presses and releases too.
  Button& AddTalkingButton() {
    // The button notes this name when it is clicked, which comes after its release.
    Button& button = AddNotingButton(canvas, "click");
    button.Pressed.Subscribe(button, [this] { Note("press"); });
    button.Released.Subscribe(button, [this] { Note("release"); });
    return button;
  }
  Object& AddCover() {
    Object& cover = AddCanvas(Scene::Current(), "Cover", 5);
    // Blocks makes the bare canvas take the touches that would otherwise reach the buttons below
    // it.
    cover.Require<UiRect>().Blocks = true;
    return cover;
  }
};

TEST_F(Touch, EveryPressIsReleasedAndOnlyAFingerThatLiftsOnTheButtonClicks) {
  Button& button = AddTalkingButton();
  Object& cover = AddCover().SetActive(false);
  const struct {
    const char* what;
    std::function<void()> happens;
    const char* heard;
  } cases[] = {
      {"nothing", [] {}, "press release click"},
      {"slides off", [&] { Move(0, Vec2(5)); }, "press release"},
      {"hidden", [&] { button.Self().SetActive(false); }, "press release"},
      {"switched off", [&] { button.Interactable = false; }, "press release"},
      {"covered", [&] { cover.SetActive(true); }, "press release"},
      {"the window loses the focus", InputFeed::FocusLost, "press release"},
  };
  for (const auto& c : cases) {
    Down(0, At(button));
    // The finger is down while this happens. Where it ends the press, the release is noted here,
    // and the Up that follows must add neither a second release nor a click.
    c.happens();
    Up(0);
    EXPECT_EQ(Heard(), c.heard) << c.what;
    button.Self().SetActive(true);
    button.Interactable = true;
    cover.SetActive(false);
  }
}

TEST_F(Touch, WhatIsDrawnOnTopGetsTheTouchAndLeadsTheLiveWidgets) {
  // An order of 900 counts only within the world: the canvases are still drawn above it, so this
  // button comes last.
  Object& inWorld = AddPixelSpace(Scene::Current().Add("Sign").SetOrder(900), "Pixels");
  Object& nestedCanvas = Scene::Current().Add("Kit").AddChild("Overlay").SetOrder(1).With<Canvas>();
  Button& overlay = AddNotingButton(nestedCanvas, "overlay");
  Button& raised = AddNotingButton(canvas, "raised");
  raised.Self().SetOrder(50);
  Button& earlier = AddNotingButton(canvas, "earlier");
  Button& later = AddNotingButton(canvas, "later");
  AddNotingButton(inWorld, "world");
  runtime.RunFrame();
  std::string topmostFirst;
  for (const Widget* widget : HitTest::LiveWidgets()) topmostFirst += widget->Self().Name() + " ";
  EXPECT_EQ(topmostFirst, "overlay raised later earlier world ");
  // A button that is switched off still takes the touch. This tap leaves no note, where one that
  // passed through would have put "raised" first.
  overlay.Interactable = false;
  Tap(At(overlay));
  overlay.Interactable = true;
  // The buttons lie over each other, so each has to be hidden before a tap can reach the next.
  for (Button* top : {&overlay, &raised, &later, &earlier}) {
    Tap(At(*top));
    top->Self().SetActive(false);
  }
  Tap(At(inWorld));
  EXPECT_EQ(Heard(), "overlay raised later earlier world");
}

TEST_F(Touch, FourFingersTiltFourSticksAndEachIsExactlyZeroAtRestOrHidden) {
  Screen::SetSize({1024, 768});
  const Vec2 tilts[] = {{1, 0}, {0, -0.5f}, {-0.6f, 0.6f}, {0.3f, 0.9f}};
  std::vector<Stick*> sticks;
  for (int pad = 0; pad < 4; ++pad) sticks.push_back(&AddStick(pad));
  // Turning the stick's object must not turn its reading: the tilt is still expected in screen
  // directions.
  sticks[3]->Self().SetLocalRotation(180);
  for (int pad = 0; pad < 4; ++pad) InputFeed::PointerDown(pad, At(*sticks[pad]));
  // Screen y grows downwards and tilt y upwards, hence the flip. Full tilt is 70 units of a canvas
  // 1920 wide, so on this screen it is 70 * 1024 / 1920, or about 37 pixels.
  for (int pad = 0; pad < 4; ++pad) Move(pad, At(*sticks[pad]) + tilts[pad] * Vec2(1, -1) * 70.f * (1024 / 1920.f));
  for (int pad = 0; pad < 4; ++pad) EXPECT_TRUE(Near(Input::Axis(pad), tilts[pad], 0.01f)) << pad;
  EXPECT_TRUE(Input::LastWasTouch());

  Up(0);
  // Hiding a stick makes it drop its finger. Finger 1 has not lifted, yet the stick stays at zero
  // when it is shown again.
  sticks[1]->Self().SetActive(false);
  EXPECT_EQ(Input::Axis(0), Vec2(0));
  EXPECT_EQ(sticks[1]->Value(), Vec2(0));
  sticks[1]->Self().SetActive(true);
  Move(2, At(*sticks[2]) + Vec2(600, 0));
  EXPECT_EQ(sticks[1]->Value(), Vec2(0));
  EXPECT_TRUE(Near(Input::Axis(2), {1, 0}, 0.01f));
  EXPECT_TRUE(Near(Input::Axis(3), tilts[3], 0.01f));
}

TEST_F(Touch, ASecondThumbTakesOverTheStickWhenTheFirstLifts) {
  const Vec2 centre = At(AddStick(0));
  Down(0, centre + Vec2(80, 0));
  // The second thumb lands on the opposite side, so the check below shows that the first still
  // holds the stick.
  Down(1, centre - Vec2(80, 0));
  EXPECT_GT(Input::Axis(0).x, 0.9f);
  Up(0);
  Move(1, centre - Vec2(81, 0));
  EXPECT_LT(Input::Axis(0).x, -0.9f);
}

TEST_F(Touch, KeysTiltOnlyTheirOwnSeatsStickAndNeverExactlyAlongAnAxis) {
  using enum KeyCode;
  for (int pad = 0; pad < 4; ++pad) AddStick(pad);
  // Of two opposed keys the later one counts, so A and then D tilts right. K and L together make a
  // diagonal of length 1, not 1.41.
  const struct {
    std::vector<KeyCode> keys;
    int pad;
    Vec2 tilt;
  } cases[] = {{{W}, 0, {0, 1}},  {{A, D}, 0, {1, 0}},   {{Left}, 1, {-1, 0}}, {{K, L}, 2, {0.707f, -0.707f}},
               {{G}, 3, {0, -1}}, {{Numpad6}, 3, {1, 0}}};
  for (const auto& c : cases) {
    for (KeyCode key : c.keys) Hold(key);
    EXPECT_TRUE(Near(Input::Axis(c.pad), c.tilt, 0.01f));
    // The product is 0 as soon as either part is, so both parts must be off zero, yet by no more
    // than the 0.01 allowed above.
    EXPECT_NE(Input::Axis(c.pad).x * Input::Axis(c.pad).y, 0);
    EXPECT_EQ(Input::Axis((c.pad + 1) % 4), Vec2(0));
    for (KeyCode key : c.keys) Release(key);
    EXPECT_EQ(Input::Axis(c.pad), Vec2(0));
  }
  EXPECT_FALSE(Input::LastWasTouch());
}

TEST_F(Touch, AKeyHeldThroughTheCountdownSteersAsSoonAsTheStickAppears) {
  Stick& stick = AddStick(0);
  stick.Self().SetActive(false);
  // The key goes down with no stick to steer and is not pressed again, so the stick has to pick up
  // the held state once it is shown.
  Hold(KeyCode::D);
  EXPECT_EQ(Input::Axis(0), Vec2(0));
  stick.Self().SetActive(true);
  runtime.RunFrame();
  EXPECT_GT(Input::Axis(0).x, 0.99f);
  // No release is sent for D, so the loss of focus itself must drop the held keys, or the stick
  // would stay tilted.
  Send(InputFeed::FocusLost);
  EXPECT_EQ(Input::Axis(0), Vec2(0));
}

TEST_F(Touch, AnyOfASeatsKeysIsItsButtonUnlessThatIsCovered) {
  AddTalkingButton().Pad = 2;
  Press(KeyCode::W);
  Hold(KeyCode::J);
  Hold(KeyCode::J);
  Press(KeyCode::I);
  EXPECT_EQ(Heard(), "press");
  Release(KeyCode::J);
  EXPECT_EQ(Heard(), "release click");
  AddCover();
  Press(KeyCode::J);
  EXPECT_EQ(Heard(), "");
}

TEST_F(Touch, EscapePressesOnlyABackButtonThatAFingerCouldReachAndDoesNotRepeat) {
  AddNotingButton(canvas, "pause").IsBack = true;
  // The key is still down when it is pressed again below, so that press is a repeat and "pause" is
  // noted once.
  Hold(KeyCode::Escape);
  Press(KeyCode::Escape);
  Object& cover = AddCover();
  // The cover now lies over "pause", so this Escape clicks nothing until the cover has a back
  // button of its own.
  Press(KeyCode::Escape);
  AddNotingButton(cover, "resume", {500, 0}).IsBack = true;
  AddNotingButton(cover, "restart", {-500, 0}).IsDefault = true;
  Press(KeyCode::Escape);
  Press(KeyCode::Enter);
  EXPECT_EQ(Heard(), "pause resume restart");
}

TEST_F(Touch, ControllersTakeTheFreeSeatsInTurnAndLeaveThemTheirKeysWhenPulled) {
  for (int pad = 0; pad < 3; ++pad) AddStick(pad);
  AddTalkingButton().Pad = 1;
  Hold(KeyCode::D);
  // Seats go by the order of attaching, not by the controller's number: 7 gets seat 0 and 8 gets
  // seat 1.
  for (int controller : {7, 8}) Send(InputFeed::PadAttached, controller);
  Send(InputFeed::PadTilt, 8, Vec2(0, -1));
  EXPECT_TRUE(Near(Input::Axis(1), {0, -1}, 0.01f));
  // A controller overrules the keys of its seat while it is off its centre, and the keys come back when it is pulled.
  Send(InputFeed::PadTilt, 7, Vec2(-0.3f, 0.4f));
  EXPECT_TRUE(Near(Input::Axis(0), {-0.3f, 0.4f}, 0.01f));
  Send(InputFeed::PadDetached, 7);
  EXPECT_GT(Input::Axis(0).x, 0.99f);
  // The next controller takes the seat that the pulled one left, and its south button is that seat's button.
  Send(InputFeed::PadAttached, 9);
  Send(InputFeed::PadPress, 9, PadButton::Left, true);
  EXPECT_LT(Input::Axis(0).x, -0.99f);
  Send(InputFeed::PadPress, 8, PadButton::South, true);
  EXPECT_EQ(Heard(), "press");
  // Pulling the controller ends its press with a release but no click, and the tilt it still held
  // goes back to zero.
  Send(InputFeed::PadDetached, 8);
  EXPECT_EQ(Heard(), "release");
  EXPECT_EQ(Input::Axis(1), Vec2(0));
}

TEST_F(Touch, AControllerMovesAFocusBetweenTheButtonsAndPressesTheFocusedOne) {
  // A row of three, and one above the middle: the focus starts on the default button.
  AddNotingButton(canvas, "left", {-500, 0});
  AddNotingButton(canvas, "middle").IsDefault = true;
  AddNotingButton(canvas, "right", {500, 0});
  AddNotingButton(canvas, "top", {80, 350});
  AddNotingButton(canvas, "back", {-800, 400}).IsBack = true;
  Send(InputFeed::PadAttached, 3);
  // The tilt has to return to the centre, as a stick held over doesn't step again.
  const auto push = [&](Vec2 tilt) {
    Send(InputFeed::PadTilt, 3, tilt);
    Send(InputFeed::PadTilt, 3, Vec2(0));
  };
  const auto south = [&] {
    Send(InputFeed::PadPress, 3, PadButton::South, true);
    Send(InputFeed::PadPress, 3, PadButton::South, false);
  };
  // With no focus yet, the first press only brings it out on "middle" and clicks nothing.
  south();
  EXPECT_EQ(Heard(), "");
  south();
  push({1, 0});
  south();
  push({-1, 0});
  push({0, 1});
  south();
  // A stick held over moves one step, to the neighbour that way rather than the one below.
  Send(InputFeed::PadTilt, 3, Vec2(-0.95f, 0.1f));
  Send(InputFeed::PadTilt, 3, Vec2(-1, 0.05f));
  Send(InputFeed::PadTilt, 3, Vec2(0));
  south();
  // The d-pad steps too.
  Send(InputFeed::PadPress, 3, PadButton::Right, true);
  Send(InputFeed::PadPress, 3, PadButton::Right, false);
  south();
  // East clicks the back button from wherever the focus is, and the focus stays on "top".
  Send(InputFeed::PadPress, 3, PadButton::East, true);
  EXPECT_EQ(Heard(), "middle right top back top back");
  ASSERT_NE(Input::PadFocus(), nullptr);
  EXPECT_EQ(Input::PadFocus()->Self().Name(), "top");
  // A finger takes over, and the focus is gone.
  Tap(At(canvas.At("left")));
  EXPECT_EQ(Input::PadFocus(), nullptr);
  EXPECT_EQ(Heard(), "left");
}

TEST(FocusStep, GoesToTheNearestNeighbourThatWay) {
  const std::vector<Vec2> places{{0, 0}, {300, 10}, {600, 0}, {280, -400}, {900, -350}};
  // The starting place is itself in the list and must not be chosen; -1 means that nothing lies
  // that way. Down from {600, 0}, place 4 is {300, -350} away and place 3 is {-320, -400} away, so
  // 4 is nearer.
  const struct {
    Vec2 from, direction;
    int expected;
  } cases[] = {{{0, 0}, {1, 0}, 1},    {{300, 10}, {1, 0}, 2}, {{600, 0}, {1, 0}, 4},    {{900, -350}, {1, 0}, -1},
               {{600, 0}, {0, -1}, 4}, {{0, 0}, {0, -1}, 3},   {{280, -400}, {0, 1}, 1}, {{0, 0}, {-1, 0}, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(FocusStep(c.from, c.direction, places), c.expected) << c.from.x << "," << c.from.y;
  }
}

TEST(DebugKeys, ReachTheGameOnlyWhenAskedForAndForOneFrame) {
  for (const bool debugKeys : {false, true}) {
    Runtime runtime({.debugKeys = debugKeys});
    // The key is not released, so the second frame shows that a press counts for one frame,
    // however long the key is held.
    InputFeed::KeyDown(KeyCode::Space);
    runtime.RunFrame();
    EXPECT_EQ(Input::WasPressed(DebugKey::Space), debugKeys);
    EXPECT_FALSE(Input::WasPressed(DebugKey::Q));
    runtime.RunFrame();
    EXPECT_FALSE(Input::WasPressed(DebugKey::Space));
  }
}

}  // namespace
}  // namespace tumbrelin
