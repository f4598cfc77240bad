/*
 * Plays a four-player round through a real X11 window, so input travels from the X server through
 * SDL and the loop into the game. Send has xdotool act as the user, Soon turns the loop until the
 * effect shows in game state, and the tests then compare seats, screen sizes or scene objects.
 * Nothing sent arrives until the loop turns, so each input is followed by turns before its effect
 * is checked.
 */
#include <cstdlib>
#include <sstream>

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "app/game.h"
#include "engine/engine.h"
#include "engine/input/input_feed.h"
#include "minigames/kit/round_controller.h"
#include "platform/display.h"
#include "platform/window_loop.h"
#include "support/process.h"

namespace tumbrelin {
namespace {

/// Sumo for four, under way in a real window that gets the X server's own events.
class Window : public testing::Test {
 protected:
  void SetUp() override {
    // SDL reads both variables when its video starts, so they must be set before the window opens.
    setenv("DISPLAY", screen.Name().c_str(), true);
    setenv("SDL_VIDEODRIVER", "x11", true);
    std::string error;
    display = Display::OpenWindow({1280, 720}, false, error);
    ASSERT_TRUE(display) << error;
    loop.emplace(*display, nullptr);
    Prefs::Set(Keys::kPlayerNumers, 4);
    StartRound();
    // With the window at the origin, its pixels are also screen coordinates, which the mouse test
    // relies on. The focus matters because xdotool's keys go to whichever window has it.
    Send("search --name Tumbrelin windowmove 0 0 windowfocus --sync");
    loop->Turn();
  }

