#include "minigames/aiming/sea_battle/sea_battle_player.h"

#include "minigames/aiming/sea_battle/sea_battle_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kPullRate = 12;  ///< The part of the way to its pull that the pouch goes in a second.

}  // namespace

void SeaBattlePlayer::OnStart() {
  FakeBall->SetActive(true);
  isShoot = true;
  isFire = false;
  // A bot first waits out one reload.
  IsReady = !IsAIPlayer;
}

void SeaBattlePlayer::OnStep() {
  if (IsAIPlayer && IsMove) BotStep();
}

void SeaBattlePlayer::OnFrame() {
  if (isShoot && !IsReady) {
    ReloadTimer += Time::Delta();
    if (ReloadTimer >= kReloadTime) {
      ReloadTimer = 0;
      FakeBall->SetActive(true);
      PlaySound("sea_battle/reload", IsAIPlayer ? 0.35f : 0.6f);
      IsReady = true;
      isFire = false;
    }
  }
  const bool drawn = isFire && !isShoot;
  if (IsAIPlayer) return ShowPull(drawn ? 1 : 0);

  // The stick reads zero unless play is running.
  const Vec2 tilt = StickTilt();
  if (tilt != Vec2(0)) {
    TurnTowards(-tilt, kHumanTurnRate);
    if (IsReady && !isFire) Draw("SeaBattlePlayerAnimation");
    return ShowPull(isFire && !isShoot ? std::min(Length(tilt), 1.f) : 0);
  }
  // Let go: the cannon stays as it points, which is where its aim line shows, and a drawn sling shoots. One that
  // was drawn when the round ended stays drawn.
  if (IsMove && drawn && IsReady) Shoot("SeaBattlePlayerShootAnim");
  ShowPull(0);
}

void SeaBattlePlayer::BotStep() {
  Puck = CheckTarget->Puck && CheckTarget->Puck->IsActive() ? CheckTarget->Puck : Ref<Object>();
  if (!Puck) return;
  TurnTowards(Puck->Position() - Self().Position(), kBotTurnRate);
  const auto hit =
      Physics::Raycast(Self().Position(), Self().Right(), Physics::kFar, {.layers = SeaBattleTags::kShips});
  // Its ball would fly over a ship still in the harbour's mouth.
  if (!hit || Distance(hit->collider->Self().Position(), Harbour) < HarbourMouth) return;
  const float distance = Distance(Self().Position(), hit->point);
  if (distance > kDrawReach) return;
  if (distance > kShootReach) {
    if (IsReady && !isFire) Draw("SeaBattleAiPlayerAnimation");
    return;
  }
  if (!isShoot && IsReady) Shoot("SeaBattleAiPlayerShootAnim");
}

void SeaBattlePlayer::Draw(std::string_view clip) {
  isShoot = false;
  isFire = true;
  PlaySound("sea_battle/rope", IsAIPlayer ? 0.3f : 0.55f, RandomLook().Float(0.95f, 1.05f));
  Anim->Restart(clip);
}

void SeaBattlePlayer::Shoot(std::string_view clip) {
  IsReady = false;
  isShoot = true;
  PlaySound(RandomLook().Pick({"sea_battle/shot1", "sea_battle/shot2"}), IsAIPlayer ? 0.55f : 0.8f);
  FakeBall->SetActive(false);
  Scene::Current().Spawn(CannonBall, Balltransform->Position(), Balltransform->Rotation()).SetName(BolletName);
  Effects::Poof(Balltransform->Position(), kWhite.WithAlpha(0.85f), 0.6f);
  Anim->Restart(clip);
}

void SeaBattlePlayer::ShowPull(float pull) {
  pull_ += (pull - pull_) * std::min(1.f, kPullRate * Time::Delta());
  Pouch->SetLocalPosition({PouchRest - PouchPull * pull_, 0});
}

void SeaBattlePlayer::OnLateFrame() {
  constexpr float kRopeWidth = 0.07f;  // units
  const auto end = [this](int i) {
    const Object& point = *LineTransforms[i];
    return point.Parent() == &Self() ? point.LocalPosition() : point.Parent()->LocalPosition() + point.LocalPosition();
  };
  Ropes->Clear();
  Ropes->Stroke({end(0), end(2)}, kRopeWidth, RopeColor);
  Ropes->Stroke({end(1), end(3)}, kRopeWidth, RopeColor);
}

void SeaBattlePlayer::OnRoundOver(bool) { Puck = {}; }

}  // namespace tumbrelin
