#pragma once

#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

/// The turning centre piece, which now and then punches with one of its boxing hands.
class CenterScript : public Component {
 public:
  float Speed{};  // degrees a second, set by the scene
  bool IsStart = false;
  std::vector<Ref<Animator>> BoxHand;

 private:
  void OnStart() override { CurSpeed = Speed * Random().Sign(); }
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;

  float CurSpeed = 0;
  float timer = 0;
  bool NeedSound = false;
};

}  // namespace tumbrelin
