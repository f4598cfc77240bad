#pragma once

#include <vector>

#include "core/minigame/object_poller.h"
#include "engine/engine.h"

namespace tumbrelin {

/// A candy or a bomb on the field. A figure that touches a candy eats it; one that touches a bomb sets it off. Left
/// alone, a candy melts away and a bomb's fuse burns down, through the life clip of its template.
class CandyScript : public Component, public IPolledObject {
 public:
  static constexpr float kLanding = 0.3f;  // seconds from a bomb's appearance until it can be set off

  std::string Tag;  ///< What is left where it goes by itself: a puff, or the blast of a bomb.
  int PointName = -1;
  std::vector<std::string> StartSound;
  bool IsBomb = false;
  int ScoreCount{};  ///< What eating it gives, or what its blast costs; set by the scene.

  void OnObjectSpawn() override;
  /// It goes by itself, scoring nothing.
  void RemoveMushroom();

 private:
  // A candy that springs up under a figure before play begins is eaten as soon as it does. A bomb that springs up
  // under one goes off only when a figure walks into it, once it has landed.
  void OnTriggerEnter(const Contact& contact) override { Touch(contact, true); }
  void OnTriggerStay(const Contact& contact) override { Touch(contact, false); }
  void Touch(const Contact& contact, bool entering);
  void Leave();

  double armed_at_ = 0;
};

/// The blast of a bomb. Every figure that it reaches loses points and is knocked down.
class CandyExplosionScript : public Component {
 public:
  int ScoreCount{};  // set by the scene

 private:
  void OnEnabled() override;
  void OnTriggerEnter(const Contact& contact) override;
};

/// Gives a candy's wrapper one of the first colours of the palette.
class CandyRandomColor : public Component {
 public:
  Ref<SpriteRenderer> SR;
  int ColorCount = 1;

 private:
  void OnCreated() override;
};

/// Turns a candy any way up, and mirrors a bomb now and then.
class RandomRotationScript : public Component {
 public:
  bool IsBomd = false;

 private:
  void OnCreated() override;
};

}  // namespace tumbrelin
