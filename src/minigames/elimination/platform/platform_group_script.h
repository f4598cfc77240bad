#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

class PlatformGameBlockScript;

/// The floor of numbered blocks. It ticks from the start of the scene, each tick taking one off every number, and the
/// ticks come quicker, from 3.3 s apart to 1.5 s after the first ten.
class PlatformGroupScript : public Component {
 public:
  static constexpr float kQuickest = 1.1f;  ///< Seconds of `spawnWait` below which the ticks come no quicker.
  static constexpr float kSpeedUp = 0.2f;   ///< Seconds taken off `spawnWait` at each tick.
  static constexpr float kPause = 0.5f;     ///< Seconds between ticks beyond `spawnWait`.

  /// The floor ticks; set by the scene.
  bool IsStart = false;
  float spawnWait = 3;  // seconds
  float startWait = 0;  // seconds
  float waveWait = 0;   // seconds
  Ref<AudioSource> CkickSource, OpenSource;
  std::string ClickSound, OpenSound;
  std::vector<Ref<PlatformGameBlockScript>> BlockScripts;

  /// The round is over: the ticks go quiet, and every number stays.
  void StopWaves();
  /// Blocks that open together sound once.
  void PlayOpenSound();
  int Ticks() const { return ticks_; }

 private:
  void OnStart() override;
  void Tick();

  int ticks_ = 0;
};

}  // namespace tumbrelin
