#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A shell or a laser bolt. It bursts on whatever it meets, but flies over pools and on through bases. Its object bears
/// the name of whoever is to be credited with a hit.
class BooletScript : public Component {
 public:
  float ForcePower = 0;  ///< The impulse of its launch.
  int BulletTeamId = 0;  ///< The team that it spares; 0 is none.
  bool LeavesHole = true;

 private:
  void OnStart() override;
  void OnTriggerEnter(const Contact& contact) override;
};

/// What a crate (tag "Hazard") breaks into.
class Debris : public Component {
 public:
  Color Tint;

  explicit Debris(Color tint) : Tint(tint) {}
};

/// `speed` is in units a second. `color` paints it and its trail.
BooletScript& BuildShell(Object& shell, std::string_view picture, float speed, Color color = kWhite);

/// Shows a picture for an instant, turned as a muzzle is.
void ShowMuzzleFlash(std::string_view picture, Vec2 position, float degrees);

}  // namespace tumbrelin
