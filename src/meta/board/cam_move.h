#pragma once

#include "core/minigame/game_camera.h"
#include "engine/engine.h"

namespace tumbrelin {

/// Carries the camera after a target, and zooms between the close view of a turn and the wide ones of the bonuses.
class CamMove : public Component {
 public:
  Ref<Object> m_Target;
  Ref<CameraManager> MyCamera;
  Bounds Limits;  ///< Of the camera's position.
  /// The share of the screen's width that a tray of controls takes from its left (below 0) or right side: the view
  /// then centres its target in the rest, and may run past the board's edge by as much.
  float Aside = 0;

  /// Closes in from wherever the view is.
  void ZoomIn() { StartZoom(false, Zoom2); }
  // Each zooms out, or back in if the view is out already.
  void ChangeZoom() { StartZoom(!zoomed_out_, 8); }
  void ChangeZoomPlane() { StartZoom(!zoomed_out_, 10); }

 private:
  static constexpr float Zoom1 = 6.5f;       // half the height of the close view
  static constexpr float duration = 4;       // seconds
  static constexpr float m_DampTime = 0.5f;  // seconds
  static constexpr float margin = 0.02f;     // units

  void OnLateFrame() override;
  void StartZoom(bool out, float wide);
  void Zoom();
  void Follow();

  float Zoom2 = 8;
  bool zoomed_out_ = false;
  bool transition = false;
  float elapsed = 0;
};

}  // namespace tumbrelin
