#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/ui/image.h"

namespace tumbrelin {

class BigTournament;

/// A slot machine of the championship panel: spins one picture after another and settles each on a game drawn from
/// the scene table, until the championship's list is full.
class RandomBigTournament : public Component {
 public:
  float FirstDelay = 1;    // seconds from being shown to the first spin
  float SpinStep = 0.05f;  // seconds between two pictures of a spin
  int SpinSteps = 9;
  float NextDelay = 0.4f;  // seconds from one settled game to the next spin

  Ref<BigTournament> Tournament;
  /// One for each game of the championship, in the order of play.
  std::vector<Ref<Image>> LevelImg;
  Ref<AudioSource> Source;
  int LevelImageNum = 0;
  int LevelNum = 0;
  std::string LevelName;
  bool IsStartGame = false;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void StartRandom();
  Routine Spin();
  void Settle();

  std::vector<int> drawn_;  ///< The rows settled so far.
};

}  // namespace tumbrelin
