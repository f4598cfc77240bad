/*
 * Fills the championship one game at a time through a chain of delayed calls. OnEnabled schedules
 * StartRandom, which starts Spin; Spin ends in Settle, and Settle schedules StartRandom again
 * while GameCount is below BigGamesCount. LevelImageNum is the shared cursor into both the
 * pictures here and the tournament's Levelname.
 */
#include "menus/classic/pickers/random_big_tournament.h"

#include "engine/base/random.h"
#include "engine/objects/object.h"
#include "menus/classic/classic_games.h"
#include "menus/classic/pickers/big_tournament.h"
#include "menus/classic/pickers/scene_table.h"

namespace tumbrelin {

void RandomBigTournament::OnEnabled() {
  LevelImageNum = 0;
  IsStartGame = false;
  drawn_.clear();
  for (const Ref<Image>& image : LevelImg) image->SetPicture(std::string(kUnknownPicture));
  CallAfter(FirstDelay, &RandomBigTournament::StartRandom);
}

void RandomBigTournament::OnDisabled() {
  CancelCalls();
  Source->Stop();
}

void RandomBigTournament::StartRandom() {
  Source->Loop = true;
  Source->Play();
  StartRoutine(Spin());
}

Routine RandomBigTournament::Spin() {
  BigTournament& tournament = *Tournament;
  const std::vector<int> rows = PlayableRows();
  for (int step = 0; step < SpinSteps; ++step) {
    // Settle tests the same three conditions, so with a full list or no playable row the spin
    // leaves the pictures alone and the chain ends after it.
    if (tournament.GameCount < tournament.BigGamesCount && LevelImageNum < std::ssize(LevelImg) && !rows.empty()) {
      LevelImg[LevelImageNum]->SetPicture(RowIcon(RandomLook().Pick(rows)));
    }
    co_await Wait(SpinStep);
  }
  Settle();
}

void RandomBigTournament::Settle() {
  BigTournament& tournament = *Tournament;
  Source->Stop();
  tumbrelin::PlaySound("ui/pop");
  const std::vector<int> rows = PlayableRows();
  if (LevelImageNum >= std::ssize(LevelImg) || tournament.GameCount >= tournament.BigGamesCount || rows.empty()) return;
  // The rows already in drawn_ steer the draw away from repeats, so this row is added after
  // drawing.
  LevelNum = DrawRow(rows, drawn_);
  drawn_.push_back(LevelNum);
  LevelName = DrawScene(ClassicGames()[LevelNum]);
  LevelImg[LevelImageNum]->SetPicture(RowIcon(LevelNum));
  // Picture and name went to the same index; the cursor moves on after both.
  tournament.Levelname[LevelImageNum++] = LevelName;
  ++tournament.GameCount;
  IsStartGame = tournament.GameCount >= tournament.BigGamesCount;
  if (!IsStartGame) CallAfter(NextDelay, &RandomBigTournament::StartRandom);
}

}  // namespace tumbrelin
