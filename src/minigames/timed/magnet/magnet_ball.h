#pragma once

#include "core/minigame/object_poller.h"
#include "engine/engine.h"

namespace tumbrelin {

class MagneteSence;

/// A ball, a gold ball or a bomb. It lies free on the field until a magnet catches it, follows that magnet while it is
/// held, and sinks into the first goal that it enters, which scores it for that goal's seat. Its object is one of a
/// pool.
class MagnetBall : public Component, public IPolledObject {
 public:
  static constexpr float kGoalPull = 7, kMagnetPull = 11;  // units a second
  static constexpr float kShrinkRate = 8;                  ///< The part of the way to nothing closed in a second.
  static constexpr float kSinkTime = 0.5f;                 // seconds in a goal before it goes
  static constexpr float kSoundGap = 2;                    ///< Seconds between two of its ringing sounds.

  Ref<Object> Picture;  ///< Lifted a little while it is held.
  Ref<Object> ShadowSprite;
  Vec2 StartSize{1};
  Vec2 FinishSize{0};
  float HeldLift{};  // units; set by the scene
  bool IsGold = false, IsBomb = false;
  Ref<MagneteSence> MSence;
  Ref<Object> TragetTransform;  ///< What it flies to: the magnet area that holds it, or its goal.
  bool FlytoTarget = false;     ///< It follows a magnet.
  bool IsParent = false;        ///< A magnet holds it.
  bool Goal = false;            ///< It has gone into a goal.
  float SoundTimer = kSoundGap;
  bool IsPlaySound = false;  ///< It has rung since it was last let go.

  void OnObjectSpawn() override;

 private:
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnTriggerExit(const Contact& contact) override;
  void OnContactEnter(const Contact& contact) override;
  void Catch(MagneteSence& sense);
  void Release();
  void Score(Object& goal);
  void DestroyBall();
  void Ring();
  void Draw(bool held);
};

}  // namespace tumbrelin
