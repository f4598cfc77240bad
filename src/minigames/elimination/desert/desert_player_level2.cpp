/*
 * Passes a stick of dynamite between players who stand still, and blows up the one who loses. A
 * throw runs in timed steps: PlayerButton picks a target and clears IsHaveDinamite, Prepare starts
 * the swing, and DropDinamite swaps the stick in hand for a flying DinamitePrefabScript. That
 * flight makes for its target, and its trigger calls ActivateDinamite on the player who catches
 * it, which closes the loop. The round controller's IsCanDestroy goes off at the drop and on again
 * at the catch. Turning runs beside this in OnFrame, steered by BodyRot and ReturnRotation.
 */
#include "minigames/elimination/desert/desert_player_level2.h"

#include "core/figure/figure_clips.h"
#include "core/minigame/game_camera.h"
#include "minigames/elimination/desert/desert_level2_controller.h"
#include "minigames/elimination/desert/desert_tags.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/thrown_figure.h"

namespace tumbrelin {
namespace {

constexpr float kFrame = 1 / 60.f;  // seconds
// The part of the way to a new heading that is turned in a frame of 1/60 s.
constexpr float kTurnToTarget = 0.3f, kTurnBack = 0.35f;
// LerpAngle covers a part of what is left in each frame, so it nears the heading without quite
// landing on it; within this margin the turn back counts as done.
constexpr float kSettled = 0.5f;  // degrees
constexpr float kSpinRate = 720;  // degrees a second, of a stick in flight

DesertLevel2Controller& Controller() { return RoundController::Current<DesertLevel2Controller>(); }

/// The part of a turn made in this frame, by one that turns `part` of the way in a frame of 1/60 s.
float PartOfTurn(float part) { return 1 - std::pow(1 - part, Time::Delta() / kFrame); }

}  // namespace

void DesertPlayerLevel2::OnStart() {
  StartRotation = Self().Rotation();
  NeedTime = Random().Float(kFirstThinkLeast, kFirstThinkMost);
}

void DesertPlayerLevel2::ShowStick(bool shown) {
  MyDinamite->SetActive(shown);
  if (BombMark) BombMark->SetActive(shown);
}

void DesertPlayerLevel2::ControllerDinamite() {
  ShowStick(true);
  Controller().IsCanDestroy = true;
  IsHaveDinamite = true;
  Controller().SetBombPlayerName(Owner);
  Tween::Punch(*MyDinamite, 0.5f, 0.4f);
  PlaySound("desert/catch", 0.8f);
}

void DesertPlayerLevel2::ActivateDinamite() {
  ControllerDinamite();
  PlaySound(RandomLook().Pick({"fx/hit1", "fx/hit2"}), 0.6f);
  Tween::Punch(Look->Self(), {0.2f, -0.15f}, 0.3f);
}

// Seats whose player object is already gone are dropped as well; an empty list makes PlayerButton
// do nothing.
void DesertPlayerLevel2::RemoveMyTransform(const std::vector<Seat>& survivors) {
  TargetObjects = survivors;
  std::erase(TargetObjects, Owner);
  std::erase_if(TargetObjects, [](Seat seat) { return !RoundController::Current().Player[seat]; });
}

void DesertPlayerLevel2::PlayerButton() {
  if (!IsMove || !IsHaveDinamite || TargetObjects.empty()) return;
  RandomValue = Random().Int(0, static_cast<int>(TargetObjects.size()) - 1);
  const Ref<SeatPlayer>& target = RoundController::Current().Player[TargetObjects[RandomValue]];
  // Leaves before any throw state changes, so the holder still has the stick and can press again.
  if (!target) return;
  TargetTransform = target->Self();
  // Cleared at the press, not at the drop: the stick leaves the hand 0.1 + 0.2 = 0.3 seconds
  // later, and a second press in that time must not start another throw.
  IsHaveDinamite = false;
  AiTimer = 0;
  BodyRot = true;
  ReturnRotation = false;
  CallAfter(kPrepare, &DesertPlayerLevel2::Prepare);
}

void DesertPlayerLevel2::Prepare() {
  Look->Anim().Restart(FigureClips::kSwing);
  CallAfter(kDrop, &DesertPlayerLevel2::DropDinamite);
}

void DesertPlayerLevel2::DropDinamite() {
  // A throw that was under way when the round ended stays in hand.
  if (!Controller().IsStart() || !TargetTransform) return;
  PlaySound(RandomLook().Pick({"desert/woosh1", "desert/woosh2"}));
  if (auto* target = TargetTransform->Get<DesertPlayerLevel2>()) target->TargetRotation(Self());
  Controller().IsCanDestroy = false;
  ShowStick(false);
  Object& stick = Scene::Current().Spawn(DinamitePrefab, SpawnTransform->Position(), SpawnTransform->Rotation());
  DinamitePrefabScript& flight = stick.Require<DinamitePrefabScript>();
  flight.TargetTransform = TargetTransform;
  flight.Thrower = Owner;
  BodyRot = false;
  ReturnRotation = true;
}

void DesertPlayerLevel2::TargetRotation(Object& thrower) {
  TargetTransform = thrower;
  BodyRot = true;
  ReturnRotation = false;
  CallAfter(kLookBack, &DesertPlayerLevel2::ReturnToStartRotation);
}

void DesertPlayerLevel2::ReturnToStartRotation() {
  BodyRot = false;
  ReturnRotation = true;
}

void DesertPlayerLevel2::OnFrame() {
  if (IsAIPlayer && IsMove && IsHaveDinamite) {
    AiTimer += Time::Delta();
    if (AiTimer >= NeedTime) {
      PlayerButton();
      // Cleared even when the press found no target, so a bot waits a fresh interval before it
      // tries again.
      AiTimer = 0;
      NeedTime = Random().Float(kThinkLeast, kThinkMost);
    }
  }
  if (BodyRot && TargetTransform) {
    const float toward = AngleOf(TargetTransform->Position() - Self().Position());
    // Scaled by frame time: at 30 frames a second PartOfTurn(0.3) is 1 - 0.7^2 = 0.51, the same as
    // two frames at 60 turn together.
    Self().SetRotation(LerpAngle(Self().Rotation(), toward, PartOfTurn(kTurnToTarget)));
  } else if (ReturnRotation) {
    Self().SetRotation(LerpAngle(Self().Rotation(), StartRotation, PartOfTurn(kTurnBack)));
    if (std::abs(DeltaAngle(Self().Rotation(), StartRotation)) < kSettled) ReturnRotation = false;
  }
  // The swing is left to finish; without this check idle, or the cheer or sulk that OnRoundOver
  // puts in ending_, would cut it off at the next frame.
  if (!Look->Anim().IsPlaying(FigureClips::kSwing)) {
    Look->Anim().Play(!ending_.empty() ? ending_ : FigureClips::kIdle);
  }
}

void DesertPlayerLevel2::DestroyPlayer() {
  const Vec2 place = Self().Position();
  ThrowOutFigure(place, Owner, true, {-place.x, 1.5f});
  ShakeCamera(0.25f);
  Effects::Explosion(MyDinamite->Position(), 1.3f);
  PlaySound("fx/explosion");
  PlaySound("round/out", 0.6f);
  Scene::Current().Spawn(
      [](Object& scorch) {
        scorch.SetName("Scorch").SetOrder(Order::kDecals).Sprite("fx/scorch").SetScale(1.4f);
        scorch.DestroyAfter(8);
      },
      place);
  Controller().AddName(Owner);
  Self().Destroy();
}

void DesertPlayerLevel2::OnRoundOver(bool won) { ending_ = won ? FigureClips::kCheer : FigureClips::kSulk; }

void DinamitePrefabScript::OnFrame() {
  if (Picture) Picture->Rotate(kSpinRate * Time::Delta());
  if (!TargetTransform) {
    // Its target is gone: it makes for whoever is nearest of those left.
    const LastStandingController& round = RoundController::Current<LastStandingController>();
    float nearest = std::numeric_limits<float>::max();
    for (Seat seat : round.Players()) {
      const float distance = Length(round.Player[seat]->Self().Position() - Self().Position());
      if (seat != Thrower && distance < nearest) {
        nearest = distance;
        TargetTransform = round.Player[seat]->Self();
      }
    }
    // With only the thrower left there is no target, and the stick stays in place, still spinning.
    if (!TargetTransform) return;
  }
  // A distance a frame of play, so that it hangs still while the game is paused.
  const Vec2 way = TargetTransform->Position() - Self().Position();
  // ClampLength keeps it from overshooting: 0.25 units in a frame of 1/60 s is 15 units a second,
  // but the last step is no longer than the way left.
  Self().Move(ClampLength(way, speed * Time::Delta() / kFrame));
}

void DinamitePrefabScript::OnTriggerEnter(const Contact& contact) {
  if (caught_ || !contact.other->HasTag(DesertTags::kPlayer)) return;
  auto* catcher = contact.other->Get<DesertPlayerLevel2>();
  if (!catcher || catcher->Owner == Thrower) return;
  // Set before the hand-over, so that touching a second player before the object goes cannot hand
  // the stick out twice.
  caught_ = true;
  catcher->ActivateDinamite();
  Effects::Hit(contact.point, 0.7f);
  Self().Destroy();
}

}  // namespace tumbrelin
