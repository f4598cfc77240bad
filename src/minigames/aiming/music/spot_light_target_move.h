#pragma once

#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// The free microphone, and after the first pickup the point that the spotlight shines on: it glides after the holder,
/// and the holder's seat scores a point every `kPointTime`.
class SpotLightTargetMove : public Component {
 public:
  static constexpr float kPointTime = 0.25f;  // seconds

  bool IsActive = false;  ///< The microphone has been picked up.
  Seat PlayerCount = Seat::Red;
  float Timer = 0;
  float m_DampTime{};  ///< Seconds in which it closes most of the way to the holder.
  float margin{};      ///< Units within which it sits right on the holder.
  Ref<Collider> Col;
  Ref<Object> FreeMic;  ///< The picture of the microphone on its stand, gone at the first pickup.
  Ref<Object> Pool;     ///< The pool of light, shown from the first pickup.

  void ActivateLight();
  void Follow(Object& holder, Seat seat);

 private:
  void OnFrame() override;

  Ref<Object> m_Target;
};

/// A lamp that points its beam, along its +x axis, at a target, and stretches the beam to reach it.
class SpotLightRotation : public Component {
 public:
  Ref<Object> targetTransform;
  Ref<Object> Beam;    ///< A child whose picture is `BeamLength` long at scale 1.
  float BeamLength{};  // units

 private:
  void OnLateFrame() override;
};

}  // namespace tumbrelin
