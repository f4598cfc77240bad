/*
 * Checks how the menu switches between the main view and the leader board, and what happens
 * without a connection. Views builds a small scene, hands its objects to the component and runs
 * one frame, so each test starts with the main view active and the board and notice hidden.
 */
#include "foundation/tools/open_leader_board.h"

#include <gtest/gtest.h>

#include "engine/objects/scene.h"
#include "engine/runtime.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

struct Views {
  // Declared first because members are built in order: the scene and its objects need a running
  // runtime, and it is destroyed last.
  Runtime runtime;
  Scene& scene = Scene::Current();
  Object& main = scene.Add("MainCamera");
  Object& board = scene.Add("BoardCamera", {40, 3}).SetActive(false);
  Object& offline = scene.Add("NoConnectionCanvas").SetActive(false);
  Object& background = scene.Add("BackgroundCanvas");
  OpenLeaderBoard& turn = scene.Add("Menu").Add<OpenLeaderBoard>();

  Views() {
    turn.MainCamera = main;
    turn.BoardCamera = board;
    turn.NoConnectionCanvas = offline;
    turn.BackgroundCanvas = background;
    runtime.RunFrame();
  }
};

TEST(OpenLeaderBoard, TheBoardTakesTheMainViewsPlaceAfterItsButtonAndGivesItBack) {
  Views views;
  views.turn.OpenBoard();
  // Stops two frames short of the delay to show that nothing has switched yet; the two frames that
  // follow complete it.
  views.runtime.RunFor(OpenLeaderBoard::kOpenDelay - 2 * Time::kFrame);
  EXPECT_TRUE(views.main.IsActive());
  EXPECT_FALSE(views.board.IsActive());
  views.runtime.RunFor(2 * Time::kFrame);
  EXPECT_FALSE(views.main.IsActive());
  EXPECT_TRUE(views.board.IsActive());
  // The background is moved to the board camera's position, so that it lies behind the board as
  // well.
  EXPECT_EQ(views.background.Position(), Vec2(40, 3));

  // The way back takes effect at once, with no frame run in between.
  views.turn.BackToMainMenu();
  EXPECT_TRUE(views.main.IsActive());
  EXPECT_FALSE(views.board.IsActive());
}

TEST(OpenLeaderBoard, WithoutAConnectionOnlyItsNoticeOpensAndCloses) {
  Views views;
  views.turn.IsNotConnection = true;
  views.turn.OpenBoard();
  views.runtime.RunFor(1);
  EXPECT_TRUE(views.offline.IsActive());
  // The main view stays in place under the notice, even after a full second.
  EXPECT_TRUE(views.main.IsActive());
  EXPECT_FALSE(views.board.IsActive());
  views.turn.CloseConnectionCanvas();
  EXPECT_FALSE(views.offline.IsActive());
}

}  // namespace
}  // namespace tumbrelin
