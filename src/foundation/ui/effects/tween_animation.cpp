/*
 * Builds one tween sequence from a list of steps and writes their progress to the object's
 * position, rotation or scale. A start replaces the old sequence, then adds the steps in list
 * order. `TweenAnimation` writes absolute values, while `PunchTweenAnimation` adds offsets and
 * records them in `added_`, so that a restart or a disable can subtract them.
 */
#include "foundation/ui/effects/tween_animation.h"

namespace tumbrelin {

Tween& StepAnimation::NewSequence() {
  sequence_.Kill();
  sequence_ = Tween::Sequence(*this);
  return sequence_.Unscaled();
}

void StepAnimation::AddStep(bool append, Ease ease, const EaseCurve& curve, std::function<void(float)> show) {
  auto step = Tween::Value(*this, 0, 1, Duration, [=](float t) { show(curve ? curve(t) : Eased(ease, t)); });
  // The callback already applies the curve or ease, so the tween itself must stay linear or
  // progress would be eased twice.
  step.Eased(Ease::Linear);
  append ? sequence_.Append(step) : sequence_.Join(step);
}

Vec2 StepAnimation::Read(Type type) const {
  if (type == Type::Rotation) return {Self().LocalRotation(), 0};
  return type == Type::Position ? Self().LocalPosition() : Self().Scale();
}

void StepAnimation::Write(Type type, Vec2 value) {
  if (type == Type::Position) Self().SetLocalPosition(value);
  if (type == Type::Rotation) Self().SetLocalRotation(value.x);
  if (type == Type::Scale) Self().SetScale(value);
}

void StepAnimation::OnEnabled() {
  if (StartOnAwake) Tween();
}

void TweenAnimation::PlayRound(int round) {
  if (Steps.empty()) return;
  auto& sequence = NewSequence();
  for (const TweenData& step : Steps) {
    if (step.type == Type::Wait) {
      AddWait(step.end.x);
      continue;
    }
    const Vec2 way = step.type == Type::Rotation ? Vec2(DeltaAngle(step.start.x, step.end.x)) : step.end - step.start;
    // Round 2 of a step from 0 to 10 runs from 20 to 30.
    const Vec2 start = step.start + way * static_cast<float>(round);
    Write(step.type, start);
    AddStep(step.append, step.ease, step.curve, [=, this, type = step.type](float t) { Write(type, start + way * t); });
  }
  if (!Loop) return;
  if (Looping == LoopType::Incremental) {
    sequence.Then([this, round] { PlayRound(round + 1); });
  } else {
    sequence.Loop(-1, Looping == LoopType::Yoyo);
  }
}

void PunchTweenAnimation::Tween() {
  Settle();
  NewSequence();
  for (const TweenData& step : Steps) {
    if (step.type == Type::Wait) {
      AddWait(step.value.x);
      continue;
    }
    added_.emplace_back(step.type, Vec2(0));
    AddStep(step.append, step.ease, step.curve, [this, step, slot = added_.size() - 1](float t) {
      // With 3 vibrations the sine crosses zero at 1/3 and 2/3; at t = 0.5 it is -1, so a value of
      // 10 gives an offset of -5 times `elasticity`.
      const float swing = std::sin(t * step.vibration * kPi) * (1 - t);
      const Vec2 offset = step.value * swing * (swing < 0 ? step.elasticity : 1);
      // Adds just the change since the last call, so that punches of one type can overlap.
      Write(step.type, Read(step.type) + offset - std::exchange(added_[slot].second, offset));
    });
  }
}

void PunchTweenAnimation::Settle() {
  for (const auto& [type, offset] : std::exchange(added_, {})) Write(type, Read(type) - offset);
}

void PunchTweenAnimation::OnDisabled() {
  StepAnimation::OnDisabled();
  Settle();
}

}  // namespace tumbrelin
