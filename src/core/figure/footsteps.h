#pragma once

#include <string>

namespace tumbrelin {

/// The sound of steps, for whoever walks.
class Footsteps {
 public:
  std::string Step1 = "fx/step1";
  std::string Step2 = "fx/step2";
  float Stride = 0.25f;  // seconds

  /// Call in each frame or step of walking. True when a foot comes down.
  bool Walk(float volume = 0.45f);
  void Rest() { StepTimer = 0; }

 private:
  float StepTimer = 0;
};

}  // namespace tumbrelin
