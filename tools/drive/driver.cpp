/*
 * Plays the game on behalf of a test or a script: it loads scenes, steps frames, feeds in touches
 * and controller input, and takes screenshots, sound and timings. The state lives in Parts, whose
 * RunFrame is the step that Wait, Until, Tap and the rest share. Touch, Lift, Stick, Hold and
 * Release call no RunFrame themselves, so a caller follows them with Wait or Until, while Tap,
 * Type and PadPress run their own frames. The display and the controllers are made at first use.
 * Requests that cannot be met throw DriveError.
 */
#include "drive/driver.h"

#include <array>
#include <cstdlib>
#include <map>
#include <set>

#include <SDL2/SDL_hints.h>

#include "app/game.h"
#include "drive/finger.h"
#include "drive/floor_scene.h"
#include "drive/monkey.h"
#include "drive/recorder.h"
#include "drive/scene_search.h"
#include "drive/script.h"
#include "engine/base/log.h"
#include "engine/base/services.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/objects/scenes.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/stick.h"
#include "platform/display.h"
#include "platform/gamepads.h"

namespace tumbrelin {
namespace {

// The position in this list is the pad number, so Blue is pad 1.
constexpr std::array<std::string_view, Input::kPads> kSeatColours{"Red", "Blue", "Green", "Yellow"};

/// The given data folder, or else a temporary one that is removed afterwards.
class DataFolder {
 public:
  explicit DataFolder(const std::filesystem::path& given) : path_(given), is_temporary_(given.empty()) {
    if (!is_temporary_) return;
    std::string pattern = std::filesystem::temp_directory_path() / "tumbrelin-drive-XXXXXX";
    if (!mkdtemp(pattern.data())) throw DriveError("cannot make a temporary folder");
    path_ = pattern;
  }
  DataFolder(const DataFolder&) = delete;
  ~DataFolder() {
    // With an error code to fill, a failed removal does not throw, which in a destructor would end
    // the program.
    std::error_code ignored;
    if (is_temporary_) std::filesystem::remove_all(path_, ignored);
  }

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool is_temporary_;
};

// Rounds to the nearest whole frame, so a time shorter than half a frame gives 0 and Wait then
// runs none.
long FramesIn(float seconds) { return std::lround(seconds / Time::kFrame); }

double MillisecondsOf(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string SceneNamed(std::string_view nameOrIndex) {
  for (int index = 0; const SceneEntry& entry : Scenes::All()) {
    // Numbers count from 0: "2" is the third scene, unless one of the first two bears that very
    // name.
    if (nameOrIndex == entry.name || nameOrIndex == std::to_string(index++)) return entry.name;
  }
  throw DriveError(fmt::format("there is no scene \"{}\"", nameOrIndex));
}

}  // namespace

// For an unknown colour the search stops at the end of the list, which makes pad equal to
// Input::kPads; the body turns that into an error.
DrivenSeat::DrivenSeat(const char* colour) : pad(std::ranges::find(kSeatColours, colour) - kSeatColours.begin()) {
  if (pad == Input::kPads) throw DriveError(fmt::format("\"{}\" is not Red, Blue, Green or Yellow", colour));
}

struct Driver::Parts {
  explicit Parts(const DriverOptions& options)
      : data(options.data),
        game({.dataFolder = data.Path(),
              .cloudFolder = options.cloud,
              .seed = options.seed,
              .clockStart = options.now,
              .systemLanguage = options.systemLanguage,
              .offline = true,
              .netTime = options.netTime,
              .debugKeys = options.debugKeys,
              .classic = options.classic}),
        monkey(options.seed) {
    Screen::SetSize(options.size);
  }

  void RunFrame() {
    // Controllers are polled and the monkey takes its turn ahead of the frame, so that their input
    // can count in it.
    if (gamepads) gamepads->Poll();
    monkey.Play();
    Runtime::Current().RunFrame();
  }

