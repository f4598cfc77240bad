/*
 * Drives interface controls with simulated touches, keys, text and window sizes, then checks where
 * things lie and what they report. Buttons and callbacks note words, and `Heard` hands those over
 * joined by spaces and forgets them, so each check covers only what came since the last. Expected
 * points are window pixels counted from the top left, and a rectangle at zero offset on the canvas
 * is centred on (960, 540).
 */
#include "engine/time/time.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "support/touch_test.h"

namespace tumbrelin {
namespace {

using Ui = TouchTest;

TEST_F(Ui, AnchorsFollowTheWindowFromFourByThreeToUltrawide) {
  Object& corner = AddRect(canvas, "Corner", {-100, -100}, Vec2(50), Anchor::kTopRight);
  Object& sheet = AddStretched(canvas, "Sheet", Vec2(60));
  Object& foot = AddRect(sheet, "Foot", {0, 40}, Vec2(50), Anchor::kBottom);
  const struct {
    Vec2 window, sheet;
    // Pixels to a canvas unit: the smaller of width / 1920 and height / 1080. At 1024 by 768 it is
    // 0.533, which makes the canvas 1920 by 1440 units, and margins of 60 leave the sheet 1800 by
    // 1320.
    float zoom;
  } cases[] = {{{1024, 768}, {1800, 1320}, 1024 / 1920.f}, {{2520, 1080}, {2400, 960}, 1}};
  for (const auto& c : cases) {
    Screen::SetSize(c.window);
    runtime.RunFrame();
    EXPECT_TRUE(Near(sheet.Require<UiRect>().Size(), c.sheet));
    EXPECT_TRUE(Near(At(corner), {c.window.x - 100 * c.zoom, 100 * c.zoom}));
    // The foot is 40 above the sheet's bottom edge, which is itself 60 above the window's.
    EXPECT_TRUE(Near(At(foot), {c.window.x / 2, c.window.y - 100 * c.zoom}));
  }
}

TEST_F(Ui, NestedGroupsSettleInOneFrameAndSkipInactiveChildren) {
  Object& column = AddRect(canvas, "Column", Vec2(0), Vec2(0));
  column.Add<ColumnLayout>(20).FitContent = true;
  Object& row = AddRect(column, "Row", Vec2(0), Vec2(0));
  row.Add<RowLayout>(10).FitContent = true;
  for (const char* name : {"A", "Gone", "B"}) AddRect(row, name, Vec2(0), {100, 50});
  row.At("Gone").SetActive(false);
  Object& grid = AddRect(column, "Grid", Vec2(0), Vec2(0));
  grid.Add<GridLayout>(2, Vec2(30), Vec2(10)).FitContent = true;
  for (const char* name : {"1", "2", "3"}) AddRect(grid, name, Vec2(0), Vec2(0));
  // One frame must settle both levels, though the column's size depends on its children's. The row
  // is 100 + 10 + 100 = 210 wide without its inactive child, and the grid 30 + 10 + 30 = 70 high,
  // so the column is 50 + 20 + 70 = 140 high.
  runtime.RunFrame();
  EXPECT_TRUE(Near(column.Require<UiRect>().Size(), {210, 140}));
  EXPECT_TRUE(Near(HitTest::CentreOf(row.At("B")), {1015, 495}));
  EXPECT_TRUE(Near(HitTest::CentreOf(grid.At("3")), {940, 595}));
}

TEST_F(Ui, ASliderFollowsItsFingerPastItsEnds) {
  Slider& slider = AddRect(canvas, "Age", Vec2(0), {500, 100}).Add<Slider>(0, 10);
  slider.WholeNumbers = true;
  slider.EndMargin = 50;
  slider.Handle = slider.Self().AddChild("Handle");
  slider.Changed.Subscribe(slider, [this](float value) { Note(std::to_string(int(value))); });
  // The end margins leave 400 pixels of travel, from 760 to 1160, or 40 to a whole number. 1045
  // gives 7.125, so the value is 7 and the handle sits at 760 + 7 * 40 = 1040. 1046 is still 7 and
  // is not reported again.
  Down(0, {1045, 540});
  Move(0, {1046, 540});
  EXPECT_TRUE(Near(At(*slider.Handle), {1040, 540}));
  Move(0, {1900, 20});
  EXPECT_EQ(Heard(), "7 10");
}

TEST_F(Ui, ATextFieldEditsWholeCharactersAndKeepsItsKeysFromTheSeats) {
  AddNotingButton(canvas, "Jump", {500, 0}).Pad = 0;
  TextField& field = AddRect(canvas, "Name", Vec2(0), {400, 100}).With<Text>().Add<TextField>();
  field.CharacterLimit = 4;
  field.Submitted.Subscribe(field, [this](std::string text) { Note(text); });
  Send(InputFeed::TextInput, "unheard");
  Tap(At(field));
  // The line break and the invalid byte are dropped, and the limit counts characters, not bytes.
  Send(InputFeed::TextInput, "Ж\n\xff猫abc");
  EXPECT_EQ(field.Label->Value(), "Ж猫ab");
  // Two steps left put the caret between 猫 and a. Backspace takes the first and Delete the second,
  // so é lands between Ж and b.
  for (KeyCode key : {KeyCode::A, KeyCode::Left, KeyCode::Left, KeyCode::Backspace, KeyCode::Delete}) Press(key);
  Send(InputFeed::TextInput, "é");
  Press(KeyCode::Enter);
  EXPECT_EQ(Heard(), "Жéb");
  EXPECT_FALSE(InputFeed::WantsText());

  Tap(At(field));
  EXPECT_TRUE(InputFeed::WantsText());
  Tap({10, 10});
  EXPECT_FALSE(InputFeed::WantsText());
}

/// Ten rows of 200 in a window of 600, whose top edge is at pixel 240.
class Scrolling : public TouchTest {
 protected:
  Scrolling() {
    view.Content().Add<ColumnLayout>().FitContent = true;
    for (int i = 0; i < 10; ++i) AddNotingButton(view.Content(), "Row" + std::to_string(i));
    // With the scaled clock stopped, coasting and springing back must still run.
    Time::SetScale(0);
    runtime.RunFrame();
  }

