/*
 * Builds what shells and destroyed tanks leave behind, each with a component that removes it
 * again: a hole fades by its colour, a wreck goes after a random time.
 */
#include "minigames/racing/tank/tank_remains.h"

#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr Color kSmoke = Color::Hex(0x6b6785);

}  // namespace

void HoleScript::OnFrame() {
  constexpr float kFadePerFrame = 0.001f, kFaintest = 0.06f;
  // Each frame takes a thousandth of what is left, so the alpha nears 0 without reaching it; hence
  // the limit below. From 0.4 to 0.06 takes about 1,900 frames, some 32 s at 60 a second. A
  // NewColor with an alpha of 0.06 or more would keep the hole for good.
  MyColor->Tint = Mix(MyColor->Tint, NewColor, kFadePerFrame);
  if (MyColor->Tint.a < kFaintest) Self().Destroy();
}

void RemoveDestroyedTank::OnStart() {
  const float LifeTime = RandomLook().Float(4, 6.5f);  // seconds
  CallAfter(LifeTime, [this] {
    Effects::Poof(Self().Position(), kSmoke, 0.8f);
    Self().Destroy();
  });
}

void BuildHole(Object& hole) {
  hole.SetName("Hole")
      .SetOrder(Order::kDecals)
      .SetScale(0.55f)
      .Sprite("fx/scorch", kWhite.WithAlpha(0.4f))
      .With<HoleScript>();
}

void BuildWreck(Object& wreck, std::string_view picture) {
  wreck.SetName("Wreck").Sprite(picture, Order::kShadows).With<RemoveDestroyedTank>();
  // clang-format off
  wreck.AddChild("Smoke").SetUpright().SetOrder(Order::kEffects).With<Particles>(ParticleStyle{
      .picture = "fx/smoke", .colors = {kSmoke.WithAlpha(0.7f)}, .rate = 5, .life = {0.9f, 1.3f}, .speed = {0.5f, 0.9f},
      .spread = 30, .radius = 0.12f, .size = {0.4f, 0.6f}, .endSize = 2, .rotation = {0, 360}, .fadeOut = 0.7f});
  // clang-format on
}

}  // namespace tumbrelin
