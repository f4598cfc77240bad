#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/payment.h"
#include "engine/base/math.h"
#include "engine/input/input_feed.h"
#include "engine/prefs/prefs.h"
#include "engine/time/clock.h"
#include "platform/sdl_graphics.h"

namespace tumbrelin {

struct DriverOptions {
  std::filesystem::path data;  ///< Empty: a fresh temporary folder.
  std::filesystem::path cloud;
  std::uint64_t seed = 1;
  Vec2 size{1280, 720};
  UtcTime now = GameTimeClock::kDefaultStart;
  std::string systemLanguage = "English";
  bool netTime = false;
  bool debugKeys = false;
  bool classic = false;
};

/// What the driver throws when it cannot do as asked: no such scene, nothing to tap.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class MonkeyMode { Off, Seats, All };

/// A seat, given by its colour ("Red"), its number from 0, or an enumerator with that number.
struct DrivenSeat {
  DrivenSeat(const char* colour);
  template <class T>
  requires std::is_enum_v<T> || std::is_integral_v<T> DrivenSeat(T number) : pad(static_cast<int>(number)) {}
  int pad;
};

/// The milliseconds that each frame took.
struct FrameTimes {
  std::vector<double> step;
  std::vector<double> draw;
  std::vector<DrawCounts> counts;  ///< Of each frame's drawing.
};

/// The real game with no window and no network, run as fast as it can. There is one at a time, and while it exists
/// `Scene::Current()`, `Prefs` and the rest of the engine are there for a test to use. Its end quits as closing the
/// window does.
///
///     Driver drive({.seed = 3});
///     drive.Set("PlayerNumers", 1);
///     drive.Load("Sumo");
///     drive.Monkey(MonkeyMode::Seats);
///     ASSERT_TRUE(drive.Until("EndGameCanvas", 120));
class Driver {
 public:
  explicit Driver(DriverOptions options = {});
  ~Driver();

  /// Carries out one line of the script language (see README.md here) and returns the reply, a line of JSON.
  std::string Run(std::string_view line);

  /// As a player who edits the preferences by hand: the save is not written.
  void Set(std::string_view key, Prefs::Value value) {
    const KeysRestored byHand;
    Prefs::Put(key, std::move(value));
  }
  template <class T>
  void Set(const Key<T>& key, std::type_identity_t<T> value) {
    const KeysRestored byHand;
    Prefs::Set(key, std::move(value));
  }
  /// Nothing when the key is absent or holds another type.
  template <class T = int>
  std::optional<T> Get(std::string_view key) const {
    const T* value = std::get_if<T>(Prefs::Find(key));
    return value ? std::optional(*value) : std::nullopt;
  }
  template <class T>
  std::optional<T> Get(const Key<T>& key) const {
    return Get<T>(key.name);
  }

  void Boot();
  /// By name or index. Returns the milliseconds that the scene itself took.
  double Load(std::string_view scene);
  /// The bench's yardstick, which is no scene of the game.
  double LoadFloor();

  void Wait(float seconds);
  /// Runs until the scene, an active object or a component class on one has one of these names ("A|B"). Returns that
  /// name, or nothing on time-out.
  std::optional<std::string> Until(std::string_view names, float seconds);

  /// Touches the centre of the active object whose path ends so, for one frame, and runs a second in which it lifts.
  void Tap(std::string_view path);
  /// Runs one frame, in which the text arrives.
  void Type(std::string_view text);

  // These run no frame; the game feels them in the next one.
  /// Puts a finger down, or moves it if it is down.
  void Touch(int finger, Vec2 pixel);
  void Lift(int finger);
  /// Holds the seat's stick at a tilt of up to 1, y up.
  void Stick(DrivenSeat seat, Vec2 tilt);
  /// Holds the seat's button, or the middle of its stick if it has no button.
  void Hold(DrivenSeat seat);
  void Release(DrivenSeat seat);
  void Monkey(MonkeyMode mode);

  /// A virtual game controller, numbered as the script likes: the first mention of a number plugs one in, which takes
  /// the first seat that has no controller. The stick stays where it is put; a press goes down for one frame, and the
  /// frame after it lets go.
  void PadStick(int pad, Vec2 tilt);
  void PadPress(int pad, PadButton button);
  void PadUnplug(int pad);

  void Shot(const std::filesystem::path& png);
  void Record(const std::filesystem::path& wav, float seconds);
  FrameTimes Bench(float seconds);

  /// Errors logged since this driver was made.
  int Errors() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace tumbrelin
