#pragma once

#include <vector>

#include "engine/objects/object.h"

namespace tumbrelin {

/// Cruises in wide curves round a loop of points, right axis first: a shark, a ship or a flight of bats. It gives its
/// object a kinematic body if it has none.
class SharkScript : public Component {
 public:
  bool IsBombGame = false;  ///< Comes nearer to each point.
  bool IsShip = false;      ///< Is removed by a trigger tagged "Finish".
  bool IsBats = false;
  Ref<Object> Path;  ///< The objects below it are the points. Read at the start.
  float speed = 5;   // units a second
  /// It only turns on the spot while `MoveSpeed` is above 3 or, for bats, above `MaxSpeed`.
  float MoveSpeed = 0;
  float MaxSpeed = 5;
  int curnode = 0;

 private:
  void OnStart() override;
  void OnStep() override;
  void OnTriggerEnter(const Contact& contact) override;

  std::vector<Ref<Object>> nodes;
};

}  // namespace tumbrelin
