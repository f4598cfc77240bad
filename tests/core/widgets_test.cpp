/*
 * Drives frames, toggles and tabs with simulated keys and touches. Callbacks leave short notes,
 * and the tests compare those with the order expected.
 */
#include "core/widgets/controls.h"
#include "core/widgets/frames.h"
#include "support/touch_test.h"

namespace tumbrelin {
namespace {

using Widgets = TouchTest;

TEST_F(Widgets, EscapeClosesThePopupBeforeItLeavesTheViewAndAToastIsNeverInTheWay) {
  ViewManager& views = canvas.Add<ViewManager>();
  PopupManager& popups = AddCanvas(Scene::Current(), "Popups", 1).Add<PopupManager>();
  views.Register<View>("shop", [this](View& view) { AddViewFrame(view, "", {view, [this] { Note("back"); }}); });
  popups.Register<Popup>("buy", [](Popup& popup) { AddPopupFrame(popup, {}); });
  popups.Register<Popup>("consent", [](Popup& popup) { AddPopupFrame(popup, {.closable = false}); });
  popups.Register<Popup>("toast", [](Popup& popup) { AddToastFrame(popup, ""); });
  views.Show("shop");
  popups.Show("buy", {}, {canvas, [this](bool cancelled, const ScreenData&) { Note(cancelled ? "cancelled" : "?"); }});
  // Shown after the popup, yet the next Escape must pass it by and cancel `buy`.
  popups.Show("toast");
  runtime.RunFor(0.5f);
  Press(KeyCode::Escape);
  // Follows at once, and must not leave the shop as well; the press half a second later does.
  Press(KeyCode::Escape);
  EXPECT_EQ(Heard(), "cancelled");
  runtime.RunFor(0.5f);
  Press(KeyCode::Escape);
  popups.Show("consent");
  // A popup that cannot be closed still keeps Escape from the view, so `back` is noted only once.
  Press(KeyCode::Escape);
  EXPECT_EQ(Heard(), "back");
}

TEST_F(Widgets, TogglesAndTabsReportOnlyWhatThePlayerDoes) {
  Toggle& toggle = AddToggle(canvas, "Side", {0, 300});
  Tabs& tabs = AddTabs(canvas, "Tabs", {.size = {900, 120}}, {{}, {}, {}});
  toggle.Changed.Subscribe(toggle, [this](bool on) { Note(on ? "on" : "off"); });
  tabs.Pressed.Subscribe(tabs, [this](int index) { Note(std::to_string(index)); });
  toggle.SetOn(true);
  tabs.Select(1);
  // The tabs' row is 900 wide, so 520 and 1400 fall just inside its first and last tab. Neither
  // `SetOn` nor `Select` left a note, but a tap on the tab already selected does.
  for (Vec2 pixel : {At(toggle), Vec2(520, 540), Vec2(1400, 540), Vec2(1400, 540)}) Tap(pixel);
  EXPECT_EQ(Heard(), "off 0 2 2");
  EXPECT_EQ(tabs.Selected(), 2);
}

}  // namespace
}  // namespace tumbrelin
