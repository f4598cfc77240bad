/*
 * Turns steps and standing time into lost health, and a tile without health into a hole. The
 * trigger callbacks count steps and track who stands on the tile; `OnFrame` wears it down and, at
 * zero, schedules `ChangePoint` once.
 */
#include "minigames/elimination/block/floor_blocks_script.h"

#include <algorithm>

#include "minigames/kit/effects.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {
namespace {

// A wait that runs out in a frame counts as over in it, whatever the rounding of the time added so far.
constexpr float kSlack = Time::kFrame / 2;

}  // namespace

void FloorBlocksScript::OnCreated() {
  Health = kFresh;
  if (!Sprites.empty()) MySprite->SetPicture(Random().Pick(Sprites));
}

void FloorBlocksScript::OnStart() {
  const int shade = Random().Int(0, 99);
  // Of 100 draws, 0 to 64 give the first colour, 65 to 84 the second and the last 15 the third.
  SetTint(shade <= 64 ? StartColor1 : shade <= 84 ? StartColor2 : StartColor3);
  if (Random().Int(0, 9) <= 3) MySprite->Self().Rotate(180);
  ChildObject->SetActive(true);
  CallAfter(kShowChild, [this] {
    // A tile may break within this first second, and then the picture must stay.
    if (!IsHole()) ChildObject->SetActive(false);
  });
}

void FloorBlocksScript::SetTint(Color color) {
  tint_ = color;
  MySprite->Tint = color;
}

void FloorBlocksScript::OnTriggerEnter(const Contact& contact) {
  if (!contact.other->HasTag(kPlayerTag) || IsDestroy) return;
  ++i;
  if (i == 1) {
    SetTint(Color1);
    Health = kFirstStep;
    PlaySound("block/tap", 0.35f);
  } else if (i == 2) {
    SetTint(Color2);
    Crack();
    Health = kSecondStep;
  } else if (i == 3) {
    Health = 0;
  }
  standing_.emplace_back(*contact.other);
  IsChange = true;
}

void FloorBlocksScript::OnTriggerExit(const Contact& contact) {
  if (!contact.other->HasTag(kPlayerTag)) return;
  const auto seat = std::ranges::find(standing_, Ref<Object>(*contact.other));
  if (seat != standing_.end()) standing_.erase(seat);
  LeaveIfEmpty();
}

void FloorBlocksScript::LeaveIfEmpty() {
  std::erase_if(standing_, [](const Ref<Object>& seat) { return !seat; });
  if (!standing_.empty()) return;
  IsChange = false;
  // The grace starts over once the last seat has left, not when one of several walks off.
  WaitTimer = 0;
}

void FloorBlocksScript::Crack() {
  if (Warning) Warning->SetActive(true);
  if (Anim->IsPlaying("FloorBlockAnimation")) return;
  Anim->Play("FloorBlockAnimation");
  PlaySound("block/crack", 0.5f);
}

void FloorBlocksScript::OnFrame() {
  if (!IsMove || IsDestroy) return;
  LeaveIfEmpty();
  if (IsChange) {
    WaitTimer += Time::Delta();
    // After a first step, 60 health at 65 a second lasts about 0.9 seconds beyond the grace.
    if (WaitTimer >= kGrace - kSlack && Health > 0) {
      SetTint(Mix(tint_, Color2, std::min(1.f, kTintRate * Time::Delta())));
      Health -= kWear * Time::Delta();
    }
  }
  if (Health < kSecondStep) Crack();
  if (Health <= 0) {
    // Set before the delay, so that later frames do not schedule the hole again and further steps
    // are ignored.
    IsDestroy = true;
    CallAfter(kHoleDelay, &FloorBlocksScript::ChangePoint);
  }
}

void FloorBlocksScript::ChangePoint() {
  Anim->Stop();
  MySprite->Self().SetActive(false);
  MyCol->SetEnabled(false);
  ChildObject->SetActive(true);
  HazardObject->SetActive(true);
  // A bot heading here finds its target gone and picks another point.
  if (WayPoint) WayPoint->Destroy();
  const Vec2 at = Self().Position();
  Effects::Shards(at, {tint_, Color2, kWhite});
  Effects::Dust(at, kWhite.WithAlpha(0.8f));
  PlaySound("block/crumble", 0.6f);
}

}  // namespace tumbrelin