  Display& OpenDisplay() {
    std::string error;
    // The display takes the screen size of the first call that needs it; later calls get the same
    // display back.
    if (!display) display = Display::OpenOffscreen(Screen::Size(), error);
    if (!display) throw DriveError(error);
    return *display;
  }

  /// The virtual controller of a number of the script's, plugged in at its first mention.
  int PadNumber(int pad) {
    if (const auto found = pads.find(pad); found != pads.end()) return found->second;
    if (!gamepads) {
      // The driver's window never has the focus, without which SDL holds a controller's events back.
      SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
      gamepads = std::make_unique<Gamepads>();
    }
    const int number = gamepads->AttachVirtual();
    if (number < 0) throw DriveError("cannot make a virtual game controller");
    // Opened now, so that what is done with it next is seen.
    gamepads->Poll();
    return pads[pad] = number;
  }

  // Declared first, and so read before the game is built: errors logged during its construction
  // count as this driver's.
  int errorsBefore = Log::ErrorCount();
  // Has to stand before the game, which is given its path: members are destroyed in reverse, so a
  // temporary folder is removed only after the game is gone.
  DataFolder data;
  Game game;
  std::unique_ptr<Display> display;
  MonkeyPlayer monkey;
  std::set<int> fingersDown;
  Finger tapper;
  std::array<Finger, Input::kPads> onSticks;
  std::array<Finger, Input::kPads> onButtons;
  std::unique_ptr<Gamepads> gamepads;
  std::map<int, int> pads;
};

Driver::Driver(DriverOptions options) : parts_(std::make_unique<Parts>(options)) {}
Driver::~Driver() = default;

std::string Driver::Run(std::string_view line) { return RunScriptLine(*this, line); }

void Driver::Boot() { parts_->game.Boot(); }

// Returns the milliseconds that StartAt took, without the lookup of the name. An unknown scene
// throws before the game is touched.
double Driver::Load(std::string_view scene) {
  const std::string name = SceneNamed(scene);
  parts_->game.SkipStartScene();
  return MillisecondsOf([&] { parts_->game.StartAt(name); });
}

double Driver::LoadFloor() {
  // The check keeps a second call from registering the scene again.
  if (!Scenes::Exists(kFloorScene)) Scenes::Register({std::string(kFloorScene), BuildFloor});
  return Load(kFloorScene);
}

void Driver::Wait(float seconds) {
  for (long frames = FramesIn(seconds); frames > 0; --frames) parts_->RunFrame();
}

std::optional<std::string> Driver::Until(std::string_view names, float seconds) {
  NameSearch search(names);
  // Looks before the first frame and again after the last: 3 frames allow 4 looks, and 0 seconds
  // still allow one.
  for (long frames = FramesIn(seconds);; --frames) {
    if (const std::string* found = search.Find()) return *found;
    if (frames <= 0) return std::nullopt;
    parts_->RunFrame();
  }
}

void Driver::Tap(std::string_view path) {
  const Object* target = FindByPathEnd(path);
  if (!target) throw DriveError(fmt::format("no active object's path ends in \"{}\"", path));
  parts_->tapper.Press(CentrePixelOf(*target));
  // Press and lift get a frame each, so that the game sees the finger down before it goes up.
  parts_->RunFrame();
  parts_->tapper.Lift();
  parts_->RunFrame();
}

void Driver::Type(std::string_view text) {
  InputFeed::TextInput(std::string(text));
  parts_->RunFrame();
}

void Driver::Touch(int finger, Vec2 pixel) {
  if (finger < 0 || finger >= Finger::kFirstId) {
    throw DriveError(fmt::format("fingers are numbered from 0 to {}", Finger::kFirstId - 1));
  }
  // The insertion succeeds only for a finger that is not down yet. The first Touch therefore
  // presses, and further ones move the finger until Lift takes it out of the set.
  if (parts_->fingersDown.insert(finger).second) {
    InputFeed::PointerDown(finger, pixel);
  } else {
    InputFeed::PointerMove(finger, pixel);
  }
}

void Driver::Lift(int finger) {
  if (!parts_->fingersDown.erase(finger)) throw DriveError(fmt::format("finger {} is not down", finger));
  InputFeed::PointerUp(finger);
}

void Driver::Stick(DrivenSeat seat, Vec2 tilt) {
  auto* stick = InputFeed::StickOf(seat.pad);
  if (!stick) throw DriveError(fmt::format("{} has no stick just now", kSeatColours.at(seat.pad)));
  parts_->onSticks.at(seat.pad).Tilt(*stick, tilt);
}

void Driver::Hold(DrivenSeat seat) {
  // A button goes before a stick where a seat has both; a seat with just a stick has it held
  // without a tilt.
  if (Button* button = InputFeed::ButtonOf(seat.pad)) return parts_->onButtons.at(seat.pad).Hold(*button);
  if (InputFeed::StickOf(seat.pad)) return Stick(seat, Vec2(0));
  throw DriveError(fmt::format("{} has no control just now", kSeatColours.at(seat.pad)));
}

void Driver::Release(DrivenSeat seat) {
  // Which control the seat was using is not looked up, so the fingers for both are lifted.
  parts_->onSticks.at(seat.pad).Lift();
  parts_->onButtons.at(seat.pad).Lift();
}

void Driver::PadStick(int pad, Vec2 tilt) {
  const int number = parts_->PadNumber(pad);
  parts_->gamepads->SetVirtualStick(number, tilt);
}

void Driver::PadPress(int pad, PadButton button) {
  const int number = parts_->PadNumber(pad);
  parts_->gamepads->SetVirtualButton(number, button, true);
  // Without a frame in between, the press would be undone before the next poll could see it.
  parts_->RunFrame();
  parts_->gamepads->SetVirtualButton(number, button, false);
  parts_->RunFrame();
}

void Driver::PadUnplug(int pad) {
  const auto found = parts_->pads.find(pad);
  if (found == parts_->pads.end()) throw DriveError(fmt::format("no controller {} is plugged in", pad));
  parts_->gamepads->DetachVirtual(found->second);
  // Once the number is forgotten, the next mention of this pad plugs in a new controller.
  parts_->pads.erase(found);
}

void Driver::Monkey(MonkeyMode mode) { parts_->monkey.SetMode(mode); }

void Driver::Shot(const std::filesystem::path& png) {
  if (!parts_->OpenDisplay().SaveScreenshot(png)) throw DriveError(fmt::format("cannot write {}", png.string()));
}

void Driver::Record(const std::filesystem::path& wav, float seconds) {
  Recorder& recorder = Services::Get<Recorder>();
  // The recorder becomes the audio device only where none has been provided.
  if (!Services::Find<AudioDevice>()) Services::Provide<AudioDevice>(recorder.shared_from_this());
  if (!recorder.Start()) throw DriveError("cannot start the sound mixer");
  for (long frames = FramesIn(seconds); frames > 0; --frames) {
    parts_->RunFrame();
    // One capture follows each frame, so the recording is paced by frames and not by real time.
    recorder.CaptureFrame();
  }
  if (!recorder.Finish(wav)) throw DriveError(fmt::format("cannot write {}", wav.string()));
}

FrameTimes Driver::Bench(float seconds) {
  Display& display = parts_->OpenDisplay();
  FrameTimes times;
  // At least one frame is run, so the lists of times are not empty even for 0 seconds.
  for (long frames = std::max(1L, FramesIn(seconds)); frames > 0; --frames) {
    times.step.push_back(MillisecondsOf([&] { parts_->RunFrame(); }));
    // This result is dropped on purpose: it takes away what was counted before, so that the counts
    // stored below belong to this Draw.
    display.TakeCounts();
    times.draw.push_back(MillisecondsOf([&] { display.Draw(); }));
    times.counts.push_back(display.TakeCounts());
  }
  return times;
}

int Driver::Errors() const { return Log::ErrorCount() - parts_->errorsBefore; }

}  // namespace tumbrelin
