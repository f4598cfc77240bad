#pragma once

#include <string>
#include <vector>

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

class MusicPlayer;

/// A minute on the stage: whoever holds the microphone sings, and scores a point every quarter of a second. Each seat
/// sings a song of its own, drawn from `Songs` when the round begins. The warm-up tune fades away at the first song.
class MusicGameController : public TimedScoreController {
 public:
  std::vector<std::string> Songs;  ///< At least one for each seat.
  std::vector<Vec2> SpawnPos;      ///< Where the microphone may lie at the start.
  Ref<Object> MainLight;           ///< The free microphone, with its spotlight.
  float WarmUpFade = 0;            // seconds

  /// The song each seat sings, once seated.
  const std::string& SongOf(Seat seat) const { return song_of_[seat]; }
  /// The microphone has been picked up for the first time: the songs take over from the warm-up tune.
  void FirstSong();

 private:
  void OnCreated() override;
  void OnSeated() override;
  void OnGameOver(const RoundResult& result) override;

  PerSeat<std::string> song_of_;
};

}  // namespace tumbrelin
