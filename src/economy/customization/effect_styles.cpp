/*
 * Turns an effect's number into its picture and into the component that draws it. Numbers from 1
 * to `kParticleEffectCount` are particle effects, and those after them, up to `kEffectCount`, are
 * trails. A particle effect is just a picture and a motion, from which `StyleOf` derives the full
 * style, while a trail is a list of colours. `EffectPicture` and `BuildEffect` split the numbers
 * in the same way and have to stay in step.
 */
#include "economy/customization/worn_effect.h"

namespace tumbrelin {
namespace {

/// How the particles of an effect behave once they are shed.
enum class Motion { Rise, Flutter, Tumble, Twinkle };

struct ParticleEffect {
  std::string_view picture;
  Motion motion;
};

// An effect's number is its position here counted from 1, so "leaf", the fourth, is effect 4.
// Moving an entry changes what the existing numbers show.
constexpr std::array<ParticleEffect, kParticleEffectCount> kParticleEffects{{
    {"star", Motion::Twinkle},      {"heart", Motion::Rise},        {"bubble", Motion::Rise},
    {"leaf", Motion::Flutter},      {"petal", Motion::Flutter},     {"raindrop", Motion::Tumble},
    {"snowflake", Motion::Flutter}, {"note", Motion::Rise},         {"paw_print", Motion::Twinkle},
    {"feather", Motion::Flutter},   {"clover", Motion::Flutter},    {"candy", Motion::Tumble},
    {"cherry", Motion::Tumble},     {"popcorn", Motion::Tumble},    {"smiley", Motion::Rise},
    {"balloon", Motion::Rise},      {"fish", Motion::Tumble},       {"gear", Motion::Tumble},
    {"pixel", Motion::Twinkle},     {"card", Motion::Flutter},      {"donut", Motion::Tumble},
    {"pizza", Motion::Tumble},      {"slime", Motion::Twinkle},     {"butterfly", Motion::Flutter},
    {"bat", Motion::Rise},          {"ghost", Motion::Rise},        {"skull", Motion::Rise},
    {"moon", Motion::Twinkle},      {"sun", Motion::Twinkle},       {"planet", Motion::Flutter},
    {"rainbow", Motion::Twinkle},   {"lightning", Motion::Twinkle}, {"flame", Motion::Rise},
    {"coin", Motion::Tumble},       {"diamond", Motion::Twinkle},   {"crown", Motion::Tumble},
}};

// Fills in a style common to all the motions, then lets the motion override what sets it apart;
// what a case leaves out keeps the value given here.
ParticleStyle StyleOf(const ParticleEffect& effect) {
  ParticleStyle style{.picture = "effects/" + std::string(effect.picture),
                      .rate = 2.5f,
                      .ratePerUnit = 2.2f,
                      .life = {0.7f, 1},
                      .speed = {0.2f, 0.6f},
                      .radius = 0.35f,
                      .size = {0.65f, 1},
                      .endSize = 0.5f,
                      .rotation = {-15, 15},
                      .fadeIn = 0.1f};
  switch (effect.motion) {
    case Motion::Rise:
      // Gravity that points up makes the particles gather speed as they climb.
      style.gravity = {0, 1.8f};
      break;
    case Motion::Flutter:
      style.speed = {0.6f, 1.2f};
      style.spin = {-160, 160};
      style.gravity = {0, -0.8f};
      // Drag against a weak pull keeps the fall slow, while the spin turns the pieces either way.
      style.drag = 1.5f;
      break;
    case Motion::Tumble:
      style.speed = {1.6f, 2.4f};
      style.spread = 110;
      style.spin = {-300, 300};
      // The strong pull bends the throw into an arc: a piece thrown straight up at 2.4 stops after
      // 0.4 seconds, and it lives for at least 0.7, so it is seen falling.
      style.gravity = {0, -6};
      break;
    case Motion::Twinkle:
      style.radius = 0.55f;
      style.size = {0.8f, 1.15f};
      // It shrinks much further than the 0.5 of the other motions and has no gravity, so it fades
      // where it was shed.
      style.endSize = 0.1f;
      break;
  }
  return style;
}

// `index` counts the trails from 0 and isn't checked here; `BuildEffect` has ruled out other
// numbers. Each list of colours ends with an alpha of 0, so the trail has no hard end.
TrailStyle TrailOf(int index) {
  const auto hex = Color::Hex;
  const std::array<std::vector<Color>, kEffectCount - kParticleEffectCount> colors{{
      {hex(0xffffff, 1), hex(0x8fe3ff, 0.9f), hex(0x3d8bff, 0)},
      {hex(0xfff3a0, 1), hex(0xffb02e, 1), hex(0xff4a2e, 0.8f), hex(0x8a1f3d, 0)},
      {hex(0x52ffd0, 1), hex(0xa45cff, 0.9f), hex(0xff4ad2, 0)},
      {hex(0xff4a5a, 1), hex(0xffa52e, 1), hex(0xffe94a, 1), hex(0x45dd70, 1), hex(0x42a5ff, 0.9f), hex(0xa45cff, 0)},
  }};
  return {.time = 0.6f, .width = 0.5f, .endWidth = 0.1f, .colors = colors[index]};
}

}  // namespace

std::string EffectPicture(int number) {
  // Same order as the colours in `TrailOf`: the first number after the particle effects is
  // "comet", with the first list.
  constexpr std::array<std::string_view, kEffectCount - kParticleEffectCount> kTrails{"comet", "blaze", "aurora",
                                                                                      "spectrum"};
  if (number < 1 || number > kEffectCount) return "effects/none";
  return "effects/" + std::string(number <= kParticleEffectCount ? kParticleEffects[number - 1].picture
                                                                 : kTrails[number - kParticleEffectCount - 1]);
}

void BuildEffect(Object& object, int number) {
  // Effect 0 means none, so the object is left without a component.
  if (number < 1 || number > kEffectCount) return;
  if (number <= kParticleEffectCount) {
    object.Add<Particles>(StyleOf(kParticleEffects[number - 1]));
  } else {
    object.Add<Trail>(TrailOf(number - kParticleEffectCount - 1));
  }
}

}  // namespace tumbrelin
