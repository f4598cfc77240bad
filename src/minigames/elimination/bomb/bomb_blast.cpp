/*
 * Plays a whole blast each time the object is enabled: trigger on, effects, a scorch mark, then
 * two timed calls that switch off first the trigger and then the object.
 */
#include "minigames/elimination/bomb/bomb_blast.h"

#include "core/minigame/game_camera.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kScorchSeconds = 5;

}  // namespace

void BombBlast::OnEnabled() {
  const Vec2 at = Self().Position();
  // The previous use left the trigger off.
  Trigger->SetEnabled(true);
  Effects::Explosion(at, Radius);
  Effects::Ring(at, Radius * 1.2f, Color::Hex(0xffe08a));
  ShakeCamera(0.06f);
  Scene::Current().Spawn(
      [](Object& scorch) {
        scorch.SetName("Scorch").SetOrder(Order::kDecals).Sprite("fx/scorch");
        // The fade fills the last of the five seconds, ending as the mark is destroyed.
        Tween::Fade(scorch, 0, 1).Delay(kScorchSeconds - 1);
        scorch.DestroyAfter(kScorchSeconds);
      },
      at);
  CallAfter(HurtSeconds, [this] { Trigger->SetEnabled(false); });
  CallAfter(ShowSeconds, [this] { Self().SetActive(false); });
}

}  // namespace tumbrelin
