#pragma once

#include "minigames/kit/walker.h"

namespace tumbrelin {

/// A robot with a magnet in front of it, which catches one piece at a time and drags it along. A human's magnet works
/// once it has steered for a moment and lets go of its piece as soon as the stick is let go; a bot's always works,
/// but for a moment after it loses a piece. A bot picks the nearest free piece it sees, carries a ball home and a
/// bomb to someone else's goal.
class MagnetPlayer : public Walker {
 public:
  static constexpr float kMagnetDelay = 0.5f;  ///< Seconds that a human steers before its magnet works.
  static constexpr float kReload = 0.5f;       ///< Seconds that a bot's magnet is off after it loses its piece.
  static constexpr float kBotSpeedLeast = 2.1f, kBotSpeedMost = 2.35f;    // units a second
  static constexpr float kFirstChoiceLeast = 1, kFirstChoiceMost = 2.5f;  // seconds before a bot first chooses
  // The parts of the angle that a bot closes in a second: carrying a ball home, and going for a piece or a goal.
  static constexpr float kHomeTurn = 2.5f, kChaseTurn = 5;

  Ref<Object> MagnetArea;       ///< The trigger tagged "Finish" with the `MagneteSence`, in front.
  Ref<Particles> Glow;          ///< The magnet's glow, while it works.
  Ref<Object> Magnet;           ///< The picture, upright, held out along the heading.
  float MagnetActiveTimer = 0;  ///< Seconds a human has steered without a pause.
  Ref<Object> HomeObject;
  std::vector<Ref<Object>> OtherHomes;
  int RandomHome = 0;
  bool IsHaveBall = false, IsHaveBomb = false;
  Ref<Object> Puck;                   ///< A bot's chosen piece.
  float WaitTimer = 0, NeedTime = 0;  // seconds
  Vec2 targetPosition{0};

  /// Picks one of the other goals for a bomb.
  void RandomeHomeTransform();
  /// A bot's magnet rests for a moment.
  void ResetCollider();

 protected:
  void Think() override;
  void OnCreated() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnPlayStarted() override;
  void OnRoundOver(bool won) override;

 private:
  void Reloar();
  void HeadFor(Vec2 target, float turnRate);
  void SetGlow(bool on);

  Ref<Object> hand_;
};

}  // namespace tumbrelin
