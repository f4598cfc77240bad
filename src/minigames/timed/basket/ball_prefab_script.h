#pragma once

#include "core/minigame/object_poller.h"
#include "engine/render/sprite.h"

namespace tumbrelin {

/// A ball off the hands: thrown, it flies over everyone's heads, growing as it rises, until it drops through the hoop
/// or strikes a fence or another ball in the air; then it lands, bounces a few times, and lies loose on the court until
/// a player with free hands touches it. The object's tag tells its kind ("Track1" to "Track3").
class BallPrefabScript : public Component, public IPolledObject {
 public:
  static constexpr float kPullStep = 0.4f;     ///< Units a frame by which a scoring ball is drawn into the hoop.
  static constexpr float kGrowRate = 4;        ///< The part of the way to its size that it closes in a second.
  static constexpr float kScoredAfter = 0.1f;  // seconds from the hoop to the landing
  static constexpr float kFirstBounce = 0.3f;  // seconds from a landing or a strike to the first bounce

  // Set by the template.
  bool IsLevel2 = false;
  float ForcePower = 0;  ///< The throw's impulse.
  float force = 0;       ///< The impulse of a strike, towards the point struck: negative, so that it bounces off.
  int FlyingLayer = 0, LooseLayer = 0;
  float LooseDrag = 0;  ///< It flies without drag, so that it always reaches the hoop or a fence.
  Vec2 BigSize{0}, NormalSize{0};
  /// Where it may be: a ball squeezed through a fence, between a parked car and the fence say, comes back to the
  /// middle.
  Bounds Court;
  Ref<Object> Picture;  ///< Scaled for the height of its flight.
  Ref<SpriteRenderer> Image, Shadow;
  std::string ScoreClip, Score1, Score2, ShootSound, Hit1, Hit2, FenceHit1, FenceHit2;

  int ScoreCount = 0;  ///< What it scores for the seat that it is named after.
  bool IsFirstTouch = false, IsDestroy = false;
  bool ChangeSize = false;
  bool IsShoting = true;
  bool IsScore = false;
  Ref<Object> CenterPos;

  /// Throws it along its right axis.
  void PushTheBall();
  /// Its kind, 1 to 3, by its tag.
  int Kind() const;

  void OnObjectSpawn() override;

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnStep() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnContactEnter(const Contact& contact) override;

  void Scored(Object& hoop);
  void Bounce(Vec2 point);
  void StopPos();
  void LowOrder();
  /// One of the hops of a landing, each with a thud, and lower than the last.
  void Hop(int hop);
  bool IsOver() const;

  Ref<Body> rb_;
  Timer landing_;
};

}  // namespace tumbrelin
