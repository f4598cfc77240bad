#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// A tumbleweed that the wind rolls across the street, hopping now and then, and round again from the other side.
class Tumbleweed : public Component {
 public:
  float Speed = 0;     // units a second, positive to the right
  float Reach = 0;     // units from the middle at which it turns up again on the other side
  float HopEvery = 0;  // seconds, about

 private:
  void OnStart() override;
  void OnFrame() override;

  float hop_timer_ = 0;
  float base_y_ = 0;
  float speed_ = 0;
};

}  // namespace tumbrelin
