/*
 * Turns the centre piece and, once started, has a random hand punch every 2.2 seconds. A punch
 * sets `NeedSound`, which the next contact with a player uses up, so one punch gives at most one
 * kick sound.
 */
#include "minigames/elimination/sumo/center_script.h"

#include "minigames/kit/effects.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

void CenterScript::OnFrame() {
  constexpr float kSecondsAPunch = 2.2f;
  Self().Rotate(CurSpeed * Time::Delta());
  if (!IsStart) return;
  timer += Time::Delta();
  if (timer < kSecondsAPunch) return;
  timer = 0;
  Random().Pick(BoxHand)->Restart("BoxHandAnimation");
  NeedSound = true;
}

void CenterScript::OnContactEnter(const Contact& contact) {
  if (!contact.other->HasTag(kPlayerTag) || !std::exchange(NeedSound, false)) return;
  PlaySound(RandomLook().Pick({"fx/kick1", "fx/kick2"}));
  Effects::Hit(contact.point);
}

}  // namespace tumbrelin
