/*
 * Turns a carried thing that touches a home into a score. MyChikkenScript, on the load, finds the
 * home it entered and its own carrier, then has CreateChikken score, tells the carrier, and
 * destroys the load.
 */
#include "minigames/timed/chicken/chikken_creator.h"

#include "core/save/payment.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "minigames/kit/effects.h"
#include "minigames/timed/chicken/chicken_game_controller.h"
#include "minigames/timed/chicken/chicken_tags.h"
#include "minigames/timed/chicken/chikken_player.h"

namespace tumbrelin {
namespace {

constexpr int kChickAchievement = 32, kChickTarget = 100;

}  // namespace

void ChikkenCreator::CreateChikken() {
  if (Controller->IsGameOver()) return;
  PlaySound(ChikkenSound, 0.8f);
  if (Chikken) {
    const Vec2 offset = RandomLook().In(Bounds::Around(Vec2(0), Scatter * 2.f));
    Object& chick = ChikkenTransform->AddChild("Chikken", offset);
    Chikken(chick);
  }
  // Comes before the seat check, so a chick brought to a home that scores for nobody still counts
  // towards ending the round.
  if (auto* yard = dynamic_cast<ChickenGameController*>(Controller.Get())) ++yard->ChickenCount;
  if (Count < 0 || Count >= kSeatCount) return;
  const Seat seat = kSeats[Count];
  Controller->AddScore(seat, 1);
  Effects::RisingScore(Self().Position() + Vec2(0, 0.6f), 1, seat);
  if (CountsChicks && Count == 0 && Achievements::IsOpenToSolo(kChickAchievement)) {
    const Payment payment;
    Achievements::CountSolo(kChickAchievement, Keys::kChicksAchieve, kChickTarget);
    // Once it is unlocked, the stored count is set to 100.
    if (!Achievements::IsLocked(kChickAchievement)) Prefs::Set(Keys::kChicksAchieve, kChickTarget);
  }
}

void MyChikkenScript::OnTriggerEnter(const Contact& contact) {
  if (!contact.other->HasTag(ChickenTags::kFinish)) return;
  auto* home = contact.other->Get<ChikkenCreator>();
  auto* player = Self().GetInParents<ChikkenPlayer>();
  // A carrier whose IsMove is false delivers nothing.
  if (!home || !player || !player->IsMove) return;
  home->CreateChikken();
  player->Delivered();
  Self().Destroy();
}

}  // namespace tumbrelin
