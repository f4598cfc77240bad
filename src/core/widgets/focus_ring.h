#pragma once

#include "foundation/ui/singleton.h"

namespace tumbrelin {

/// Rings the button that a game controller has the focus on, so that whoever holds it sees where a press will land.
/// One lasts the whole run; its ring is a child of the focused button, drawn over it and gone with it.
class FocusRing : public SingletonPersistent<FocusRing> {
 private:
  void OnLateFrame() override;

  Ref<Object> ring_;
};

}  // namespace tumbrelin
