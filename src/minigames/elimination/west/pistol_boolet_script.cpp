/*
 * Carries a bullet from its building to whatever stops it. BuildBullet assembles the object and
 * sets the impulse that OnStart applies, so the builder has to finish before the bullet starts.
 * OnTriggerEnter sorts what it meets by tag: a gunslinger, cover or the rail uses the bullet up,
 * and anything else lets it fly on.
 */
#include "minigames/elimination/west/pistol_boolet_script.h"

#include "core/minigame/game_camera.h"
#include "minigames/elimination/west/west_player.h"
#include "minigames/elimination/west/west_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

const std::vector<Color> kSplinters{Color::Hex(0xc98a4b), Color::Hex(0x8a5a34), Color::Hex(0xf0c987)};

void WestSmoke(Object& cover) {
  const Vec2 at = cover.Position();
  Effects::Poof(at, Color::Hex(0xf3e0c0), 1.1f);
  Effects::Shards(at, kSplinters);
  PlaySound("west/smash", 0.8f, RandomLook().Float(0.9f, 1.1f));
  ShakeCamera(0.08f);
  cover.Destroy();
}

}  // namespace

void PistolBooletScript::OnStart() {
  Self().DestroyAfter(Lifetime);
  Self().Require<Body>().AddImpulse(Self().Right() * ForcePower);
}

void PistolBooletScript::OnTriggerEnter(const Contact& contact) {
  Object& other = *contact.other;
  // Both bullets of a shot can reach one crate together. The second must not smash it again, so it
  // flies on.
  if (other.IsDoomed()) return;
  if (other.HasTag(kPlayerTag)) {
    if (WestPlayer* gunslinger = SeatPlayer::Of<WestPlayer>(contact)) gunslinger->DestroyPlayer();
  } else if (other.HasTag(WestTags::kCover)) {
    WestSmoke(other);
  } else if (other.HasTag(WestTags::kEdge)) {
    // Both bullets of a shot end at the rail, but one of them makes the spark and the sound, so a
    // shot ricochets once.
    if (IsSoundBoolet) {
      Effects::Hit(Self().Position(), 0.45f);
      PlaySound(RandomLook().Pick({"west/rick1", "west/rick2", "west/rick3"}), 0.55f);
    }
  } else {
    return;
  }
  Self().Destroy();
}

PistolBooletScript& BuildBullet(Object& bullet, float speed, Color color) {
  constexpr float kRadius = 0.09f;
  bullet.SetName("Boolet").SetTag(std::string(PistolBooletScript::kTag)).SetLayer(PistolBooletScript::kLayer);
  bullet.SetOrder(Order::kEffects - 1).With<Body>(BodySettings{.freezeRotation = true}).CircleTrigger(kRadius);
  bullet.With<Trail>(TrailStyle{.time = 0.12f, .width = 0.13f, .colors = {color.WithAlpha(0.8f), kClear}});
  bullet.AddChild("Picture").Sprite("west/bullet");
  PistolBooletScript& script = bullet.Add<PistolBooletScript>();
  script.ForcePower = speed;
  return script;
}

}  // namespace tumbrelin
