#pragma once

#include <array>

#include "engine/engine.h"

namespace tumbrelin {

/// The wreck of a big plane: it plays one of its falls, and at the end bursts where its `Base` has got to.
class BigPlaneDownScript : public Component {
 public:
  static constexpr std::array<std::string_view, 4> kFalls{"PlaneDownAnimation", "PlaneDownAnimation2",
                                                          "PlaneDownAnimation3", "PlaneDownAnimation4"};
  static constexpr float kFallTime = 1.9f;  // seconds

  // Set by the scene.
  std::vector<std::string> DownSound;
  Ref<Animator> Anim;
  Ref<Object> Base;
  std::function<void(Vec2 at, float degrees)> Explosion, Effect;

 private:
  void OnStart() override;
  void DestroyObject();
};

}  // namespace tumbrelin
