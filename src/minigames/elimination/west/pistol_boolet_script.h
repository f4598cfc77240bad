#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A pistol bullet. It puts out the gunslinger it meets, smashes cover, and ricochets off the rail round the square.
class PistolBooletScript : public Component {
 public:
  static constexpr int kLayer = 14;  ///< Bullets pass through each other, and bots look through them.
  static constexpr std::string_view kTag = "Bullet";

  float Lifetime = 3;          // seconds
  float ForcePower = 0;        ///< The impulse of its launch.
  bool IsSoundBoolet = false;  ///< Of the two of a shot, the one that is heard when it ricochets.

 private:
  void OnStart() override;
  void OnTriggerEnter(const Contact& contact) override;
};

/// `speed` is in units a second.
PistolBooletScript& BuildBullet(Object& bullet, float speed, Color color);

}  // namespace tumbrelin
