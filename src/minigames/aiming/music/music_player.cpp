/*
 * Passes a single microphone between singers by way of contacts. The first touch goes through
 * PickUp() and later ones through Steal(); both end in SetNotes(), which moves the singer to the
 * layer that bots hunt and points the spotlight, and with it the scoring, at its seat. OnFrame()
 * times the hold, and Steal() reads that time as the holder's grace. Think() steers a bot by the
 * same IsHaveMic flag, while IsMove gates timers and contacts alike.
 */
#include "minigames/aiming/music/music_player.h"

#include "core/minigame/game_camera.h"
#include "core/session/achievement_gate.h"
#include "minigames/aiming/music/music_game_controller.h"
#include "minigames/aiming/music/music_tags.h"
#include "minigames/aiming/music/spot_light_target_move.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

// The collider that RemoveNotes() turned off comes back here, unless DeactivatePlayer() has
// cleared IsMove in the meantime.
void MusicPlayer::OnEnabled() {
  Walker::OnEnabled();
  // Back on its feet after a fall.
  if (IsMove) Self().Require<Collider>().SetEnabled(true);
}

void MusicPlayer::OnFrame() {
  Walker::OnFrame();
  if (!IsMove) return;
  if (IsHaveMic) RunTimer += Time::Delta();
  if (IsAIPlayer || !IsSoloHuman()) return;
  MicTimer = IsHaveMic ? MicTimer + Time::Delta() : 0;
  if (MicTimer >= kAchievementHold) Achievements::UnlockSolo(kAchievement);
}

void MusicPlayer::Think() {
  if (IsHaveMic) {
    const Vec2 away = AwayFromOthers();
    if (away == Vec2(0)) return Roam();
    // The factor turns MoveSpeed into FleeSpeed: with the scene's 3.9 and 4.3 it is about 0.91.
    // MoveSpeed must not be zero.
    return Walk(Rotated(away, dodge_) * (FleeSpeed / MoveSpeed));
  }
  if (const Object* mic = Target()) WalkTo(mic->Position(), Random().Float(ChaseLeast, ChaseMost));
}

Vec2 MusicPlayer::AwayFromOthers() const {
  const Vec2 at = Self().Position();
  Vec2 away{0};
  for (Seat seat : RoundController::Current().ActivePlayers()) {
    const SeatPlayer& other = *RoundController::Current().Player[seat];
    if (&other == this || !other.Self().IsActive()) continue;
    const Vec2 from = at - other.Self().Position();
    // Dividing by the squared distance leaves a pull of 1 / distance: 0.5 from 2 units away, 0.25
    // from 4. The floor of 0.3 keeps two players on one spot from dividing by zero.
    const float distance = std::max(Length(from), 0.3f);
    away += from / (distance * distance);
  }
  if (away == Vec2(0)) return away;
  away = Normalized(away);
  // Turned back in from the edges, so that it runs along them rather than into a corner.
  const auto inward = [this](float position, float least, float most) {
    if (position < least + WallMargin) return 1 - (position - least) / WallMargin;
    if (position > most - WallMargin) return -(1 - (most - position) / WallMargin);
    return 0.f;
  };
  // Each inward term grows from 0 at the margin to 1 at the edge. Times 1.5 it can beat the unit
  // vector away: with a margin of 1.6, a bot heading straight at a wall is turned back about 0.53
  // units before it.
  away += 1.5f * Vec2(inward(at.x, Stage.min.x, Stage.max.x), inward(at.y, Stage.min.y, Stage.max.y));
  return away == Vec2(0) ? away : Normalized(away);
}

void MusicPlayer::OnContactEnter(const Contact& contact) {
  if (!IsMove) return;
  Object& other = *contact.other;
  if (other.HasTag(MusicTags::kWheels)) {
    if (!Spotlight->IsActive) PickUp();
    return;
  }
  if (!other.HasTag(kPlayerTag)) return;
  Steal(other);
  Push(contact);
}

void MusicPlayer::OnContactStay(const Contact& contact) {
  // One who keeps pressing against a new holder takes the microphone once the holder's grace is over, as a fresh bump
  // would; otherwise a holder pinned in a corner could keep it for good.
  if (IsMove && contact.other->HasTag(kPlayerTag)) Steal(*contact.other);
}

void MusicPlayer::Steal(Object& other) {
  MusicPlayer* holder = other.GetInParents<MusicPlayer>();
  // A new holder's RunTimer starts at 0, so the loser, handling the same contact in its turn,
  // can't grab the microphone straight back.
  if (!holder || IsHaveMic || !holder->IsHaveMic || holder->RunTimer < kStealAfter) return;
  // RemoveNotes() leaves the spotlight on the loser. SetNotes() has to follow, to move the light
  // and the points to this seat.
  holder->RemoveNotes();
  SetNotes();
}

void MusicPlayer::Push(const Contact& contact) {
  const Vec2 from = Self().Position() - contact.point;
  if (Length(from) <= 0.00001f) return;
  Self().Require<Body>().AddImpulse(Normalized(from) * force);
  PlaySound("music/bump", 0.35f, RandomLook().Float(0.9f, 1.15f));
}

void MusicPlayer::PickUp() {
  Spotlight->ActivateLight();
  RoundController::Current<MusicGameController>().FirstSong();
  SetNotes();
}

void MusicPlayer::SetNotes() {
  MyMic->SetActive(true);
  Self().SetLayer(MusicTags::kMicLayer);
  Spotlight->Follow(Self(), Owner);
  IsHaveMic = true;
  if (IsAIPlayer) dodge_ = Random().Float(-DodgeMost, DodgeMost);
  SingSource->Play();
  MusicNotes->Emitting = true;
  MusicNotes->Play();
  const Vec2 head = Self().Position() + Vec2(0, 1.2f);
  Effects::Sparkle(head, kWhite);
  Effects::Ring(Self().Position(), 1.1f, Color::Hex(0xfff3a6));
  Tween::Punch(Look->Self(), {0.25f, -0.2f}, 0.35f);
  PlaySound("music/grab", 0.7f);
}

void MusicPlayer::RemoveNotes() {
  Self().Require<Collider>().SetEnabled(false);
  MyMic->SetActive(false);
  Self().SetLayer(MusicTags::kFloorLayer);
  RunTimer = 0;
  MicTimer = 0;
  SingSource->Stop();
  IsHaveMic = false;
  MusicNotes->Emitting = false;
  Effects::Hit(Self().Position() + Vec2(0, 0.9f), 0.8f);
  PlaySound("music/scratch", 0.8f);
  ShakeCamera(0.15f);
  Knocks->StickmanHit();
}

void MusicPlayer::DeactivatePlayer() {
  SingSource->Stop();
  MusicNotes->Emitting = false;
  IsMove = false;
}

}  // namespace tumbrelin