  void TearDown() override {
    unsetenv("DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }

  void StartRound() {
    game.StartAt("Sumo");
    Runtime::Current().RunFor(2);
    ASSERT_TRUE(RoundController::Current().IsStart());
  }

  void Send(const std::string& words) {
    Process xdotool({"sh", "-c", "xdotool " + words});
    EXPECT_EQ(xdotool.Finish(), 0) << xdotool.Output();
  }

  /// Turns the loop until something has happened.
  bool Soon(const std::function<bool()>& hasHappened) {
    constexpr int kPatience = 300;  // turns
    // The condition is tested before each turn, so one that already holds costs no turn. The call
    // after the loop lets the last turn count too.
    for (int turn = 0; turn < kPatience && !hasHappened(); ++turn) loop->Turn();
    return hasHappened();
  }

  /// The size that the X server gives the window, which is what it shows.
  Vec2 WindowSize() {
    Process xdotool({"sh", "-c", "xdotool search --name Tumbrelin getwindowgeometry --shell"});
    EXPECT_EQ(xdotool.Finish(), 0) << xdotool.Output();
    // Stays zero if xdotool prints no size, so a comparison with the real screen size then fails.
    Vec2 size{0};
    std::istringstream lines(xdotool.Output());
    for (std::string line; std::getline(lines, line);) {
      // The --shell form prints lines such as "WIDTH=1280"; dropping the first six characters
      // leaves the number.
      if (line.starts_with("WIDTH=")) size.x = std::stof(line.substr(6));
      if (line.starts_with("HEIGHT=")) size.y = std::stof(line.substr(7));
    }
    return size;
  }

  // Static, so that the range algorithms below can take it as a plain predicate.
  static bool IsHeld(Seat seat) { return InputFeed::ButtonOf(Index(seat))->IsHeld(); }
  static Vec2 PlaceOf(Seat seat) { return RoundController::Current().Player[seat]->Self().Position(); }

  // Members are destroyed from the last to the first: the loop goes before the display it refers
  // to, and the virtual screen goes last.
  VirtualScreen screen;
  Game game{{.offline = true}};
  std::unique_ptr<Display> display;
  std::optional<WindowLoop> loop;
};

TEST_F(Window, AKeyMovesItsOwnSeatAndNoOther) {
  const std::pair<std::string, Seat> kCases[] = {
      {"w", Seat::Red}, {"Left", Seat::Blue}, {"k", Seat::Green}, {"h", Seat::Yellow}, {"KP_Up", Seat::Yellow}};
  for (const auto& [key, mover] : kCases) {
    // A new round for each key, so that a shift from the case before is not taken for a move.
    StartRound();
    PerSeat<Vec2> start;
    for (Seat seat : kSeats) start[seat] = PlaceOf(seat);
    const auto hasMoved = [&](Seat seat) { return Distance(PlaceOf(seat), start[seat]) > 0.1f; };

    Send("keydown " + key);
    ASSERT_TRUE(Soon([&] { return hasMoved(mover); })) << key;
    // Checks both directions: the mover must have moved and the other three must not.
    for (Seat seat : kSeats) EXPECT_EQ(hasMoved(seat), seat == mover) << key;
    Send("keyup " + key);
    // The release has to arrive before the next case, or the held key would still act in its
    // round.
    ASSERT_TRUE(Soon([&] { return !IsHeld(mover); })) << key;
  }
}

TEST_F(Window, FourFingersWorkAtOnce) {
  // Xvfb has no touch screen, so these join the queue one step later, in SDL.
  const auto touch = [](SDL_EventType type, Seat seat) {
    // SDL gives finger positions as fractions of the window: a centre at (320, 180) in 1280 by 720
    // becomes (0.25, 0.25).
    const Vec2 at = InputFeed::CentreOf(*InputFeed::ButtonOf(Index(seat))) / Screen::Size();
    // Each seat has its own finger id, the same for down and up, so that lifting one finger
    // releases its button alone.
    SDL_Event event{.tfinger = {.type = type, .touchId = 1, .fingerId = 900 + Index(seat), .x = at.x, .y = at.y}};
    SDL_PushEvent(&event);
  };
  for (Seat seat : kSeats) touch(SDL_FINGERDOWN, seat);
  ASSERT_TRUE(Soon([] { return std::ranges::all_of(kSeats, IsHeld); }));
  touch(SDL_FINGERUP, Seat::Blue);
  ASSERT_TRUE(Soon([] { return !IsHeld(Seat::Blue); }));
  EXPECT_EQ(std::ranges::count_if(kSeats, IsHeld), 3);
}

TEST_F(Window, AfterAResizeTheFieldIsWholeAndTheMouseFindsTheButtons) {
  // Measured at 1280 by 720, as the reference for a narrower shape (4:3) and a wider one (20:9).
  const Vec2 field = Camera::Main()->View().Size();
  for (Vec2 size : {Vec2(1024, 768), Vec2(2400, 1080)}) {
    Send(fmt::format("search --name Tumbrelin windowsize {} {}", size.x, size.y));
    ASSERT_TRUE(Soon([&] { return Screen::Size() == size; }));
    const Vec2 view = Camera::Main()->View().Size();
    // The smaller ratio decides: neither side of the view may shrink below the first one. The
    // margin allows for rounding.
    EXPECT_GT(std::min(view.x / field.x, view.y / field.y), 0.999f);

    const Vec2 pause = Screen::PixelOf(*Scene::Current().Find("PauseGame"));
    Send(fmt::format("mousemove {:.0f} {:.0f} click 1", pause.x, pause.y));
    ASSERT_TRUE(Soon([] { return Scene::Current().Find("PausePanel"); }));
    Runtime::Current().RunFor(1);
    Send("key Escape");
    // The panel must be gone before the next size is tried, since that pass starts by clicking the
    // pause button again.
    ASSERT_TRUE(Soon([] { return !Scene::Current().Find("PausePanel"); }));
  }
}

TEST_F(Window, FullScreenGrantedOrNotTheLayoutFollowsTheWindowsRealSize) {
  // No window manager runs here to grant full screen, so the window keeps its size. Each turn waits for a frame, so
  // these give a window manager a second to answer.
  constexpr int kTurns = 60;
  for (int press = 1; press <= 2; ++press) {
    Send("key F11");
    for (int turn = 0; turn < kTurns; ++turn) loop->Turn();
    EXPECT_EQ(Screen::Size(), WindowSize()) << "after F11 pressed " << press << " times";
  }
}

}  // namespace
}  // namespace tumbrelin
