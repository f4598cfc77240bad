#include "minigames/kit/street_cars.h"

#include "core/minigame/object_poller.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

void CarSpawner::OnStart() {
  position_ = Self().Position();
  rotation_ = Self().Rotation();
}

void CarSpawner::OnFrame() {
  const float now = Time::SinceSceneStart();
  if (spawnTimer >= now) return;
  constexpr std::string_view kKinds[] = {"Car1", "Car2", "Car3"};
  const std::string_view kind = kKinds[Random().Int(0, 2)];
  spawnWait = Random().Float(MinValue, MaxValue);
  ObjectPoller::Instance().SpawnFromPool(kind, position_, rotation_);
  spawnTimer = now + spawnWait;
}

void StreetCarScript::OnFrame() {
  Self().Move(Self().Up() * Speed * Time::Delta());
  if (Distance(Self().Position(), from_) > Range) Self().SetActive(false);
}

void CarHorn::OnTriggerEnter(const Contact& contact) {
  if (IsHorn || !contact.other->HasTag(kPlayerTag)) return;
  IsHorn = true;
  switch (Random().Int(1, 4)) {
    case 1:
      return PlaySound(HornSound, 0.6f);
    case 2:
      return PlaySound(HornSound2, 0.6f);
    case 3:
      return PlaySound(HornSound3, 0.6f);
    default:
      return;
  }
}

}  // namespace tumbrelin
