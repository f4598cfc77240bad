#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/input/input.h"
#include "engine/objects/scene.h"
#include "engine/objects/scenes.h"
#include "engine/ui/widget.h"

namespace tumbrelin {
namespace {

/// Plays the menus as somebody on the sofa would, with only a game controller in hand.
class Controller : public testing::Test {
 protected:
  void Push(float x, float y) {
    drive.PadStick(0, {x, y});
    drive.Wait(0.1f);
    drive.PadStick(0, {0, 0});
    drive.Wait(0.3f);
  }
  void South() {
    drive.PadPress(0, PadButton::South);
    drive.Wait(1);
  }
  std::string Focused() const { return Input::PadFocus() ? Input::PadFocus()->Self().Path() : ""; }

  Driver drive{{.seed = 3}};
};

TEST_F(Controller, OpensAGameFromTheMenuAndPlaysRedInIt) {
  drive.Set("HammerTutorial", 1);
  drive.Load("MenuScene");
  drive.Wait(1);
  // The first press shows where the focus is, and presses nothing.
  South();
  EXPECT_EQ(Scenes::ActiveName(), "MenuScene");
  EXPECT_TRUE(Focused().ends_with("OnQuickGame")) << Focused();
  // The quick game's list opens under its lesson, whose default button takes the focus.
  South();
  EXPECT_TRUE(Focused().ends_with("GotIt")) << Focused();
  // The east button closes the lesson, and then goes back to the main page.
  drive.PadPress(0, PadButton::East);
  drive.Wait(1);
  EXPECT_TRUE(Focused().find("menu-quick") != std::string::npos) << Focused();
  drive.PadPress(0, PadButton::East);
  drive.Wait(1);
  EXPECT_TRUE(Focused().ends_with("OnQuickGame")) << Focused();
  South();
  for (int step = 0; step < 3; ++step) Push(0, 1);
  for (int step = 0; step < 5; ++step) Push(-1, 0);
  EXPECT_TRUE(Focused().ends_with("Cell0/sumo")) << Focused();
  // Down the list, which scrolls to keep the focus in its middle, and along.
  for (int step = 0; step < 3; ++step) Push(0, -1);
  Push(1, 0);
  Push(1, 0);
  EXPECT_TRUE(Focused().ends_with("Cell17/hammer")) << Focused();
  South();
  for (int step = 0; step < 3; ++step) Push(-1, 0);
  South();
  ASSERT_TRUE(drive.Until("HammerGame", 10));
  EXPECT_EQ(drive.Get("PlayerNumers"), 1);

  ASSERT_TRUE(drive.Until("PlayerRed", 5));
  drive.Wait(2.5f);
  const float start = Scene::Current().Find("PlayerRed")->Position().x;
  drive.PadStick(0, {1, 0.1f});
  drive.Wait(1);
  EXPECT_GT(Scene::Current().Find("PlayerRed")->Position().x, start + 1);
  // Start pauses, as Esc does, and the focus lands on the pause panel.
  drive.PadStick(0, {0, 0});
  drive.PadPress(0, PadButton::Start);
  drive.Wait(0.5f);
  EXPECT_NE(Focused(), "");
}

}  // namespace
}  // namespace tumbrelin
