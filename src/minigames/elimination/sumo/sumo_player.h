#pragma once

#include "core/figure/figure.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

/// A wrestler. It spins on the spot, charges while its button is held, and is out when it leaves the ground.
class SumoPlayer : public SeatPlayer {
 public:
  // Set by the scene.
  float Speed{};      // degrees a second
  float Movespeed{};  // force, while charging
  float force{};      // for one step, on a slower wrestler
  float IceForce{};   // for one step, away from a hazard
  bool IsOxide = false;
  Color Liquid = kWhite;
  Ref<Figure> Look;
  Ref<Object> Pointer;  ///< The mark of its heading.

  void PressButton() override;
  void ButtonUp() override { IsRotation = true; }

 private:
  void OnStart() override;
  void OnStep() override;
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerExit(const Contact& contact) override;
  void OnRoundOver(bool won) override;

  void Probe();
  void Bump(const Contact& contact);
  void BounceOffHazard(const Contact& contact);
  void Fall();
  void CreateWaterSplash();

  Ref<Body> body_;
  Footsteps footsteps_;
  bool IsRotation = true;
  bool fallen_ = false;
  bool won_ = false;

  // A bot's temper, in seconds: it charges once `RandomWait` has grown to `RandomTimer`, for about `InvokeRandomWait`.
  float RandomTimer = 0;
  float InvokeRandomWait = 0;
  float RandomWait = 0;
};

}  // namespace tumbrelin
