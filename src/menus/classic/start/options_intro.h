#pragma once

#include "engine/objects/component.h"

namespace tumbrelin {

/// The older start scene's sound set-up. It lasts the whole run: it gives the mixer the stored volumes, and keeps the
/// switch that mutes everything.
class OptionsIntro : public Component {
 public:
  /// The newest one.
  static OptionsIntro* Instance();

  /// As "AudioCheck" holds it: 1 mutes, 0 plays.
  int AudioCheck = 0;

  void OffAllSound();
  void OnAllSound();

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
};

}  // namespace tumbrelin
