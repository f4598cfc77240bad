#pragma once

#include <string>
#include <vector>

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

/// Sixty-two seconds of playing along: each seat plays the notes that come down its own lane, and the best score wins.
/// The chart starts with play, and the seats' buttons stay on screen when it is over.
class RytmGameController : public TimedScoreController {
 public:
  static constexpr int kAchievement = 40;
  static constexpr int kAchievementScore = 70;  ///< Red's, at least.
  static constexpr float kQuietVolume = 0.01f;  ///< Sound and music both at most this.

  std::vector<Ref<Object>> ColorLines;  ///< The lanes' lines, shown with the countdown.
  Ref<Object> Spawner;                  ///< Off until play starts.
  std::vector<std::string> GameMusic;   ///< One is drawn for each round.
  Ref<AudioSource> MusicSource;
  std::string FansSound;  ///< The crowd, which takes the music's place at a win.
  float SoundLvl = 0, MusicLvl = 0;

  RytmGameController() { KeepsControlsAtGameOver = true; }

 private:
  void OnCreated() override;
  void OnCountdown() override;
  void OnPlayStarted() override;
  void OnGameOver(const RoundResult& result) override;
};

}  // namespace tumbrelin
