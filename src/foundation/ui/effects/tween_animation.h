#pragma once

#include "engine/anim/tween.h"
#include "engine/objects/object.h"

namespace tumbrelin {

/// Plays a list of steps on its object, on unscaled time, until they end or it is disabled.
class StepAnimation : public Component {
 public:
  /// A rotation (degrees) and a wait (seconds) use only x.
  enum class Type { Position, Rotation, Scale, Wait };
  /// Reshapes a step's progress from 0 to 1.
  using EaseCurve = std::function<float(float)>;

  float Duration = 0;  ///< Seconds, of every step but a wait.
  /// Plays whenever it is enabled.
  bool StartOnAwake = false;

  /// Plays from the start.
  virtual void Tween() = 0;

 protected:
  tumbrelin::Tween& NewSequence();
  /// `append` puts it after everything so far; otherwise it runs beside the step appended last.
  void AddStep(bool append, Ease ease, const EaseCurve& curve, std::function<void(float)> show);
  void AddWait(float seconds) { sequence_.Append(tumbrelin::Tween::Delayed(*this, seconds)); }
  Vec2 Read(Type type) const;
  void Write(Type type, Vec2 value);

  void OnEnabled() override;
  void OnDisabled() override { sequence_.Kill(); }

 private:
  tumbrelin::Tween sequence_;
};

/// Steps from one value to another. Every start value is set as the whole begins.
class TweenAnimation : public StepAnimation {
 public:
  enum class LoopType { Restart, Yoyo, Incremental };
  struct TweenData {
    Type type = Type::Scale;
    bool append = false;
    Vec2 start{0};
    Vec2 end{0};
    Ease ease = Ease::OutQuad;
    EaseCurve curve;  ///< If there is one, it is used in place of `ease`.
  };

  std::vector<TweenData> Steps;
  bool Loop = false;
  LoopType Looping = LoopType::Restart;

  void Tween() override { PlayRound(0); }

 private:
  void PlayRound(int round);
};

/// Steps that swing out from the present value and die away.
class PunchTweenAnimation : public StepAnimation {
 public:
  struct TweenData {
    Type type = Type::Scale;
    bool append = false;
    Vec2 value{0};
    int vibration = 3;     ///< Swings, either way.
    float elasticity = 1;  ///< How far it swings back beyond the start, 0 to 1.
    Ease ease = Ease::Linear;
    EaseCurve curve;
  };

  std::vector<TweenData> Steps;

  void Tween() override;

 private:
  void OnDisabled() override;
  /// Takes back what the unfinished punches have added, so that nothing drifts.
  void Settle();

  std::vector<std::pair<Type, Vec2>> added_;
};

}  // namespace tumbrelin
