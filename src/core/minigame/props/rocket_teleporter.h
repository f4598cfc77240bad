#pragma once

#include <string>

#include "engine/objects/object.h"

namespace tumbrelin {

/// Wraps rockets from each edge of the camera's view to the opposite one. Its object stands at the world's origin.
class RocketTeleporter : public Component {
 public:
  float offset = 1;                   ///< How far outside the view they wrap.
  std::string rocketName = "Rocket";  ///< What the name of a wrapping object contains, in any case.

 private:
  void OnStart() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnTriggerStay(const Contact& contact) override { OnTriggerEnter(contact); }

  Vec2 half_view_{0};
};

}  // namespace tumbrelin
