#pragma once

#include "core/minigame/object_poller.h"
#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

class BallonsController;

/// A balloon that drifts straight on and bounces off the fence, the knights and the other balloons. It wears its
/// seat's colour, name and layer, or during a bonus those of the bonus seat; the rainbow one stays itself. Its
/// object is one of a pool.
class BallonScript : public Component, public IPolledObject {
 public:
  static constexpr float kLeastPace = 0.4f, kMostPace = 2;  ///< Of its start clip.
  static constexpr int kMostTurn = 349;                     // degrees

  Seat PlayerNum = Seat::Red;  ///< Its own seat.
  bool IsRainbow = false;
  bool IsBonus = false;  ///< It wears `BonusNum`'s colour.
  Seat BonusNum = Seat::Red;
  int ColorCount = 0;  ///< The palette number that it last took.
  Color NewColor = kWhite, BonusColor = kWhite;
  float Speed{};  // units a second; set by the scene
  Vec2 MyDir{1, 0};
  /// Where its middle may be: one squeezed past the fence by a lunge comes straight back.
  Bounds Field;
  Ref<SpriteRenderer> MySprite;
  Ref<Animator> Anim;
  Ref<BallonsController> Balloons;

  void OnObjectSpawn() override;
  /// Takes the colour of `BonusNum`.
  void SetBonus();
  /// Takes its own seat's colour, name and layer again.
  void GetMyColor();
  // Only show one colour or the other, for the blinking at the end of a bonus.
  void ResetColor();
  void ResetBonusColor();

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;
  /// Takes a seat's name, layer and palette number, and returns that seat's colour.
  Color TakeSeat(Seat seat);

  Ref<Body> body_;
};

}  // namespace tumbrelin