  ScrollView& view = AddRect(canvas, "List", Vec2(0), {400, 600}).Add<ScrollView>();
};

TEST_F(Scrolling, StartsAtItsFirstRowAndTakesNoTouchOutsideItsWindow) {
  EXPECT_TRUE(Near(At(view.Content().At("Row0")), {960, 340}));
  // Below the window's bottom edge at 840, where Row3 would lie if it were not cut off.
  Tap({960, 940});
  Tap({960, 740});
  EXPECT_EQ(Heard(), "Row2");
}

TEST_F(Scrolling, ADragCancelsTheClickOfItsRowButATrembleDoesNot) {
  Down(0, {960, 740});
  Move(0, {963, 732});
  Up(0);
  EXPECT_EQ(Heard(), "Row2");

  Down(0, {960, 740});
  Move(0, {960, 440});
  // Holding still before letting go leaves no speed for a fling, so the list stays at 300.
  runtime.RunFor(0.5f);
  Up(0);
  runtime.RunFor(1);
  EXPECT_NEAR(view.Position(), 300, 0.1);
  EXPECT_EQ(Heard(), "");
}

TEST_F(Scrolling, AFlingCoastsUntilATouchCatchesItAndAPullSpringsBack) {
  Down(0, {960, 740});
  for (int i = 1; i <= 6; ++i) Move(0, {960, 740 - 30 * i});
  Up(0);
  runtime.RunFor(0.2f);
  // The drag accounts for only 180, so the rest of the way past 400 is coasting. The touch that
  // stops it must not click a row.
  Tap({960, 540});
  const float caught = view.Position();
  runtime.RunFor(1);
  EXPECT_GT(caught, 400);
  EXPECT_EQ(view.Position(), caught);
  EXPECT_EQ(Heard(), "");

  view.SetPosition(0);
  Down(0, {960, 300});
  Move(0, {960, 600});
  EXPECT_LT(view.Position(), -50);
  Up(0);
  runtime.RunFor(1.5f);
  EXPECT_EQ(view.Position(), 0);
}

TEST_F(Scrolling, TheWheelAndTheBarMoveItNoFurtherThanItsEnds) {
  InputFeed::Hover(Vec2(960, 540));
  Send(InputFeed::Wheel, Vec2(0, -50));
  runtime.RunFor(0.5f);
  // Ten rows of 200 less the window's 600 leave 1400 as the furthest position. The middle of the
  // bar stands for half of that.
  EXPECT_NEAR(view.Position(), 1400, 0.1);

  ScrollBar& bar = AddRect(canvas, "Bar", {300, 0}, {50, 600}).Add<ScrollBar>();
  bar.View = view;
  Down(0, At(bar));
  EXPECT_NEAR(view.Position(), 700, 0.1);
  Move(0, Vec2(0));
  EXPECT_EQ(view.Position(), 0);
}

}  // namespace
}  // namespace tumbrelin
