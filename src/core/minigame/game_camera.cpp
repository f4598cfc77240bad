/*
 * Sizes the game camera to the screen and shakes it on request. `AddGameCamera` puts both
 * components on one object; the size is set on enabling and again at each resize, while
 * `ShakeCamera` just sets the time that `CameraShake` counts down.
 */
#include "core/minigame/game_camera.h"

#include "engine/base/random.h"
#include "engine/time/time.h"

namespace tumbrelin {

namespace {

/// How much more of the height a screen narrower than 16:9 must show: 1 at 16:9 or wider.
float Narrowness(Vec2 screen) { return std::min(screen.x / screen.y / CameraManager::kReferenceAspect, 1.f); }

}  // namespace

// At 4:3 the factor is 0.75, so a half-height of 5 becomes about 6.67 and the width stays that of
// 16:9.
float CameraManager::GetSize(float halfHeight) { return halfHeight / Narrowness(Screen::Size()); }

Vec2 CameraManager::GetVirtualScaledSize(float halfHeight, Vec2 screen) {
  const float height = 2 * halfHeight / Narrowness(screen);
  return {height * screen.x / screen.y, height};
}

void CameraManager::SetCameraSize() { Self().Require<Camera>().HalfHeight = GetSize(m_Size); }
void CameraManager::OnCreated() { Screen::Resized().Subscribe(*this, &CameraManager::SetCameraSize); }

void CameraShake::OnFrame() {
  if (shakeDuration <= 0) {
    shakeDuration = 0;
    // Back to the exact resting place, or the last random offset would stay.
    Self().SetLocalPosition(originalPos);
  } else if (Time::Delta() > 0) {
    // Offset from the resting place, not the current one, so the jolts do not add up. With time
    // stopped, neither this nor the countdown runs.
    Self().SetLocalPosition(originalPos + RandomLook().InCircle(shakeAmount));
    shakeDuration -= Time::Delta() * decreaseFactor;
  }
}

Object& AddGameCamera(Scene& scene, float halfHeight) {
  Object& camera = scene.Add("Main Camera").SetTag("MainCamera").With<Camera>().With<CameraShake>();
  camera.Add<CameraManager>().m_Size = halfHeight;
  return camera;
}

void ShakeCamera(float seconds) {
  Camera* camera = Camera::Main();
  if (CameraShake* shake = camera ? camera->Self().GetInParents<CameraShake>() : nullptr)
    shake->shakeDuration = seconds;
}

}  // namespace tumbrelin
