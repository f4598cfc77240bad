/*
 * Passes a note's crossing on to the seat, the newest crossing replacing the window and note held
 * before, then books a bot's press or the closing of a human's window.
 */
#include "minigames/aiming/rhythm/rytm_line_script.h"

#include "minigames/aiming/rhythm/rhythm_tags.h"
#include "minigames/aiming/rhythm/rytm_player.h"

namespace tumbrelin {

void RytmLineScript::OnTriggerEnter(const Contact& contact) {
  if (!contact.other->HasTag(RhythmTags::kFinish)) return;
  RytmPlayer& seat = *Player;
  seat.NoteCount = MyIndex;
  seat.NoteTarget = *contact.other;
  if (seat.IsAIPlayer) {
    const int chance = Random().Int(0, kBotChances - 1);
    if (MyIndex == kNice) seat.AiPlayGood();
    // Draws of 0 to 4 out of 0 to 10 press, so 5 early crossings in 11.
    if (MyIndex == kEarly && chance < kBotEarlyChances) seat.AiPlay();
  } else if (MyIndex == kLate) {
    // The note is missed: whatever is in the window then goes.
    seat.CallAfter(kMissedAfter, &RytmPlayer::Resetcount);
  }
}

}  // namespace tumbrelin
