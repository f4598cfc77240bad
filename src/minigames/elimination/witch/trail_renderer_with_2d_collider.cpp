#include "minigames/elimination/witch/trail_renderer_with_2d_collider.h"

namespace tumbrelin {

void TrailRendererWith2DCollider::OnFrame() {
  if (Length(rb->Velocity()) <= kLayingSpeed) {
    // A witch that stops leaves its last piece where it is, and starts a new one when it flies on.
    Prefabscript = nullptr;
    return;
  }
  const Vec2 broom = Circletransform->Position();
  if (Prefabscript && !Prefabscript->IsDestroy) Prefabscript->Stretch(broom);
  if (TimeSpawns > 0) {
    TimeSpawns -= Time::Delta();
    return;
  }
  Lay(broom);
  TimeSpawns = StartTime;
}

void TrailRendererWith2DCollider::Lay(Vec2 at) {
  Object& piece = Scene::Current().Spawn(Echo, at);
  CircleScript& script = piece.Require<CircleScript>();
  script.Timer = MyTimer;
  script.Player = Self();
  Prefabscript = script;
}

}  // namespace tumbrelin
