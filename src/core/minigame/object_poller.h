#pragma once

#include <map>

#include "engine/objects/object.h"

namespace tumbrelin {

/// For a pooled component that must reset itself each time it is handed out.
class IPolledObject {
 public:
  virtual void OnObjectSpawn() = 0;

 protected:
  ~IPolledObject() = default;
};

/// The scene's pool. Each tag has a fixed ring of copies, and a request takes the one handed out longest ago, even if
/// that is still in use.
class ObjectPoller : public Component {
 public:
  struct Pool {
    std::string tag;
    Builder build;
    int size;
  };
  std::vector<Pool> pools;

  static ObjectPoller& Instance();

  /// The copy, active and in its place. An unknown tag is a logged error, and gives null. A copy that something has
  /// destroyed is made anew, so that the ring keeps its size.
  Object* SpawnFromPool(std::string_view tag, Vec2 position, float rotation = 0);
  /// The same, but it never takes back a copy that is in play: it hands out one that is not, and when there is none
  /// the ring grows by one.
  Object* SpawnUnused(std::string_view tag, Vec2 position, float rotation = 0);

 private:
  struct Ring {
    Builder build;
    std::vector<Ref<Object>> copies;
    std::size_t next = 0;
  };

  void OnCreated() override;
  Ring* RingOf(std::string_view tag);
  static Object& HandOut(Object& copy, Vec2 position, float rotation);

  std::map<std::string, Ring, std::less<>> poolDictionary;
};

/// Takes a tag from the pool at its own place, at once and then at random intervals.
class SpawnerScript : public Component {
 public:
  std::string ObjectTag;
  float MinValue = 1, MaxValue = 1;  // seconds

 private:
  void OnFrame() override;

  double spawnTimer = 0;
};

/// Ends its object a while after each activation: a pooled one is switched off, any other destroyed.
class DestroyByTime : public Component {
 public:
  float LifeTime;  // seconds
  bool IsPool;

  explicit DestroyByTime(float lifeTime, bool isPool = false) : LifeTime(lifeTime), IsPool(isPool) {}

 private:
  void OnEnabled() override { StartRoutine(Expire()); }
  Routine Expire();
};

}  // namespace tumbrelin
