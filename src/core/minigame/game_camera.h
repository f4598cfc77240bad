#pragma once

#include "engine/objects/scene.h"
#include "engine/render/camera.h"

namespace tumbrelin {

/// Keeps the reference width in view on a screen narrower than 16:9, also after a resize.
class CameraManager : public Component {
 public:
  static constexpr float kReferenceAspect = kDesignSize.x / kDesignSize.y;
  /// The shape of a square-ish field that some games keep their play inside.
  static constexpr float kPlayAreaAspect = 1.2f;

  /// Half the visible height at 16:9 or wider.
  float m_Size = 5;

  void SetCameraSize();
  /// A half-height as this screen needs it.
  static float GetSize(float halfHeight);
  /// The width and height of the world that a screen of this many pixels shows, for a half-height at 16:9 or wider.
  static Vec2 GetVirtualScaledSize(float halfHeight, Vec2 screen);
  Vec2 GetScaledSize(Vec2 screen) const { return GetVirtualScaledSize(m_Size, screen); }
  /// What is always in view, and the play area inside it, in units.
  Vec2 ReferenceSize() const { return {2 * m_Size * kReferenceAspect, 2 * m_Size}; }
  Vec2 PlayArea() const { return {2 * m_Size * kPlayAreaAspect, 2 * m_Size}; }

 private:
  void OnCreated() override;
  void OnEnabled() override { SetCameraSize(); }
};

/// Jolts its object about its resting place while `shakeDuration` lasts.
class CameraShake : public Component {
 public:
  float shakeDuration = 0;   // seconds left
  float shakeAmount = 0.1f;  // units
  float decreaseFactor = 1;

 private:
  void OnEnabled() override { originalPos = Self().LocalPosition(); }
  void OnFrame() override;

  Vec2 originalPos{0};
};

/// A root "Main Camera" with both of the above. One that travels is made the child of what moves.
Object& AddGameCamera(Scene& scene, float halfHeight = 5);

/// Shakes the main camera, if it can shake.
void ShakeCamera(float seconds = 0.25f);

}  // namespace tumbrelin
