#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// The chest that sells a cup. It springs up where it is made, and goes once it has been opened.
class BoardGameChestScript : public Component {
 public:
  void OpenChest();

 private:
  void OnAttached() override;
  void OnStart() override;
  void OnFrame() override;

  bool is_open_ = false;
};

}  // namespace tumbrelin
