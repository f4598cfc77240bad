#pragma once

#include <vector>

#include "core/figure/figure.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

/// A seat of the canyon round. It stands where it is; holding the stick, it throws it at someone else left, at random,
/// when its button is pressed, or, for a bot, after a moment's wait. It turns to whom it throws at, and to whoever
/// throws at it.
class DesertPlayerLevel2 : public SeatPlayer {
 public:
  // Seconds.
  static constexpr float kPrepare = 0.1f, kDrop = 0.2f, kLookBack = 0.5f;
  static constexpr float kFirstThinkLeast = 0.15f, kFirstThinkMost = 3;
  static constexpr float kThinkLeast = 0.1f, kThinkMost = 1.5f;

  bool IsHaveDinamite = false;
  Ref<Object> MyDinamite;      ///< The stick in its hand.
  Ref<Object> BombMark;        ///< A warning round its feet while the stick is in its hands.
  Builder DinamitePrefab;      ///< The stick in flight.
  Ref<Object> SpawnTransform;  ///< Where a throw leaves its hand, clear of its own body.
  std::vector<Seat> TargetObjects;
  Ref<Object> TargetTransform;
  int RandomValue = 0;
  float StartRotation = 0;  // degrees
  bool BodyRot = false, ReturnRotation = false;
  float AiTimer = 0, NeedTime = 0;  // seconds
  Ref<Figure> Look;

  /// The throw.
  void PlayerButton();
  /// Takes a new stick from the round.
  void ControllerDinamite();
  /// Catches a thrown stick.
  void ActivateDinamite();
  void DestroyPlayer();
  /// Takes the survivors, less itself, as its targets.
  void RemoveMyTransform(const std::vector<Seat>& survivors);
  /// Looks at a thrower for a moment.
  void TargetRotation(Object& thrower);

  void PressButton() override {
    if (!IsAIPlayer) PlayerButton();
  }

 protected:
  void OnStart() override;
  void OnFrame() override;
  void OnRoundOver(bool won) override;

 private:
  void Prepare();
  void DropDinamite();
  void ReturnToStartRotation();
  void ShowStick(bool shown);

  std::string ending_;
};

/// The stick in flight: it goes straight for its target, and whoever it touches first catches it.
class DinamitePrefabScript : public Component {
 public:
  Ref<Object> TargetTransform;
  Seat Thrower = Seat::Red;  ///< It leaves this seat's hand, which does not catch it.
  float speed = 0.25f;       ///< Units a frame of 1/60 s.
  Ref<Object> Picture;       ///< Spun as it flies.

 private:
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;

  bool caught_ = false;
};

}  // namespace tumbrelin
