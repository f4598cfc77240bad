/*
 * Keeps each particle as it was born and works out its place from its age only when drawing, so
 * nothing is moved from frame to frame. The late frame advances the emitter's own clock, clears
 * out the dead, gives the burst that is due and then streams new births by time and by distance.
 * Births are dated back on that clock, so it has to move on before they are added.
 */
#include "engine/render/particles.h"

#include "engine/base/random.h"
#include "engine/objects/scene.h"
#include "engine/render/painter.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

constexpr int kMostParticles = 2000;  // for one emitter
constexpr float kLeap = 3;            // units in a frame: further is a jump, which leaves no wake

float Roll(RandomStream& random, Span span) {
  return span.least == span.most ? span.least : random.Float(span.least, span.most);
}

/// What is left, after some time under drag, of a velocity; the way gone for each unit of that velocity; and the way
/// gone for each unit of acceleration.
struct Flight {
  float kept, coasted, fallen;

  static Flight After(float seconds, float drag) {
    // Without drag, or nearly so, dividing by it would fail, so the plain formulas stand in. With
    // a drag of 2 after 1 second, kept is 0.14, coasted 0.43 and fallen 0.28, against 1, 1 and 0.5
    // without.
    if (drag < 0.01f) return {1, seconds, seconds * seconds / 2};
    const float kept = std::exp(-drag * seconds), coasted = (1 - kept) / drag;
    return {kept, coasted, (seconds - coasted) / drag};
  }
};

}  // namespace

Particles::Particles(ParticleStyle style) : Style(std::move(style)), picture_(Style.picture) {}

void Particles::Play() {
  Emitting = true;
  if (!IsLive()) return;
  // Cancels the burst that enabling left for the late frame, so that the two do not add up.
  burst_due_ = false;
  Emit(Style.burst);
}

void Particles::Emit(int count) {
  // Local particles are stored in the emitter's own space, and Draw applies its placement; the
  // others are stored in world space.
  const Affine emitter = Style.local ? Affine{} : Self().Drawn();
  for (int i = 0; i < count; ++i) Add(emitter, 0);
}

void Particles::Clear() { particles_.clear(); }

int Particles::Count() const { return static_cast<int>(particles_.size()); }

void Particles::OnEnabled() {
  // Left to the late frame, since what comes out of a pool is often put in place after it is switched on.
  burst_due_ = just_enabled_ = true;
  last_position_.reset();
}

void Particles::OnLateFrame() {
  const float delta = Style.unscaled ? Time::UnscaledDelta() : Time::Delta();
  clock_ += delta;
  if (clock_ >= next_death_) RemoveDead();
  const bool fresh = std::exchange(just_enabled_, false);
  if (std::exchange(burst_due_, false) && Emitting) Emit(Style.burst);

  const bool streams = Emitting && (Style.rate > 0 || Style.ratePerUnit > 0);
  if (streams) {
    Stream(fresh ? delta + Style.prewarm : delta);
  } else {
    last_position_ = std::nullopt;
    if (DestroyWhenDone && particles_.empty()) Self().Destroy();
  }
}

void Particles::Stream(float seconds) {
  const Affine drawn = Self().Drawn();
  Vec2 moved = drawn.origin - last_position_.value_or(drawn.origin);
  if (Length(moved) > kLeap) moved = Vec2(0);
  last_position_ = drawn.origin;

  // Births are spread over the time and the way since the last frame, so a fast emitter leaves no clumps.
  const float due = Style.rate * seconds + Style.ratePerUnit * Length(moved);
  for (owed_ += due; owed_ >= 1;) {
    // Places each birth at its share of the frame just gone. With 0.5 owed and 2 due, the births
    // lie 0.75 and 0.25 of the frame back, and 0.5 stays owed. If nothing is due, less than 1 is
    // owed and the loop is skipped, so nothing is divided by zero.
    const float back = Clamp01(--owed_ / due);
    Add(Style.local ? Affine{} : Affine{drawn.x, drawn.y, drawn.origin - moved * back}, seconds * back);
  }
}

