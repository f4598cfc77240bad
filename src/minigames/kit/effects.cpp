/*
 * Makes short-lived effects out of particle bursts, swelling pictures and tweened text. Most
 * functions spawn into the current scene and need no clean-up by the caller: flashes and rising
 * text destroy themselves when their fade ends. Confetti rain and torch flames are returned as
 * styles for the caller to attach, and the dizzy stars as an object that the caller shows and
 * hides.
 */
#include "minigames/kit/effects.h"

#include "core/session/palette.h"
#include "core/widgets/theme.h"

namespace tumbrelin::Effects {
namespace {

const std::vector<Color> kParty{Theme::kRed, Theme::kGold, Theme::kGreen, Theme::kBlue, Theme::kPink, kWhite};

/// One picture that swells from `from` to `to` times its size as it fades.
void Flash(std::string_view picture, Vec2 position, float from, float to, float seconds, Color color, int order) {
  Object& flash = Scene::Current().Add("Flash", position).SetOrder(order).Sprite(picture, color).SetScale(from);
  Tween::Scale(flash, to, seconds).Eased(Ease::OutCubic);
  // The fade eases in, so the picture stays clear for most of its life while it swells fastest at
  // the start. Destroying it belongs to the fade, which runs as long as the scaling does, so
  // neither tween outlives the object.
  Tween::Fade(flash, 0, seconds).Eased(Ease::InCubic).Then([&flash] { flash.Destroy(); });
}

}  // namespace

// clang-format off
void Dust(Vec2 position, Color color) {
  SpawnParticles({.picture = "fx/dot", .colors = {color}, .burst = 3, .life = {0.3f, 0.45f}, .speed = {0.3f, 0.8f},
                  .radius = 0.1f, .size = {0.25f, 0.45f}, .endSize = 1.5f, .fadeOut = 0.7f},
                 position, 0, Order::kItems);
}

// `size` scales the speed, the starting radius and the puffs, but not their number or life. At
// 1.3, puffs are 0.91 to 1.56 in size and leave at 1.95 to 4.16 units a second.
void Poof(Vec2 position, Color color, float size) {
  SpawnParticles({.picture = "fx/puff", .colors = {color}, .burst = 9, .life = {0.35f, 0.55f},
                  .speed = {1.5f * size, 3.2f * size}, .radius = 0.15f * size, .size = {0.7f * size, 1.2f * size},
                  .endSize = 0.2f, .rotation = {0, 360}, .drag = 4, .fadeOut = 0.25f},
                 position);
}

// `size` widens the burst and throws the stars faster, but the stars themselves keep their size.
void Hit(Vec2 position, float size) {
  Flash("fx/burst", position, 0.3f * size, 0.8f * size, 0.18f, kWhite, Order::kEffects);
  SpawnParticles({.picture = "fx/star", .colors = {Theme::kGold, kWhite}, .burst = 6, .life = {0.3f, 0.5f},
                  .speed = {3 * size, 5.5f * size}, .size = {0.4f, 0.65f}, .endSize = 0.3f, .rotation = {0, 360},
                  .spin = {-400, 400}, .drag = 4},
                 position);
}

void Sparkle(Vec2 position, Color color) {
  SpawnParticles({.picture = "fx/spark", .colors = {color, kWhite}, .burst = 8, .life = {0.35f, 0.6f},
                  .speed = {1.5f, 3.5f}, .size = {0.4f, 0.8f}, .endSize = 0.1f, .spin = {-200, 200}, .drag = 3.5f},
                 position);
}

void Ring(Vec2 position, float radius, Color color, int order) {
  constexpr float kPictureRadius = 60 / kPixelsPerUnit;
  // Converts a radius in units to a picture scale: the ring is drawn 60 pixels in radius. At 100
  // pixels a unit, say, that is 0.6 units, so a radius of 1.2 ends at scale 2 and starts at 0.6.
  Flash("fx/ring", position, 0.3f * radius / kPictureRadius, radius / kPictureRadius, 0.5f, color, order);
}

void Splash(Vec2 position, Color liquid) {
  // Both rings last the same half second, so the white one, with the larger radius, stays outside
  // the coloured one throughout. They lie one order below the ground's own.
  Ring(position, 1.3f, kWhite, Order::kGround - 1);
  Ring(position, 0.8f, liquid, Order::kGround - 1);
  SpawnParticles({.picture = "fx/drop", .colors = {liquid, kWhite}, .burst = 16, .life = {0.5f, 0.75f},
                  .speed = {3, 6}, .spread = 80, .radius = 0.3f, .size = {0.4f, 0.8f}, .endSize = 0.5f,
                  .gravity = {0, -14}, .fadeOut = 0.2f},
                 position);
}

// Takes the list by value so that it can be moved on into the style.
void Shards(Vec2 position, std::vector<Color> colors) {
  SpawnParticles({.picture = "fx/shard", .colors = std::move(colors), .burst = 10, .life = {0.4f, 0.65f},
                  .speed = {2.5f, 5}, .radius = 0.2f, .size = {0.35f, 0.7f}, .endSize = 0.5f, .rotation = {0, 360},
                  .spin = {-500, 500}, .drag = 3},
                 position);
}

// The sizes and speeds follow `radius`, the numbers of particles do not. A radius of 2 gives smoke
// of 2 to 3, a fireball that swells from scale 1.2 to 3.4 and a ring that ends 2.6 units out.
void Explosion(Vec2 position, float radius) {
  SpawnParticles({.picture = "fx/smoke", .colors = {Color::Hex(0x6b6785), Color::Hex(0x9a96b0)}, .burst = 9,
                  .life = {0.55f, 0.9f}, .speed = {1.5f * radius, 3.2f * radius}, .size = {radius, 1.5f * radius},
                  .endSize = 0.4f, .rotation = {0, 360}, .drift = {0, 0.4f}, .drag = 3.5f},
                 position);
  SpawnParticles({.picture = "fx/streak", .colors = {Theme::kGold, Theme::kCoral}, .burst = 10, .life = {0.25f, 0.4f},
                  .speed = {5 * radius, 8 * radius}, .size = {0.5f, 0.9f}, .endSize = 0.3f, .alongVelocity = true,
                  .drag = 4},
                 position);
  // One order above the other effects, so the fireball is not hidden by what is drawn at kEffects.
  Flash("fx/fireball", position, 0.6f * radius, 1.7f * radius, 0.35f, kWhite, Order::kEffects + 1);
  Ring(position, 1.3f * radius);
}

void Confetti(Vec2 position) {
  SpawnParticles({.picture = "fx/confetti", .colors = kParty, .burst = 36, .life = {0.9f, 1.4f}, .speed = {4, 9},
                  .spread = 130, .size = {0.7f, 1.1f}, .rotation = {0, 360}, .spin = {-500, 500},
                  .gravity = {0, -7}, .drag = 2.5f},
                 position);
}

// The burst of 30 fills the first moments, before the steady flow builds up: 26 a second with a
// mean life of 3.5 seconds levels out near 91 pieces.
ParticleStyle ConfettiRain() {
  return {.picture = "fx/confetti", .colors = kParty, .burst = 30, .rate = 26, .life = {3, 4}, .speed = {2, 4.5f},
          .direction = -90, .spread = 50, .area = {20, 1}, .size = {0.9f, 1.4f}, .rotation = {0, 360},
          .spin = {-300, 300}, .fadeIn = 0.05f, .fadeOut = 0.2f, .local = true};
}

// The number of flames alive is about `rate` times the mean life of 0.475 seconds, so a rate of 20
// shows nine or ten at once.
ParticleStyle TorchFlame(float rate) {
  return {.picture = "fx/flame", .colors = {Color::Hex(0xffd84a), Color::Hex(0xff8a3d)}, .rate = rate,
          .life = {0.35f, 0.6f}, .speed = {0.5f, 0.9f}, .direction = 90, .spread = 25, .size = {0.35f, 0.55f},
          .endSize = 0.3f, .fadeOut = 0.5f, .additive = true};
}
// clang-format on

void RisingText(Vec2 position, std::string text, Color color, float size, float seconds) {
  Object& rising = Scene::Current().Add("RisingText", position).SetOrder(Order::kLabels).SetScale(0.3f);
  AddPixelSpace(rising, "Text").With<Text>(std::move(text), TextStyle{.size = 64, .color = color});
  // Pops up in a fixed 0.2 seconds, overshooting `size` slightly before it settles. `seconds`
  // should be longer than that, since the end of the fade destroys the object.
  Tween::Scale(rising, size, 0.2f).Eased(Ease::OutBack);
  Tween::Move(rising, position + Vec2(0, 1), seconds);
  Tween::Fade(rising, 0, seconds).Eased(Ease::InCubic).Then([&rising] { rising.Destroy(); });
}

void RisingScore(Vec2 position, int points, Seat seat) {
  constexpr int kBlackAs = 75;
  // The plus flag writes the sign of gains too: 5 becomes "+5", -3 stays "-3" and 0 becomes "+0".
  RisingText(position, fmt::format("{:+}", points), ColorOf(seat, kBlackAs));
}

Object& AddDizzyStars(Object& parent, Vec2 position) {
  constexpr float kLap = 0.8f;  // seconds
  constexpr int kStars = 3;
  // Starts out inactive, so nothing shows until the caller activates the returned object.
  Object& stars = parent.AddChild("DizzyStars", position).SetOrder(Order::kEffects).SetActive(false);
  for (int i = 0; i < kStars; ++i) {
    Object& star = stars.AddChild("Star").Sprite("fx/star", Theme::kGold).SetScale(0.45f);
    // Squashes the circle to 0.42 by 0.13 units, which makes it look like a ring seen from the
    // side.
    const auto circle = [&star](float degrees) { star.SetLocalPosition(Direction(degrees) * Vec2(0.42f, 0.13f)); };
    const float from = 360.f * i / kStars;
    // The three stars start at 0, 120 and 240 degrees. Each lap adds a full 360 and so ends where
    // it began, and the linear easing keeps the speed even across the loop's seam.
    Tween::Value(star, from, from + 360, kLap, circle).Eased(Ease::Linear).Loop();
  }
  return stars;
}

}  // namespace tumbrelin::Effects
