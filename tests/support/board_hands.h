/*
 * Lets a test play Red on the board as a person would, by touch, mouse or keyboard. The methods
 * turn a wish, such as a direction, a tile or a bonus, into raw input events, and pass time
 * through the driver so that the game can react. What is held down is remembered between calls, so
 * each event is sent only on a change, and LetGo ends a gesture by releasing it all.
 */
#pragma once

#include <gmock/gmock.h>
#include <set>

#include "drive/driver.h"
#include "engine/input/input_feed.h"
#include "engine/input/keyboard.h"
#include "meta/board/board_dice.h"
#include "meta/board/board_game_controller.h"

namespace tumbrelin {

inline BoardGameController& Board() { return *Scene::Current().FindComponent<BoardGameController>(); }
inline BoardPlayer& Piece(Seat seat) { return *Board().Seats[seat].piece; }
inline Vec2 PlaceOf(Seat seat) { return Piece(seat).Self().Position(); }
inline const BoardLayout& Layout() { return Board().Tiles->Layout; }

enum class Device { Touch, Mouse, Keyboard };

/// Red's hands on the board, with real input from one device.
class BoardHands {
 public:
  explicit BoardHands(Driver& drive, Device device = Device::Touch) : drive_(drive), device_(device) {}

  bool Until(const std::function<bool()>& done, float seconds) {
    for (; seconds > 0 && !done(); seconds -= Time::kFrame) drive_.Wait(Time::kFrame);
    // Asked once more after the loop, as the last frame waited may have brought it about.
    return done();
  }
  bool UntilDie(float seconds = 60) {
    return Until([] { return Board().Seats[Seat::Red].cube->IsActive(); }, seconds);
  }

  void Tilt(Vec2 direction) {
    direction = Normalized(direction);
    if (device_ == Device::Keyboard) {
      // About the sine of 22.5 degrees, which splits the circle into eight equal parts. A
      // direction of (1, 0.3) normalizes to (0.96, 0.29) and holds D alone, while (1, 1) gives
      // (0.71, 0.71) and holds D and W.
      constexpr float kEighth = 0.38f;
      SetKey(KeyCode::D, direction.x > kEighth);
      SetKey(KeyCode::A, direction.x < -kEighth);
      SetKey(KeyCode::W, direction.y > kEighth);
      SetKey(KeyCode::S, direction.y < -kEighth);
    } else if (const Stick* stick = InputFeed::StickOf(0)) {
      Point(InputFeed::PixelForTilt(*stick, direction));
    }
  }
  void LetGo() {
    // The set is emptied as it is taken, so a second call releases nothing twice.
    for (KeyCode key : std::exchange(keys_, {})) InputFeed::KeyUp(key);
    if (std::exchange(is_down_, false)) InputFeed::PointerUp(PointerId());
    drive_.Wait(2 * Time::kFrame);
  }
  /// A thumb that lands on the knob and lifts, which tilts nothing; a key always tilts.
  void TapStick() {
    if (device_ == Device::Keyboard) {
      Tilt({1, 0});
    } else if (const Stick* stick = InputFeed::StickOf(0)) {
      Point(InputFeed::CentreOf(*stick));
    }
    drive_.Wait(3 * Time::kFrame);
    LetGo();
  }
  /// Steers `what` to within `near` of a point.
  bool Steer(Ref<Object> what, Vec2 to, float near = 0.3f) {
    const bool arrived = Until(
        [&] {
          // Something that has vanished counts as reached, as there is nothing left to steer.
          if (!what || Distance(what->Position(), to) < near) return true;
          Tilt(to - what->Position());
          return false;
        },
        8);
    LetGo();
    return arrived;
  }

  /// Opens the bag and picks a bonus from it.
  void Use(BonusKind kind) {
    drive_.Wait(0.4f);
    Press("JoystickRed/Inventory");
    drive_.Wait(0.4f);
    // Kinds count from 0 and the buttons from 1, so kind 0 is "Bonus1".
    const std::string item = fmt::format("Bonus{}", static_cast<int>(kind) + 1);
    if (device_ == Device::Keyboard) {
      const Button& wanted = Scene::Current().Find(item)->Require<Button>();
      // Each tap moves the choice on, until the wanted button is the one Enter would press. The
      // limit ends the search after one tap for each kind.
      for (int taps = 0; !wanted.IsDefault && taps < Keys::kBoardBonusKinds; ++taps) TapStick();
    }
    Press(item);
  }

  /// Walks out the move, choosing each next tile from the neighbours of the last. False if the move never ends.
  bool Walk(const std::function<int(const std::vector<int>&)>& choose) {
    int next = choose(Layout().tiles[Layout().Nearest(PlaceOf(Seat::Red))].neighbours);
    const bool ended = Until(
        [&] {
          if (Piece(Seat::Red).Steps == 0) return true;
          // The next tile is chosen just before the piece stands on this one, so the walk does not
          // stop in between.
          if (Distance(PlaceOf(Seat::Red), Layout().tiles[next].position) < 0.35f)
            next = choose(Layout().tiles[next].neighbours);
          Tilt(Layout().tiles[next].position - PlaceOf(Seat::Red));
          return false;
        },
        90);
    LetGo();
    return ended;
  }

 private:
  int PointerId() const { return device_ == Device::Mouse ? InputFeed::kMouse : 0; }
  void Point(Vec2 pixel) {
    // The first point puts the finger or button down; later ones drag it until LetGo.
    if (std::exchange(is_down_, true)) return InputFeed::PointerMove(PointerId(), pixel);
    InputFeed::PointerDown(PointerId(), pixel, device_ == Device::Mouse ? PointerKind::Mouse : PointerKind::Touch);
  }
  void SetKey(KeyCode key, bool down) {
    // The set tells whether the key was already down, so holding it over many frames sends one
    // event.
    if (down && keys_.insert(key).second) InputFeed::KeyDown(key);
    if (!down && keys_.erase(key)) InputFeed::KeyUp(key);
  }
  /// On the keyboard, Enter stands for whichever button is due.
  void Press(std::string_view path) {
    if (device_ == Device::Keyboard) {
      SetKey(KeyCode::Enter, true);
    } else {
      // Matches the end of the path, so the button is found wherever its parents stand. It has to
      // exist, as the result is used unchecked.
      Point(Screen::PixelOf(*Scene::Current().FindIf([&](Object& o) { return o.Path().ends_with(path); })));
    }
    drive_.Wait(Time::kFrame);
    LetGo();
  }

  Driver& drive_;
  Device device_;
  std::set<KeyCode> keys_;
  bool is_down_ = false;
};

}  // namespace tumbrelin