void Particles::Add(const Affine& emitter, float age) {
  RandomStream& random = RandomLook();
  const float life = Roll(random, Style.life);
  // With a long prewarm, births older than their own life are simply passed over.
  if (age >= life || Count() >= kMostParticles) return;
  Vec2 offset = Style.radius > 0 ? random.InCircle(Style.radius) : Vec2(0);
  if (Style.area != Vec2(0)) offset += random.In(Bounds::Around(Vec2(0), Style.area));
  const Vec2 heading = Direction(Style.direction + Roll(random, {-Style.spread / 2, Style.spread / 2}));
  particles_.push_back({.birth = clock_ - age,
                        .life = life,
                        .position = emitter.Point(offset),
                        .velocity = emitter.Vector(heading * Roll(random, Style.speed)),
                        .scale = Length(emitter.y),
                        .size = Roll(random, Style.size),
                        .rotation = Roll(random, Style.rotation),
                        .spin = Roll(random, Style.spin),
                        .color = Style.colors.empty() ? kWhite : random.Pick(Style.colors)});
  next_death_ = std::min(next_death_, clock_ - age + life);
}

void Particles::RemoveDead() {
  next_death_ = INFINITY;
  std::erase_if(particles_, [this](const Particle& particle) {
    const double death = particle.birth + particle.life;
    // The next death is found among those that stay, in the same pass that removes the rest, so
    // OnLateFrame can leave the list alone until then.
    if (death > clock_) next_death_ = std::min(next_death_, death);
    return death <= clock_;
  });
}

void Particles::Draw(Painter& painter) const {
  if (picture_.Name() != Style.picture) picture_ = Picture(Style.picture);
  const Affine& space = Style.local ? painter.Placement() : painter.View();
  for (const Particle& particle : particles_) {
    const float age = clock_ - particle.birth, spent = age / particle.life;
    const Flight flight = Flight::After(age, Style.drag);
    const Vec2 gravity = Style.gravity * particle.scale, drift = Style.drift * particle.scale;
    const Vec2 position =
        particle.position + particle.velocity * flight.coasted + gravity * flight.fallen + drift * age;
    float rotation = particle.rotation + particle.spin * age;
    // The angle is that of the position's rate of change, so the picture turns with the way it is
    // moving at this age.
    if (Style.alongVelocity) rotation += AngleOf(particle.velocity * flight.kept + gravity * flight.coasted + drift);
    const float size = particle.size * particle.scale * Lerp(1.f, Style.endSize, spent) / kPixelsPerUnit;
    const Affine placement = space * Affine::From(position, rotation, Vec2(size));

    Color fade = kWhite;
    if (spent < Style.fadeIn) fade.a *= spent / Style.fadeIn;
    if (1 - spent < Style.fadeOut) fade.a *= Clamp01((1 - spent) / Style.fadeOut);
    const Picture paint = picture_.Paint();
    // The paint layer takes the particle's colour and lies beneath; the picture over it only
    // fades.
    if (paint) painter.DrawPicture(paint, placement, particle.color * fade, Style.additive);
    painter.DrawPicture(picture_, placement, paint ? fade : particle.color * fade, Style.additive);
  }
}

Object& SpawnParticles(const ParticleStyle& style, Vec2 position, float rotation, int order) {
  const auto build = [&](Object& object) {
    ParticleStyle once = style;
    // With both rates at zero it never streams, and only then does OnLateFrame reach the test that
    // destroys the object.
    once.rate = once.ratePerUnit = 0;
    object.SetName("Particles").SetOrder(order).Add<Particles>(std::move(once)).DestroyWhenDone = true;
  };
  return Scene::Current().Spawn(build, position, rotation);
}

}  // namespace tumbrelin
