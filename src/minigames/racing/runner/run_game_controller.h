#pragma once

#include "minigames/kit/finishing_order_controller.h"

namespace tumbrelin {

class FreeParallax;

/// The gravity runner: the camera scrolls along the course, and a seat is out when it finishes or dies. A quick game
/// ends at the first finisher, or when at most one is still running; a series once all but one are out. Finishers win;
/// the dead are placed by the order in which they died, and the last one running after them.
class RunGameController : public FinishingOrderController {
 public:
  static constexpr float kCameraDelay = 0.5f;  ///< Seconds from the start of play until the camera moves.
  static constexpr float kFirstLayerSpeed = 3.5f, kLayerSpeedStep = 0.5f;  // units a second
  static constexpr float kSeriesPanel = 2;  ///< Seconds from game over to a series' end panel, as in a quick game.

  RunGameController() { SeriesPanelDelay = kSeriesPanel; }

  float Movespeed = 0;  ///< Of the camera, in units a second.
  float EndPos = 0;     ///< The camera's x at the end of its scroll.
  Ref<Object> Rig;      ///< What carries the camera, which keeps its own place for its shakes.
  std::vector<Ref<FreeParallax>> FP;

  /// A figure has crossed the finish line.
  void AddNameWinner(Seat seat);
  /// A figure has died.
  void AddNameLuser(Seat seat);
  bool IsScrolling() const { return scrolling_; }
  const std::vector<Seat>& NamesLuser() const { return NamesLuser_; }

 private:
  /// How far along the course, in whole units: a runner held up behind an obstacle stands still.
  float ProgressOf(Seat seat) const override;
  void OnPlayStarted() override;
  void OnFrame() override;
  void OnGameOver(const RoundResult&) override;
  RoundResult Result(const std::vector<Seat>& finishers, int seatCount) const override;
  void StopLayers();
  void CheckTheEnd();

  std::vector<Seat> NamesWinner_, NamesLuser_;
  bool scrolling_ = false;
};

/// A background layer that drifts along as the camera goes, slower than it.
class FreeParallax : public Component {
 public:
  float Speed = 0;  // units a second

 private:
  void OnFrame() override { Self().Move(Self().Right() * Speed * Time::Delta()); }
};

/// A saw blade's turning.
class SawScript : public Component {
 public:
  float RotationSpeed = 0;  // degrees a second

 private:
  void OnFrame() override { Self().SetLocalRotation(Self().LocalRotation() + RotationSpeed * Time::Delta()); }
};

/// Shows one of its two looks, drawn afresh each round.
class RandomImage : public Component {
 public:
  std::array<Ref<Object>, 2> Image;

 private:
  void OnStart() override { Image[Random().Int(1, 2) - 1]->SetActive(true); }
};

}  // namespace tumbrelin
