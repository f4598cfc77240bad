/*
 * Turns a piece that MagnetBall::Score hands over into points, effects and a pop-up for the seat
 * in MyCount. Balls and gold balls go through Scored and bombs through SetBomb. Both take one off
 * BallsCount, which decides when the controller refills the field.
 */
#include "minigames/timed/magnet/magnet_goal.h"

#include "core/minigame/game_camera.h"
#include "core/minigame/object_poller.h"
#include "minigames/kit/effects.h"
#include "minigames/timed/magnet/magnet_game_controller.h"
#include "minigames/timed/magnet/magnet_tags.h"

namespace tumbrelin {
namespace {

MagnetGameController& Controller() { return RoundController::Current<MagnetGameController>(); }

}  // namespace

void MagnetGoal::OnStart() {
  TextColor->Owner = MyCount;
  TextColor->GetColor();
}

void MagnetGoal::Scored(int points) {
  Anim->Restart(MagnetTags::kGoalLamp);
  --Controller().BallsCount;
  Controller().AddScore(MyCount, points);
  ShowPopUp(points);
  // The amount alone tells gold from plain here, so the two point values must differ.
  Effects::Sparkle(Self().Position(), points == kGoldPoints ? Color::Hex(0xffd84a) : kWhite);
  PlaySound(points == kGoldPoints ? "round/bonus" : "round/score", 0.5f);
}

void MagnetGoal::SetBomb() {
  ObjectPoller::Instance().SpawnFromPool(MagnetTags::kExplosion, Self().Position(), Self().Rotation());
  --Controller().BallsCount;
  Controller().AddScore(MyCount, -kBombCost);
  ShakeCamera(kShake);
  ShowPopUp(-kBombCost);
}

void MagnetGoal::ShowPopUp(int points) {
  constexpr float kRise = 0.8f, kLife = 1.1f;  // units, seconds
  PopUpText->Set(fmt::format("{:+}", points));
  // A score within 1.1 s of the last reuses the same pop-up, and the earlier fade would go on
  // dimming the new text.
  Tween::KillAll(*PopUp);
  PopUp->SetActive(true).SetLocalPosition(Vec2(0)).SetScale(0.3f).SetOpacity(1);
  Tween::Scale(*PopUp, 1, 0.2f).Eased(Ease::OutBack);
  Tween::Move(*PopUp, {0, kRise}, kLife);
  Tween::Fade(*PopUp, 0, kLife).Eased(Ease::InCubic).Then([this] { PopUp->SetActive(false); });
}

}  // namespace tumbrelin
