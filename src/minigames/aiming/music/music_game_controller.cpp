/*
 * Prepares a music round and closes it: a random spot for the light, a song for each seat as far
 * as they go round, a fade of the background tune, and players deactivated at the end.
 */
#include "minigames/aiming/music/music_game_controller.h"

#include "minigames/aiming/music/music_player.h"

namespace tumbrelin {

void MusicGameController::OnCreated() {
  TimedScoreController::OnCreated();
  if (!SpawnPos.empty()) MainLight->SetPosition(Random().Pick(SpawnPos));
}

void MusicGameController::OnSeated() {
  // Shuffled, and dealt out in seat order, so that no two seats sing the same song.
  std::vector<std::string> someList = Songs;
  Random().Shuffle(someList);
  std::size_t next = 0;
  for (Seat seat : ActivePlayers()) {
    // With three songs and four active seats, the fourth keeps the clip it already had.
    if (next == someList.size()) break;
    song_of_[seat] = someList[next++];
    Player[seat]->Self().Require<MusicPlayer>().SingSource->ClipName = song_of_[seat];
  }
}

void MusicGameController::FirstSong() {
  AudioSource& tune = BGMusic->Require<AudioSource>();
  Tween::Value(tune, tune.Volume, 0, WarmUpFade, [&tune](float volume) { tune.Volume = volume; });
}

void MusicGameController::OnGameOver(const RoundResult&) {
  for (Seat seat : ActivePlayers()) Player[seat]->Self().Require<MusicPlayer>().DeactivatePlayer();
}

}  // namespace tumbrelin
