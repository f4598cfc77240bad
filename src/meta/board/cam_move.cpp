/*
 * Moves the camera in the late frame: first the zoom, then the follow, whose lean depends on the
 * size of the view.
 */
#include "meta/board/cam_move.h"

namespace tumbrelin {

void CamMove::StartZoom(bool out, float wide) {
  zoomed_out_ = out;
  Zoom2 = wide;
  transition = true;
  elapsed = 0;
}

void CamMove::OnLateFrame() {
  if (transition && Time::Delta() > 0) Zoom();
  if (m_Target) Follow();
}

void CamMove::Zoom() {
  elapsed += Time::Delta() / duration;
  MyCamera->m_Size = zoomed_out_ ? Lerp(Zoom1, Zoom2, elapsed) : Lerp(MyCamera->m_Size, Zoom1, elapsed);
  MyCamera->SetCameraSize();
  transition = elapsed <= 1;
}

void CamMove::Follow() {
  const Vec2 lean(Aside * MyCamera->Self().Require<Camera>().View().Size().x / 2, 0);
  const Vec2 target = m_Target->Drawn().origin + lean;
  Vec2 position = Self().Position();
  for (int axis : {0, 1}) {
    // Each axis rests on its own once it is within the margin.
    if (std::abs(target[axis] - position[axis]) <= margin) continue;
    position[axis] = Lerp(position[axis], target[axis], Time::Delta() / m_DampTime);
  }
  // With `Aside` at -0.25 and a view 20 wide, `lean` is -2.5: the left limit moves out by 2.5 and
  // the right one stays.
  Self().SetPosition(
      Bounds{Limits.min + glm::min(lean, Vec2(0)), Limits.max + glm::max(lean, Vec2(0))}.Clamp(position));
}

}  // namespace tumbrelin
