#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// Keeps its object over a target, after everything has moved in the frame.
class Follow : public Component {
 public:
  Ref<Object> target;
  Vec2 offset{0};  // units

 private:
  void OnLateFrame() override {
    if (target) Self().SetPosition(target->Position() + offset);
  }
};

}  // namespace tumbrelin
