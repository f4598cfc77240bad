#pragma once

#include <string>

#include "engine/audio/audio.h"

namespace tumbrelin {

class RandomLevel;

/// The case of three slots: rattles while they settle, opens with three knocks, and starts the three-game series.
class CaseScript : public Component {
 public:
  float SpinTime = 2.5f;    // seconds of rattling
  float KnockStep = 0.5f;   // seconds between the knocks, and from the last to the start
  Ref<AudioSource> Source;  ///< The rattle, looped.
  Ref<RandomLevel> Level1, Level2, Level3;
  std::string Level1name, Level2name, Level3name;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Sound1();
  void Sound2();
  void Sound3();
  void OpenLevel();
};

}  // namespace tumbrelin
