/*
 * Runs a seat that fetches, carries and throws pies. IsHaveBall ties it together: SetPie sets it,
 * while a throw or a rolling food clears it, and the carried picture and run clip change with it.
 * A bot goes through Think, which puts dodging food first, then fetching a pie, then closing in
 * and throwing. A human's stick feeds the aim line, and letting go throws.
 */
#include "minigames/aiming/pie/pie_player.h"

#include "core/minigame/game_camera.h"
#include "core/minigame/object_poller.h"
#include "minigames/aiming/pie/pie_game_foods_script.h"
#include "minigames/aiming/pie/pie_tags.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_controller.h"

namespace tumbrelin {

void PiePlayer::OnCreated() {
  if (IsAIPlayer) MoveSpeed = BotMoveSpeed;
  home_ = Self().Position();
  Walker::OnCreated();
  if (!IsAIPlayer) return;
  // The first wait is a whole number of seconds from 1 to 3; later ones are fractional.
  NeedTimer = static_cast<float>(Random().Int(kFirstWaitLeast, kFirstWaitMost));
  CheckPlayer = Self().Add<GameObjectSens>();
  CheckPlayer->CheckLayers = MaskOf(EnemyLayer);
  CheckPlayer->checkRadius = PlayerReach;
}

void PiePlayer::OnEnabled() {
  Walker::OnEnabled();
  // Back from a fall: the pause after a throw did not survive it.
  reset_.Cancel();
  IsReset = false;
}

void PiePlayer::OnDisabled() {
  Walker::OnDisabled();
  // The line is an object of its own in the scene, not a child, so it has to be hidden separately.
  if (AimLine) AimLine->SetActive(false);
}

void PiePlayer::OnStep() {
  // A bot that loses its controls drops the pause after a throw, so IsBusy does not hold it once
  // they return.
  if (!IsMove && IsAIPlayer) {
    reset_.Cancel();
    IsReset = false;
  }
  Walker::OnStep();
}

void PiePlayer::Think() {
  if (DodgeFood()) return;
  if (!IsHaveBall) {
    if (const Object* stand = Target()) {
      const float r1 = Random().Float(kPaceLeast, kPaceMost), r2 = Random().Float(kPaceLeast, kPaceMost);
      targetPosition = stand->Position();
      // The pace is drawn anew on each call, between 0.7 and 0.8 of MoveSpeed: at 5.4 units a
      // second, 3.78 to 4.32.
      return Approach(targetPosition, MoveSpeed * Random().Float(std::min(r1, r2), std::max(r1, r2)));
    }
    // Every stand empty: back to its own side to wait for the next pie.
    return Approach(home_, MoveSpeed * kPaceLeast);
  }
  // Counts only while the bot holds a pie and has no food to dodge. Only a throw sets it back to
  // 0.
  WaitTimer += Time::Delta();
  Object* enemy = CheckPlayer->Puck && CheckPlayer->Puck->IsActive() ? &*CheckPlayer->Puck : nullptr;
  if (WaitTimer < NeedTimer || !enemy) {
    // Its steering takes it, pie in hand, towards the other team until it is time to throw and someone is in reach.
    const Object* nearest = NearestEnemy();
    if (!nearest) return Approach(home_, MoveSpeed * kPaceLeast);
    // Near enough, it stands and sizes its target up.
    if (enemy && Distance(nearest->Position(), Self().Position()) < HoldOff)
      return Aim(nearest->Position() - Self().Position());
    return Approach(nearest->Position(), MoveSpeed * kPaceLeast);
  }
  EnemyPlayer = *enemy;
  targetPosition = enemy->Position();
  WaitTimer = 0;
  IsReset = true;
  reset_ = CallAfter(kResetTime, &PiePlayer::ResetPlayer);
  Self().Require<Body>().SetVelocity(Vec2(0));
  // Has to come before Throw, which takes both the pie's start and its direction from the current
  // rotation.
  Aim(targetPosition - Self().Position());
  NeedTimer = Random().Float(kWaitLeast, kWaitMost);
  Throw();
}

void PiePlayer::Approach(Vec2 place, float speed) {
  // It waits for a rolling food to pass rather than walk into its way; once in a lane, it hurries on.
  const Vec2 at = Self().Position();
  // Tests the next stretch, not the whole way: with a look-ahead of 0.9, a stand 3 units off is
  // checked 0.9 units ahead.
  const Vec2 ahead = at + ClampLength(place - at, FoodLookAhead);
  for (const Ref<Object>& food : RollingFoods()) {
    const Vec2 soon = food->Position() + food->Up() * FoodLookAhead;
    const bool inWay = Distance(ahead, food->Position()) < FoodClearance || Distance(ahead, soon) < FoodClearance;
    // With a clearance of 1.25, a bot more than 0.875 units from the food gives no walk order; a
    // nearer one walks on.
    if (inWay && Distance(at, food->Position()) > FoodClearance * 0.7f) return;
  }
  WalkTo(place, speed);
}

bool PiePlayer::DodgeFood() {
  const Vec2 at = Self().Position();
  for (const Ref<Object>& food : RollingFoods()) {
    // A negative dot product means the food has already passed: a bot 0.5 units behind it is left
    // alone.
    const Vec2 from = at - food->Position();
    // Beside it or ahead of it, and near: off to the side, away from its lane.
    if (Length(from) > FoodClearance || Dot(from, food->Up()) < -0.3f) continue;
    // The lanes run up and down, so sideways is along x. A bot exactly in line goes right.
    const float side = from.x == 0 ? 1.f : std::copysign(1.f, from.x);
    Walk({side, 0});
    return true;
  }
  return false;
}

std::vector<Ref<Object>> PiePlayer::RollingFoods() const {
  std::vector<Ref<Object>> foods;
  for (const Ref<PieGAmeFoodsSpwner>& lane : FoodLanes) {
    if (!lane) continue;
    const std::vector<Ref<Object>> rolling = lane->Rolling();
    foods.insert(foods.end(), rolling.begin(), rolling.end());
  }
  return foods;
}

// Looks at any distance, unlike CheckPlayer, so a bot can close in on a seat beyond its reach.
// Null if no seat of the other team is active.
Object* PiePlayer::NearestEnemy() const {
  Object* nearest = nullptr;
  const Vec2 at = Self().Position();
  const RoundController& controller = RoundController::Current();
  for (Seat seat : controller.ActivePlayers()) {
    Object& other = controller.Player[seat]->Self();
    if (other.Layer() != EnemyLayer || !other.IsActive()) continue;
    if (!nearest || Distance(other.Position(), at) < Distance(nearest->Position(), at)) nearest = &other;
  }
  return nearest;
}

void PiePlayer::Arm() { aim_ = StickTilt(); }

void PiePlayer::SetPie() {
  IsHaveBall = true;
  MyPie->SetActive(true);
  RunClip = FigureClips::kCarry;
  Tween::Scale(MyPie->SetScale(0.4f), 1, 0.25f).Eased(Ease::OutBack);
  PlaySound("pie/take", 0.6f, RandomLook().Float(0.95f, 1.08f));
}

void PiePlayer::Throw() {
  // Letting go of the stick without a pie ends here.
  if (!IsHaveBall) return;
  IsHaveBall = false;
  MyPie->SetActive(false);
  RunClip = FigureClips::kRun;
  Look->Anim().Restart(FigureClips::kSwing);
  const Vec2 from = Self().Position() + Rotated(ThrowPoint, Self().Rotation());
  if (Object* pie = ObjectPoller::Instance().SpawnFromPool(PieTags::kPie, from, Self().Rotation())) {
    // PieBulletScript reads this name to deny a point for hitting the thrower and to credit solo
    // Red's hits.
    pie->SetName(Self().Name());
  }
}

void PiePlayer::OnTriggerEnter(const Contact& contact) {
  // Counts only touches on the seat's own collider, not a child object's, and only while it has
  // its controls.
  if (!IsMove || !contact.other->HasTag(PieTags::kBox) || &contact.ownCollider->Self() != &Self()) return;
  IsHaveBall = false;
  MyPie->SetActive(false);
  RunClip = FigureClips::kRun;
  Effects::Hit(Self().Position() + Vec2(0, 0.8f), 0.9f);
  ShakeCamera(0.15f);
  Knocks->StickmanHit();
}

void PiePlayer::OnLateFrame() {
  if (!AimLine) return;
  const bool aiming = IsHaveBall && IsMove && !IsAIPlayer;
  AimLine->SetActive(aiming);
  if (!aiming) return;
  const float angle = AngleOf(aim_);
  AimLine->SetPosition(Self().Position() + Rotated(ThrowPoint, angle)).SetRotation(angle);
}

void PiePlayer::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  if (AimLine) AimLine->SetActive(false);
}

}  // namespace tumbrelin
