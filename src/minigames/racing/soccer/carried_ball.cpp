/*
 * Decides when a ball at a player's feet changes hands. Each contact goes through Touch, which
 * checks the holder and the protection time, and then HandOver, which the two pitches define
 * differently. Only when HandOver succeeds does the old holder lose its ball, so a refused contact
 * changes nothing and may succeed later.
 */
#include "minigames/racing/soccer/carried_ball.h"

#include "minigames/kit/effects.h"
#include "minigames/racing/soccer/goalkeeper.h"
#include "minigames/racing/soccer/soccer_player.h"
#include "minigames/racing/soccer/soccer_tags.h"

namespace tumbrelin {
namespace {

constexpr float kRollRate = 140;  // degrees a second for each unit a second of speed

}  // namespace

SoccerPlayer* MySoccerBallScript::Owner() const {
  return IsGoalkeeperBall ? nullptr : Self().Parent()->GetInParents<SoccerPlayer>();
}

void MySoccerBallScript::OnFrame() {
  LiveTime = std::max(LiveTime - Time::Delta(), 0.f);
  // At 2.5 units a second this is 350 degrees a second.
  if (Picture) Picture->Rotate(-Speed * kRollRate * Time::Delta());
}

void MySoccerBallScript::Touch(const Contact& contact) {
  SoccerPlayer* owner = Owner();
  if (!owner || IsNotDestroy || LiveTime > GiveAwayAt || !owner->IsMove || owner->IsHeld) return;
  if (!HandOver(contact)) return;
  Effects::Hit(Self().Position() + Vec2(0, 0.3f), 0.5f);
  PlaySound(RandomLook().Pick({"fx/bump1", "fx/bump2"}), 0.5f);
  owner->RemoveMyBall();
}

bool MySoccerBallScript::HandOver(const Contact& contact) {
  if (contact.other->HasTag(SoccerTags::kRocket)) {
    auto* keeper = contact.other->Get<GoalkeeperScript>();
    if (!keeper || !keeper->SetBall()) return false;
    IsNotDestroy = true;
    return true;
  }
  if (!contact.other->HasTag(kPlayerTag)) return false;
  auto* taker = contact.other->Get<SoccerPlayer>();
  if (!taker || taker->IsHaveBall || !taker->IsMove) return false;
  // Set before the taker gets the ball, so that a second contact is turned away.
  IsNotDestroy = true;
  // A figure that has been running at the holder may knock the ball loose instead.
  if (taker->PlayerMoveWithBall && Random().Int(1, 99) > kTakeUpTo) {
    taker->PushBall();
  } else {
    taker->SetBall();
  }
  return true;
}

bool MySoccerBall2::HandOver(const Contact& contact) {
  if (!contact.other->HasTag(SoccerTags::kLine1)) return false;
  auto* taker = contact.other->GetInParents<SoccerPlayer>();
  // The holder's own zone can meet its ball too, and must not count as a taker.
  if (!taker || taker == Owner() || taker->IsHaveBall || !taker->IsMove) return false;
  IsNotDestroy = true;
  taker->SetBall();
  return true;
}

}  // namespace tumbrelin
