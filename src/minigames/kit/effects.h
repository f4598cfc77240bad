#pragma once

#include "core/session/seat.h"
#include "engine/engine.h"

/// The answers to common events. Each makes an object of its own that goes when it is over; the sound is the caller's.
namespace tumbrelin::Effects {

/// A little kicked up by a foot or a wheel.
void Dust(Vec2 position, Color color = kWhite.WithAlpha(0.7f));
/// A cloud in which something appears or vanishes.
void Poof(Vec2 position, Color color = kWhite, float size = 1);
/// A flash and stars, for a blow.
void Hit(Vec2 position, float size = 1);
/// Twinkles, for something gained.
void Sparkle(Vec2 position, Color color);
/// A spreading ring, `radius` units at its widest.
void Ring(Vec2 position, float radius, Color color = kWhite, int order = Order::kEffects);
void Splash(Vec2 position, Color liquid);
/// The pieces of something that breaks.
void Shards(Vec2 position, std::vector<Color> colors);
/// Fire, smoke and sparks, about `radius` units far.
void Explosion(Vec2 position, float radius = 1);
void Confetti(Vec2 position);
/// "+5", rising and fading.
void RisingText(Vec2 position, std::string text, Color color, float size = 1, float seconds = 0.9f);
/// The same for points won or lost, in the seat's colour.
void RisingScore(Vec2 position, int points, Seat seat);

/// Confetti falling over a whole screen, from an emitter above its top edge.
ParticleStyle ConfettiRain();
/// A torch's or a sconce's flame, licking upwards, with this many flames a second.
ParticleStyle TorchFlame(float rate);

/// Stars that circle a head, on a hidden child for its owner to switch on.
Object& AddDizzyStars(Object& parent, Vec2 position);

}  // namespace tumbrelin::Effects
