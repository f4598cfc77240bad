/*
 * Keeps a cycle of pick-ups going and flies the thrown stars. The spawner draws a free point, puts
 * an item there and hands it the point's number and a link back. When the item is taken or times
 * out, it returns the point through that link, which also schedules the next wave. Wave items
 * share one counted place, while health packs come on their own timer and are not counted.
 */
#include "minigames/elimination/ninja/ninja_items.h"

#include "minigames/elimination/ninja/ninja_layers.h"
#include "minigames/elimination/ninja/ninja_script.h"
#include "minigames/elimination/ninja/ninja_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

// Seconds.
constexpr float kHealthPeriod = 30, kHealthDelay = 1;
constexpr float kWaveLeast = 7.5f, kWaveMost = 12;
constexpr float kItemLeast = 7, kItemMost = 12;
constexpr float kAfterScroll = 1, kAfterHealth = 2;

/// A wave brings a scroll on 1 to 8 of ten.
constexpr int kScrollOdds = 8;

}  // namespace

void NinjaGameItemScript::OnStart() {
  BoxLifeTime = Random().Float(kItemLeast, kItemMost);
  CallAfter(BoxLifeTime, &NinjaGameItemScript::RemoveMushroom);
}

void NinjaGameItemScript::OnTriggerEnter(const Contact& contact) {
  static constexpr std::string_view kParts[] = {NinjaTags::kFinish2, NinjaTags::kFinish3, NinjaTags::kChikken,
                                                kPlayerTag};
  // Several parts of a ninja may touch the item together; the flag lets only the first that counts
  // take it.
  if (IsFirstConnect || std::ranges::none_of(kParts, [&](auto tag) { return contact.other->HasTag(tag); })) return;
  NinjaScript* ninja = contact.other->GetInParents<NinjaScript>();
  if (!ninja || ninja->IsDead()) return;
  IsFirstConnect = true;
  if (IsHealth) ninja->AddHealth(kHealthGain);
  if (IsShurikan) ninja->SetShurikan();
  RemoveMushroom();
}

void NinjaGameItemScript::RemoveMushroom() {
  // Stops a second call from giving the point back twice and lowering the wave count twice.
  if (std::exchange(removed_, true)) return;
  if (Spawner) {
    Spawner->PreSpawn();
    // Whatever kind it is, an item of the waves frees their place, or no further wave would come.
    IsSlot ? Spawner->AddPointRocket(PointName) : Spawner->AddPoint(PointName);
  }
  Effects::Poof(Self().Position(), kWhite, 0.7f);
  if (IsFirstConnect) PlaySound("fx/pickup", 0.6f);
  Self().Destroy();
}

void NinjaAmmoSpawner::OnFrame() {
  // The first crop lands about 31 s after the start: 30 on the timer and 1 of delay.
  if (!HealthTimer.Reached(kHealthPeriod)) return;
  HealthTimer.Restart();
  CallAfter(kHealthDelay, &NinjaAmmoSpawner::AddHealth);
}

Object* NinjaAmmoSpawner::Place(const Builder& item, bool isSlot) {
  const std::optional<int> point = Points.Take();
  // With no free point nothing is spawned, and the null tells callers not to count a wave item.
  if (!point) return nullptr;
  Object& placed = Scene::Current().Spawn(item, Points.PlaceOf(*point));
  items_.push_back(placed);
  NinjaGameItemScript& script = placed.Require<NinjaGameItemScript>();
  script.PointName = *point;
  script.IsSlot = isSlot;
  script.Spawner = *this;
  Effects::Poof(placed.Position(), kWhite, 0.6f);
  // A crop of packs pops once.
  if (std::exchange(popped_at_, Time::SinceSceneStart()) != Time::SinceSceneStart()) PlaySound("ui/pop", 0.5f);
  return &placed;
}

std::span<const Ref<Object>> NinjaAmmoSpawner::Items() {
  // Destroyed items are dropped first. The span views `items_`, so a later `Place` or `Items` call
  // may invalidate it.
  std::erase_if(items_, [](const Ref<Object>& item) { return !item; });
  return items_;
}

void NinjaAmmoSpawner::FirstSpawn() {
  for (int i = 0; i < FirstSpawnPoints; ++i) {
    if (Place(Shuriken, true)) ++RocketCount_;
  }
}

void NinjaAmmoSpawner::AddHealth() {
  for (int i = 0; i < HealthCount; ++i) {
    if (!Place(Health, false)) return;
  }
}

void NinjaAmmoSpawner::SpawnWaves() {
  // Each item that goes schedules two waves: a scroll taken at 0 s brings one at 7.5 to 12 s and
  // another at 8.5 to 13 s. Whichever finds the place empty fills it, and the other does nothing
  // while that item stands.
  if (RocketCount_ > 0) return;
  const bool scroll = Random().Int(1, 10) <= kScrollOdds || NinjaGamePrefab.empty();
  if (Place(scroll ? Shuriken : Random().Pick(NinjaGamePrefab), true)) ++RocketCount_;
}

void NinjaAmmoSpawner::PreSpawn() { CallAfter(Random().Float(kWaveLeast, kWaveMost), &NinjaAmmoSpawner::SpawnWaves); }

void NinjaAmmoSpawner::AddPoint(int point) {
  Points.Free(point);
  CallAfter(kAfterHealth, &NinjaAmmoSpawner::PreSpawn);
}

void NinjaAmmoSpawner::AddPointRocket(int point) {
  RocketCount_ = std::max(RocketCount_ - 1, 0);
  Points.Free(point);
  CallAfter(kAfterScroll, &NinjaAmmoSpawner::PreSpawn);
}

void ShurikanScript::OnStart() {
  Self().Require<Body>().SetVelocity(Self().Right() * Speed);
  Self().DestroyAfter(LifeTime);
}

// Only shows the hit and breaks the star; the health is taken by the receiver on the struck part,
// `PartScript` or `WooshScript`.
void ShurikanScript::OnContactEnter(const Contact& contact) {
  Effects::Hit(contact.point, 0.35f);
  PlaySound("ninja/shuriken-hit", 0.35f);
  Self().Destroy();
}

void BuildShuriken(Object& star, Seat owner) {
  constexpr float kRadius = 0.16f;
  star.SetName("Shuriken").SetTag(NinjaTags::kHazard).SetLayer(NinjaLayers::kOfSeat[owner]).SetOrder(Order::kEffects);
  // Not swept: at its speed a star goes less than its width in a step, so it meets even the thinnest wall or limb, and
  // one swept body in flight would have the solver sweep every part of all four ragdolls.
  star.With<Body>(BodySettings{.mass = 0.25f, .gravityScale = 0, .freezeRotation = true});
  star.Add<Collider>(ColliderShape::Circle(kRadius)).SetFriction(0);
  star.Add<ShurikanScript>().Owner = owner;
  constexpr float kTurn = 0.25f;  // seconds
  Object& picture = star.AddChild("Picture").Sprite("ninja/shuriken");
  // Only the child picture spins, so the body's right axis, which sets the line of flight, stays
  // put.
  Tween::Rotate(picture, -360, kTurn).Eased(Ease::Linear).Loop();
}

}  // namespace tumbrelin
