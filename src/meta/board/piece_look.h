#pragma once

#include "core/figure/figure.h"
#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// The shield's bubble, which swells whenever it is shown.
class BoardShieldScript : public Component {
  void OnEnabled() override { Tween::Scale(Self().SetScale(0), 1, 0.45f).Eased(Ease::OutBack); }
};

/// All that is seen of a piece: its figure, what it carries or rides, and the steps it has left.
class PieceLook : public Component {
 public:
  static inline const std::string kStop = "BoardPlayerStop", kMove = "BoardPlayerMove", kHit = "BoardPlayerHit",
                                  kRemote = "BombCarPlayer";
  /// How far above the ground the launcher is held, in units.
  static constexpr float kShoulder = 0.7f;

  Ref<Object> ShieldObject;

  explicit PieceLook(Seat seat) : seat_(seat) {}

  void Play(std::string_view clip);
  /// Comes to a halt, if it is walking.
  void Halt();
  /// Runs on the spot, with footsteps. Once a frame.
  void Stride();
  void Face(Vec2 direction);
  /// Closes `rate` times the remaining angle a second. Once a frame.
  void TurnTowards(Vec2 direction, float rate);
  Vec2 Heading() const { return heading_; }
  /// Hides the number at 0.
  void ShowSteps(int steps);
  void HoldLauncher(bool holds);
  void RideRocket(bool rides);
  void GrowIn();
  /// Whirls away to nothing, until the next `GrowIn`.
  void Vanish();

 private:
  void OnAttached() override;
  void OnEnabled() override;
  void OnFrame() override;

  Seat seat_;
  Ref<Figure> BodyPlayer;
  Ref<Object> RocketPlayer, RocketLauncher;
  Ref<Text> HudSteps;
  Vec2 heading_{1, 0};
  float StepTimer = 0;
  float StaticTimer = 0, NeedStatickTimer = 0;
};

/// The size of the figures on a board.
inline constexpr float kPieceScale = 1.15f;

}  // namespace tumbrelin
