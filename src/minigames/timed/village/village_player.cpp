/*
 * Drives a mower each frame and keeps its engine sound in step. A human's stick and a bot's chosen
 * tile both steer through `Drive`, which runs the blade, moves and turns; with nothing to steer
 * by, `Stop` halts the blade. The blade calls `AddSourcePitch` as it cuts, and `FadeRoar` lets
 * that roar die down over the next frames.
 */
#include "minigames/timed/village/village_player.h"

#include "core/figure/figure_clips.h"
#include "core/minigame/bots/game_object_sens.h"
#include "minigames/kit/effects.h"
#include "minigames/timed/village/grass_mower_script.h"
#include "minigames/timed/village/village_grass_script.h"
#include "minigames/timed/village/village_tags.h"

namespace tumbrelin {
namespace {

constexpr float kIdleLeast = 0.85f, kIdleMost = 1.1f, kDriveLeast = 1.3f, kDriveMost = 1.45f;  // pitches
constexpr float kRoarPitch = 1.55f, kRoarVolume = 0.25f, kRoarFloor = 1.2f;
constexpr float kFadeEvery = 0.1f, kFadeStep = 0.05f;  // seconds, and pitch and volume
constexpr float kEngineVolume = 0.1f, kStartVolume = 0.03f;
constexpr float kStepVolume = 0.25f;

}  // namespace

void VillagePlayer::OnStart() {
  Blade = Self().GetInChildren<GrassMowerScript>();
  StartPitch = RandomLook().Float(kIdleLeast, kIdleMost);
  MovePitch = RandomLook().Float(kDriveLeast, kDriveMost);
  MowerSource->Pitch = StartPitch;
  MowerSource->Volume = kStartVolume;
  LastRotation = Self().Rotation();
}

void VillagePlayer::OnFrame() {
  if (!ending_.empty()) return;
  if (IsAIPlayer) {
    BotDrive();
  } else {
    HumanDrive();
  }
  if (IsPitch) FadeRoar();
  // Taken after driving, so that `Stop` in the next frame can undo any turn made in between.
  LastRotation = Self().Rotation();
}

void VillagePlayer::HumanDrive() {
  const Vec2 tilt = StickTilt();
  if ((tilt.x == 0 && tilt.y == 0) || !IsMove) return Stop();
  // A stick exactly on one axis changes nothing.
  if (tilt.x == 0 || tilt.y == 0) return;
  Drive(tilt, kHumanTurnRate);
  if (Steps.Walk(kStepVolume)) Effects::Dust(Self().Position(), kWhite.WithAlpha(0.5f));
  // While a roar fades, the pitch belongs to `FadeRoar`; setting it here would cut the roar short.
  if (!IsPitch) MowerSource->Pitch = MovePitch;
}

void VillagePlayer::BotDrive() {
  Puck = IsMove && CheckTargetPuck->Puck ? CheckTargetPuck->Puck : Ref<Object>();
  if (!IsMove) {
    Steps.Rest();
    Look->Anim().Play(FigureClips::kIdle);
    MowerSource->Pitch = StartPitch;
    MowerSource->Volume = kEngineVolume;
    IsPitch = false;
    return;
  }
  if (!Puck) return Stop();
  // Driving on while turning this slowly would circle a tile beside it forever, so a bot that has it too far off its
  // heading turns on the spot, blade spinning, until it nearly faces it.
  const Vec2 way = Puck->Position() - Self().Position();
  const float off = std::abs(DeltaAngle(Self().Rotation(), AngleOf(way)));
  // Two limits, not one: between them the last choice stands, so a bot near a single limit doesn't
  // flip between turning and driving from frame to frame.
  if (off > kBotDriveCone) pivoting_ = true;
  if (off < kBotAimCone) pivoting_ = false;
  if (!pivoting_) return Drive(way, kBotTurnRate);
  SetBlade(true);
  Look->Anim().Play(kDriveClip);
  TurnTowards(way, kBotTurnRate);
}

void VillagePlayer::Drive(Vec2 towards, float turnRate) {
  SetBlade(true);
  // Moves along the heading it already has, not straight at `towards`, so the mower runs in
  // curves; the turn below shows in the next frame's move.
  Self().Move(Heading() * speed * Time::Delta());
  Look->Anim().Play(kDriveClip);
  TurnTowards(towards, turnRate);
}

void VillagePlayer::Stop() {
  SetBlade(false);
  Self().SetRotation(LastRotation);
  Steps.Rest();
  Look->Anim().Play(FigureClips::kIdle);
  // A bot that merely lacks a tile keeps its engine sound, and a roar under way goes on fading.
  if (IsAIPlayer) return;
  MowerSource->Pitch = StartPitch;
  MowerSource->Volume = kEngineVolume;
  IsPitch = false;
}

void VillagePlayer::SetBlade(bool on) { Blade->IsCanMove = on; }

void VillagePlayer::AddSourcePitch() {
  MowerSource->Pitch = kRoarPitch;
  MowerSource->Volume = kRoarVolume;
  IsPitch = true;
  // A cut during a roar starts it afresh, so steady mowing keeps the engine loud.
  PitchTimer = 0;
}

void VillagePlayer::FadeRoar() {
  PitchTimer += Time::Delta();
  if (PitchTimer < kFadeEvery) return;
  if (MowerSource->Pitch > kRoarFloor) {
    MowerSource->Pitch -= kFadeStep;
    MowerSource->Volume -= kFadeStep;
    PitchTimer = 0;
  } else {
    MowerSource->Volume = kEngineVolume;
    // Hands the pitch back: a human's next driving frame sets `MovePitch` again.
    IsPitch = false;
  }
}

void VillagePlayer::OnTriggerEnter(const Contact& contact) {
  // Only its own sun, named after it.
  if (!contact.other->HasTag(VillageTags::kBall) || contact.other->Name() != Self().Name()) return;
  // Taking a sun switches it off, so a further contact with the same one stops here and plays no
  // second sound.
  if (!contact.other->IsActive()) return;
  Effects::Sparkle(contact.other->Position(), Color::Hex(0xffd84a));
  contact.other->SetActive(false);
  contact.other->Destroy();
  PlaySound(PickUpSound, 0.7f);
}

void VillagePlayer::OnRoundOver(bool won) {
  SetBlade(false);
  MowerSource->Pitch = StartPitch;
  MowerSource->Volume = kEngineVolume;
  IsPitch = false;
  // A clip name here also makes `OnFrame` return at once, so that idling or driving doesn't
  // replace the ending.
  ending_ = won ? FigureClips::kCheer : FigureClips::kSulk;
  Look->Anim().Play(ending_);
}

}  // namespace tumbrelin
