/*
 * Hooks the rhythm stage onto the round's phases: a drawn tune at creation, the lanes' lines at
 * the countdown, the note spawner once play starts, then the crowd and a possible achievement
 * after a round with a winner.
 */
#include "minigames/aiming/rhythm/rytm_game_controller.h"

#include "core/session/achievement_gate.h"
#include "core/settings/volumes.h"

namespace tumbrelin {
namespace {

constexpr float kFansVolume = 0.8f;

}  // namespace

void RytmGameController::OnCreated() {
  TimedScoreController::OnCreated();
  SoundLvl = Volumes::Get(MixerGroup::Sound);
  MusicLvl = Volumes::Get(MixerGroup::Music);
  // The chart counts from the scene's start, so the tune must start with it.
  MusicSource->ClipName = GameMusic[RandomLook().Int(0, static_cast<int>(GameMusic.size()) - 1)];
  // A source already running is started again so that the drawn tune plays from its beginning.
  if (MusicSource->IsPlaying()) MusicSource->Play();
}

void RytmGameController::OnCountdown() {
  for (const Ref<Object>& line : ColorLines) line->SetActive(true);
}

void RytmGameController::OnPlayStarted() { Spawner->SetActive(true); }

void RytmGameController::OnGameOver(const RoundResult& result) {
  if (result.IsTie()) return;
  PlaySound(FansSound, kFansVolume);
  const bool quiet = SoundLvl <= kQuietVolume && MusicLvl <= kQuietVolume;
  if (result.IsWinner(Seat::Red) && ScoreOf(Seat::Red) >= kAchievementScore && quiet) {
    Achievements::UnlockSolo(kAchievement);
  }
}

}  // namespace tumbrelin
