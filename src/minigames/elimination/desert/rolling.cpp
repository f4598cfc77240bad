#include "minigames/elimination/desert/rolling.h"

#include "minigames/elimination/desert/desert_player.h"
#include "minigames/elimination/desert/desert_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kFrame = 1 / 60.f;       // seconds: the pushes are given a frame at a time
constexpr float kCrumbleRate = 0.15f;    ///< The part of the way to its last size that it shrinks in a frame.
constexpr float kLeastBumpSpeed = 0.8f;  // units a second

}  // namespace

void Rolling::OnStart() { rb = Self().Require<Body>(); }

void Rolling::OnFrame() {
  // In frames of play, so that nothing is pushed while the game is paused.
  const float frames = Time::Delta() / kFrame;
  if (IsTransform) {
    const float part = 1 - std::pow(1 - kCrumbleRate, frames);
    Self().SetScale(Self().Scale() + (NewScale - Self().Scale()) * part);
    return;
  }
  Push(*rb, frames);
  OnRolling();
  if (Picture) Picture->Rotate(-Degrees(Dot(rb->Velocity(), Self().Right()) * Time::Delta() / Radius));
}

void Rolling::OnContactEnter(const Contact& contact) {
  if (IsTransform) return;
  if (Length(contact.relativeVelocity) > kLeastBumpSpeed)
    PlaySound("desert/knock", 0.5f, RandomLook().Float(0.85f, 1.15f));
  if (!contact.other->HasTag(DesertTags::kPlayer)) return;
  if (auto* player = contact.other->GetInParents<DesertPlayer>()) player->DestroyPlayer();
}

void Rolling::OnTriggerEnter(const Contact& contact) {
  if (!contact.other->HasTag(DesertTags::kFinish) || std::exchange(IsTransform, true)) return;
  rb->SetVelocity(Vec2(0));
  CallAfter(kCrumbleDelay, &Rolling::CreateSmoke);
}

void Rolling::CreateSmoke() {
  Effects::Poof(Self().Position(), kWhite, 1.2f);
  PlaySound("desert/crumble", 0.3f);
  Self().Destroy();
}

float Rolling::DrawSize() {
  const float size = Random().Float(0.4f, 1.2f);
  Self().SetScale(size);
  HalfHeight *= size;
  Radius *= size;
  return size;
}

void StoneScript::OnCreated() {
  ForcePower = Random().Float(0.1f, 0.24f);
  RandomCount = DrawSize();
  const int first = IsLevel2 ? 3 : 0;
  const Color color = Colors[first + RandomLook().Int(0, 2)];
  Self().Visit([&](Object& part) {
    if (auto* sprite = part.Get<SpriteRenderer>()) sprite->Paint = color;
  });
}

void StoneScript::Push(Body& body, float frames) { body.AddImpulse(Self().Right() * ForcePower * frames); }

void WoodLogScript::Push(Body& body, float frames) { body.AddImpulse(Self().Right() * ForcePower * frames); }

void Stoneplayer::OnCreated() { RandomCount = DrawSize(); }

void Stoneplayer::Push(Body& body, float frames) {
  // A steady force: the same push in every frame of play, none while paused.
  body.AddImpulse(Self().Right() * ForcePower * kFrame * frames);
}

void Stoneplayer::OnRolling() {
  if (IsAIPlayer) return;
  Self().Move({0, Input::Axis(Index(Owner)).y * MoveSpeed * Time::Delta()});
}

}  // namespace tumbrelin
