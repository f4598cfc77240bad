/*
 * Builds pooled cars and runs them: a spawner takes one from the pool, the car drives straight
 * until its range is used up, and its horn may sound when a player enters the trigger. A car
 * leaves the road by switching itself off.
 */
#include "minigames/kit/street_cars.h"

#include "core/minigame/object_poller.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

StreetCarLook TownCar(std::string picture, float speed, float range, float horn) {
  constexpr Vec2 kHull{0.72f, 1.55f};  // units across and along
  return {.picture = std::move(picture),
          .hull = kHull,
          .horn = horn,
          .speed = speed,
          .range = range,
          .horns = {"chicken/horn1", "chicken/horn2", "chicken/horn3"}};
}

Builder StreetCar(StreetCarLook look) {
  return [look = std::move(look)](Object& car) {
    car.SetTag(std::string(kCarTag)).SetOrder(Order::kActors + 1);
    car.With<Body>(BodySettings{.type = BodyType::Kinematic}).CircleTrigger(look.horn);
    car.AddChild("Hull").SetTag(std::string(kCarTag)).Box(look.hull);
    // The picture faces +x but the car drives along its up axis, hence the quarter turn.
    car.AddChild("Picture").SetLocalRotation(90).Sprite(look.picture);
    StreetCarScript& drive = car.Add<StreetCarScript>();
    drive.Speed = look.speed;
    drive.Range = look.range;
    CarHorn& horn = car.Add<CarHorn>();
    horn.HornSound = look.horns[0];
    horn.HornSound2 = look.horns[1];
    horn.HornSound3 = look.horns[2];
  };
}

void CarSpawner::OnStart() {
  // The place and heading are read once, so moving the spawner later does not move where cars
  // appear.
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
  // With a wait of 2.5 drawn at 10 seconds, the next car comes in the first frame after 12.5.
  spawnTimer = now + spawnWait;
}

void StreetCarScript::OnFrame() {
  Self().Move(Self().Up() * Speed * Time::Delta());
  // from_ is taken when the car is enabled, so its position has to be set before that.
  if (Distance(Self().Position(), from_) > Range) Self().SetActive(false);
}

void CarHorn::OnTriggerEnter(const Contact& contact) {
  if (IsHorn || !contact.other->HasTag(kPlayerTag)) return;
  // Set before the draw, so the one case in four that stays silent uses up the horn too.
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
