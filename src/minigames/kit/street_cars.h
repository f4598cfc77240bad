#pragma once

#include <array>

#include "engine/engine.h"

namespace tumbrelin {

/// The tag of a street car and of its hull.
inline constexpr std::string_view kCarTag = "car";

/// How a street car looks and drives.
struct StreetCarLook {
  std::string picture;  ///< Seen from above, facing +x.
  Vec2 hull{0};         ///< Units across and along.
  float horn = 0;       ///< Units round it within which it may honk at a player.
  float speed = 0;      // units a second
  float range = 0;      ///< Units it drives before it switches off.
  std::array<std::string, 3> horns;
};

/// A town car, of the size that the town's car pictures are drawn at, with the town's three horns: for `picture`,
/// driving at `speed` for `range` units and honking at players within `horn` units.
StreetCarLook TownCar(std::string picture, float speed, float range, float horn);

/// A car for a pool: a kinematic body tagged `kCarTag` whose hull knocks players down.
Builder StreetCar(StreetCarLook look);

/// Sends cars from the pool down a road: the first at once, then one every so often. Each comes at the spawner's own
/// place and heading, of one of the kinds "Car1", "Car2" and "Car3", drawn at random.
class CarSpawner : public Component {
 public:
  float MinValue = 0, MaxValue = 0;  // seconds between cars

 private:
  void OnStart() override;
  void OnFrame() override;

  Vec2 position_{0};
  float rotation_ = 0;
  float spawnWait = 0;
  float spawnTimer = 0;  ///< The scene time at which the next car comes.
};

/// Drives its car along its up axis, until it has gone `Range` units: then it is off the road and switches itself off
/// until the pool hands it out again.
class StreetCarScript : public Component {
 public:
  float Speed = 0;  // units a second
  float Range = 0;  // units

 private:
  void OnEnabled() override { from_ = Self().Position(); }
  void OnFrame() override;

  Vec2 from_{0};
};

/// A car's horn, on a trigger round it: the first player that comes near may get a honk, once for the car's life.
class CarHorn : public Component {
 public:
  std::string HornSound, HornSound2, HornSound3;
  bool IsHorn = false;

 private:
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
