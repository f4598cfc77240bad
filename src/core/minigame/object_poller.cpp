/*
 * Builds inactive copies of objects when the scene's pool is created and hands them out by tag.
 * Both spawn methods walk a ring with a running counter, rebuild a slot whose copy was destroyed
 * and finish in `HandOut`; they differ in whether a copy in play may be taken. `SpawnerScript`
 * draws from the newest pool on a timer, and `DestroyByTime` with `IsPool` set frees a copy by
 * switching it off.
 */
#include "core/minigame/object_poller.h"

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/services.h"
#include "engine/objects/scene.h"
#include "engine/time/time.h"

namespace tumbrelin {
namespace {

struct NewestPool {
  Ref<ObjectPoller> pool;
};

}  // namespace

// Call this only once a pool has been created.
ObjectPoller& ObjectPoller::Instance() { return *Services::Get<NewestPool>().pool; }

void ObjectPoller::OnCreated() {
  Services::Get<NewestPool>().pool = this;
  for (const Pool& pool : pools) {
    Ring& ring = poolDictionary[pool.tag];
    // Wraps the recipe so that a copy is named and inactive before the recipe runs. It holds its
    // own tag and recipe, as later rebuilds use it too.
    ring.build = [tag = pool.tag, build = pool.build](Object& copy) { build(copy.SetName(tag).SetActive(false)); };
    for (int i = 0; i < pool.size; ++i) ring.copies.push_back(Scene::Current().Spawn(ring.build));
  }
}

ObjectPoller::Ring* ObjectPoller::RingOf(std::string_view tag) {
  const auto found = poolDictionary.find(tag);
  // A pool of size 0 counts as unknown, which also keeps the modulo in the callers from dividing
  // by zero.
  if (found == poolDictionary.end() || found->second.copies.empty()) {
    Log::Error("Pool with tag: {} doesn't exist.", tag);
    return nullptr;
  }
  return &found->second;
}

Object& ObjectPoller::HandOut(Object& copy, Vec2 position, float rotation) {
  // Placed first, so that what it emits or touches on waking is at the new place.
  copy.SetPosition(position).SetRotation(rotation).SetActive(true);
  if (auto* pooled = copy.Get<IPolledObject>()) pooled->OnObjectSpawn();
  return copy;
}

Object* ObjectPoller::SpawnFromPool(std::string_view tag, Vec2 position, float rotation) {
  Ring* ring = RingOf(tag);
  if (!ring) return nullptr;
  // With 3 copies the slots go 0, 1, 2, 0.
  Ref<Object>& slot = ring->copies[ring->next++ % ring->copies.size()];
  if (!slot) slot = Scene::Current().Spawn(ring->build);
  return &HandOut(*slot, position, rotation);
}

Object* ObjectPoller::SpawnUnused(std::string_view tag, Vec2 position, float rotation) {
  Ring* ring = RingOf(tag);
  if (!ring) return nullptr;
  // One turn at most. `next` moves on with the search, so the following request starts after the
  // copy found here.
  for (std::size_t looked = 0; looked < ring->copies.size(); ++looked) {
    Ref<Object>& slot = ring->copies[ring->next++ % ring->copies.size()];
    if (!slot) slot = Scene::Current().Spawn(ring->build);
    if (!slot->IsActive()) return &HandOut(*slot, position, rotation);
  }
  ring->copies.push_back(Scene::Current().Spawn(ring->build));
  return &HandOut(*ring->copies.back(), position, rotation);
}

void SpawnerScript::OnFrame() {
  if (spawnTimer >= Time::Now()) return;
  spawnTimer = Time::Now() + Random().Float(MinValue, MaxValue);
  ObjectPoller::Instance().SpawnFromPool(ObjectTag, Self().Position(), Self().Rotation());
}

Routine DestroyByTime::Expire() {
  co_await Wait(LifeTime);
  if (IsPool) {
    Self().SetActive(false);
  } else {
    Self().Destroy();
  }
}

}  // namespace tumbrelin
