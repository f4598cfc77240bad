#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime.h"
#include "engine/time/clock.h"

namespace tumbrelin {

struct GameOptions {
  std::filesystem::path dataFolder;   ///< Empty: nothing is stored.
  std::filesystem::path cloudFolder;  ///< Empty: the player is not signed in.
  std::uint64_t seed = 1;
  /// Starts a clock that follows game time. Nothing: the computer's own clock.
  std::optional<UtcTime> clockStart;
  std::string systemLanguage = "English";
  /// Keeps off the network and the desktop: whatever would reach them is a fake.
  bool offline = false;
  /// While offline, network time answers with the clock; otherwise it does not answer.
  bool netTime = false;
  bool debugKeys = false;
  /// The older start scene and panel menu in place of the newer ones.
  bool classic = false;
};

/// The whole game, put together: the engine, the desktop's services and the scenes. Whoever owns it adds a display and
/// sound if they are wanted, and turns the frames.
class Game {
 public:
  explicit Game(GameOptions options);

  /// Loads the start scene, which starts the services and goes on to the menu.
  void Boot();
  /// Goes straight to a scene, which must exist.
  void StartAt(std::string_view scene);
  /// Does at once what the start scene does, unless that has been done. `StartAt` calls it.
  void SkipStartScene();

 private:
  void InstallServices();

  GameOptions options_;
  Runtime runtime_;
  bool started_ = false;
};

}  // namespace tumbrelin
