/*
 * Moves the light after the holder and turns time into points for the seat last given to Follow(),
 * while the lamps aim in the late frame, once the light has moved.
 */
#include "minigames/aiming/music/spot_light_target_move.h"

#include "minigames/aiming/music/music_game_controller.h"
#include "minigames/aiming/music/music_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void SpotLightTargetMove::ActivateLight() {
  Self().SetLayer(MusicTags::kFloorLayer);
  IsActive = true;
  // With its collider off, the light can glide over players without touching them.
  Col->SetEnabled(false);
  FreeMic->SetActive(false);
  Pool->SetActive(true);
  Tween::Scale(Pool->SetScale(0.2f), 1, 0.35f).Eased(Ease::OutBack);
  Effects::Poof(Self().Position(), kWhite, 0.8f);
}

void SpotLightTargetMove::Follow(Object& holder, Seat seat) {
  m_Target = holder;
  PlayerCount = seat;
}

void SpotLightTargetMove::OnFrame() {
  auto& controller = RoundController::Current<MusicGameController>();
  if (IsActive && !controller.IsGameOver()) {
    Timer += Time::Delta();
    if (Timer >= kPointTime) {
      // Starts again from zero, so one frame gives at most one point.
      Timer = 0;
      controller.AddScore(PlayerCount, 1);
    }
  }
  if (!m_Target) return;
  const Vec2 at = Self().Position(), target = m_Target->Position();
  // A frame of 0.02 s with a damp time of 0.2 covers a tenth of the gap. The cap at 1 stops a long
  // frame from overshooting.
  const float part = std::min(1.f, Time::Delta() / m_DampTime);
  const auto axis = [&](float now, float goal) {
    return std::abs(now - goal) > margin ? now + (goal - now) * part : goal;
  };
  Self().SetPosition({axis(at.x, target.x), axis(at.y, target.y)});
}

void SpotLightRotation::OnLateFrame() {
  if (!targetTransform) return;
  const Vec2 way = targetTransform->Position() - Self().Position();
  Self().SetRotation(AngleOf(way));
  Beam->SetScale({Length(way) / BeamLength, 1});
}

}  // namespace tumbrelin
