#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace tumbrelin {

struct RuntimeOptions {
  std::filesystem::path assetFolder;  ///< Empty: found beside the executable.
  std::filesystem::path dataFolder;   ///< Empty: nothing is stored.
  std::uint64_t seed = 1;
  std::string systemLanguage = "English";  ///< The device's language, by its English name.
  bool debugKeys = false;                  ///< Lets game code see raw keys.
};

/// One run of the engine: it owns the scene and every service, and turns the frames. Only one exists at a time.
class Runtime {
 public:
  static Runtime& Current();
  /// The asset folder of the running engine; before it runs, the one that it would find, for what must be known
  /// sooner, such as the list of scenes.
  static std::filesystem::path AssetFolder();

  explicit Runtime(RuntimeOptions options = {});
  /// Quits as closing the window does: tells the components, tears the scene down and writes what is unwritten.
  ~Runtime();
  Runtime(const Runtime&) = delete;

  const RuntimeOptions& Options() const { return options_; }

  /// Advances by `Time::kFrame`: input, physics steps, frame, delayed calls, routines, tweens, late frame, destruction
  /// and a requested scene load.
  void RunFrame();
  void RunFor(float seconds);

  /// Carries out a requested scene load now. Never from inside a callback.
  void LoadPendingScene();

  /// Tells the components that the window was minimised or is back.
  void SetApplicationPaused(bool paused);

  void RequestQuit() { quit_requested_ = true; }
  bool IsQuitRequested() const { return quit_requested_; }

 private:
  RuntimeOptions options_;
  bool quit_requested_ = false;
};

}  // namespace tumbrelin
