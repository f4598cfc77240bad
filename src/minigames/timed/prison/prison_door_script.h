#pragma once

#include <array>

#include "engine/engine.h"

namespace tumbrelin {

/// A cell's wooden door with its two key slots. Its object, tagged "Track1" and named after the seat, is where the
/// prisoner drops a key; the second key opens the door.
class PrisonDoorScript : public Component {
 public:
  static constexpr int kKeysToOpen = 2;

  std::string MyName;  ///< Taken as the object's name when the scene starts.
  std::array<Ref<Object>, kKeysToOpen> Keys;
  Ref<Object> WoodDoor;  ///< Solid while the door is shut.
  Ref<Object> DoorLight;

  int KeyIndex = 0;  ///< Keys delivered.

  bool IsOpen() const { return KeyIndex >= kKeysToOpen; }
  /// Fills the next slot; the last opens the door.
  void AddKeyPoints();

 private:
  void OnStart() override { Self().SetName(MyName); }
  void OpenDoor();
};

}  // namespace tumbrelin
