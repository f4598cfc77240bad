/*
 * Changes values over time. Start puts each state into one shared list, RunTweens advances those
 * that are not members of a sequence, and Seek turns elapsed time into a run and a moment within
 * it for Show or Retrace. A sequence seeks its members itself, so their own clocks do not count.
 * The list and the sequences own the states, while a Tween holds a weak pointer, so calls on a
 * handle whose state is gone do nothing.
 */
#include "engine/anim/tween.h"

#include "engine/anim/tween_runner.h"
#include "engine/base/services.h"
#include "engine/objects/object.h"
#include "engine/time/time.h"

namespace tumbrelin {

struct Tween::State {
  /// Shows a progress from 0 to 1.
  using Apply = std::function<void(float)>;
  struct Member {
    std::shared_ptr<State> tween;
    float start;
  };

  Lifetime owner;
  const Object* target = nullptr;
  /// Reads the start value.
  std::function<Apply()> begin;
  Apply apply;
  std::function<void()> done;
  std::vector<Member> members;
  Ease ease = Ease::OutQuad;
  float length = 0;
  float delay = 0;
  float elapsed = 0;
  float lastAppended = 0;
  int loops = 1;
  int run = 0;
  bool yoyo = false;
  bool unscaled = false;
  bool isMember = false;
  bool isPunch = false;
  bool over = false;

  bool IsOn() const { return !over && owner.IsAlive(); }
  bool GoesBack() const { return yoyo && run % 2 == 1; }
  float Total() const { return delay + length * std::max(loops, 1); }

  /// Brings it to `time` seconds after it was started.
  void Seek(float time) {
    constexpr float kTolerance = 1e-4f;
    // Frame times may add up to just under the end: with a length of 0.3 and no delay, 0.29995
    // already finishes.
    time += kTolerance - delay;
    if (!IsOn() || time < 0) return;
    // A negative loop count never ends, but a length of 0 always does, which also keeps the
    // division below from dividing by zero.
    const bool ends = length <= 0 || (loops >= 0 && time >= length * loops);
    // With a length of 2 and 3 loops, 4.5 s is run 2 (counted from 0), 0.5 s into it.
    const int dueRun = ends ? std::max(loops - 1, 0) : static_cast<int>(time / length);
    // Completes the old run first, so that members a long frame jumped over still reach their end,
    // then makes them ready for the next. `run` changes only afterwards because GoesBack reads it.
    if (dueRun > run && !members.empty()) {
      GoesBack() ? Retrace(0) : Show(length);
      Rewind();
    }
    run = dueRun;
    const float within = ends ? length : time - run * length;
    GoesBack() ? Retrace(length - within) : Show(within);
    // Showing can call back and kill this tween, and then `done` must not be called.
    if (!ends || over) return;
    // Set before the call, so that IsPlaying is already false inside `done`.
    over = true;
    if (done) done();
  }

  void Show(float time) {
    // The start value is read at the first showing, after the delay, and kept, so each loop starts
    // from the same value.
    if (begin && !apply) apply = begin();
    if (apply) apply(tumbrelin::Eased(ease, length > 0 ? time / length : 1));
    // Indexing stays valid if a member's callback appends to this sequence, and the check of
    // `over` stops the loop if one kills it.
    for (std::size_t i = 0; i < members.size() && !over; ++i) members[i].tween->Seek(time - members[i].start);
  }

  /// Shows a moment on the way back: members are undone from the last, and call nothing.
  void Retrace(float time) {
    if (members.empty()) return Show(time);
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
      State& tween = *member->tween;
      const float within = time - member->start - tween.delay;
      // For a member that starts at 1 s and lasts 1 s, moment 1.5 shows it at 0.5, and moment 0.4
      // puts it back to its start. From 2 s on it is left at its end.
      if (tween.owner.IsAlive() && within < tween.length) tween.Retrace(std::max(within, 0.f));
    }
  }

  void Rewind() {
    for (const Member& member : members) {
      member.tween->over = false;
      member.tween->run = 0;
      member.tween->Rewind();
    }
  }
};

namespace {

using State = Tween::State;

struct Running {
  std::vector<std::shared_ptr<State>> tweens;
};

std::vector<std::shared_ptr<State>>& AllTweens() { return Services::Get<Running>().tweens; }

std::shared_ptr<State> Start(Lifetime owner, float seconds, std::function<State::Apply()> begin) {
  auto state = std::make_shared<State>();
  state->owner = owner;
  state->length = seconds;
  state->begin = std::move(begin);
  AllTweens().push_back(state);
  return state;
}

template <class T>
std::shared_ptr<State> StartProperty(Object& object, T (Object::*get)() const, Object& (Object::*set)(T), T to,
                                     float seconds) {
  auto state = Start(object, seconds, [&object, get, set, to] {
    // `from` is read when the outer function runs, not when the tween is made. At 1 the goal
    // itself is set, free of rounding.
    return [&object, set, from = (object.*get)(), to](float t) { (object.*set)(t == 1 ? to : from + (to - from) * t); };
  });
  state->target = &object;
  return state;
}

}  // namespace

void RunTweens() {
  auto& tweens = AllTweens();
  // Those that a callback starts here take their first turn in the next frame.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    // A callback that starts a tween may move the list's pointers, but not the state this refers
    // to.
    State& tween = *tweens[i];
    const float delta = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
    if (!tween.isMember && delta > 0) tween.Seek(tween.elapsed += delta);
  }
  // An ended member leaves this list but lives on in its sequence, which can rewind it for another
  // loop. A member that has not ended is dropped once nothing but this list owns it.
  std::erase_if(tweens,
                [](const auto& tween) { return !tween->IsOn() || (tween->isMember && tween.use_count() == 1); });
}

Tween Tween::Value(Lifetime owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Tween(Start(owner, seconds, [=] { return [=](float t) { set(t == 1 ? to : from + (to - from) * t); }; }));
}

Tween Tween::Move(Object& object, Vec2 to, float seconds) {
  return Tween(StartProperty(object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds));
}

Tween Tween::Rotate(Object& object, float to, float seconds) {
  return Tween(StartProperty(object, &Object::LocalRotation, &Object::SetLocalRotation, to, seconds));
}

Tween Tween::Scale(Object& object, Vec2 to, float seconds) {
  return Tween(StartProperty<Vec2>(object, &Object::Scale, &Object::SetScale, to, seconds));
}

Tween Tween::Fade(Object& object, float to, float seconds) {
  return Tween(StartProperty(object, &Object::Opacity, &Object::SetOpacity, to, seconds));
}

Tween Tween::Punch(Object& object, Vec2 amount, float seconds) {
  for (const auto& earlier : AllTweens()) {
    if (!earlier->IsOn() || !earlier->isPunch || earlier->isMember || earlier->target != &object) continue;
    // Progress 1 restores the scale the earlier punch began with. Otherwise the new one would take
    // a scale in mid-wobble for its rest.
    if (earlier->apply) earlier->apply(1);
    earlier->over = true;
  }
  constexpr float kSwings = 3;
  auto state = Start(object, seconds, [&object, amount] {
    return [&object, amount, rest = object.Scale()](float t) {
      // At t = 1/6 the sine peaks, and (5/6)² * 1.4 is about 0.97, so the first swing nearly
      // reaches the full amount. At 1 the fade is 0 and the scale is back at rest.
      object.SetScale(rest * (1.f + amount * std::sin(t * kSwings * kPi) * (1 - t) * (1 - t) * 1.4f));
    };
  });
  state->target = &object;
  state->isPunch = true;
  state->ease = Ease::Linear;
  return Tween(state);
}

Tween Tween::Delayed(Lifetime owner, float seconds) { return Tween(Start(owner, seconds, {})); }
Tween Tween::Sequence(Lifetime owner) { return Delayed(owner, 0); }

Tween& Tween::Eased(Ease ease) {
  if (const auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween& Tween::Delay(float seconds) {
  if (const auto state = state_.lock()) state->delay = seconds;
  return *this;
}

Tween& Tween::Unscaled() {
  if (const auto state = state_.lock()) state->unscaled = true;
  return *this;
}

Tween& Tween::Loop(int times, bool yoyo) {
  if (const auto state = state_.lock()) {
    state->loops = times;
    state->yoyo = yoyo;
  }
  return *this;
}

Tween& Tween::Then(std::function<void()> done) {
  if (const auto state = state_.lock()) state->done = std::move(done);
  return *this;
}

Tween& Tween::Append(const Tween& member) {
  // Appending 1 s and 2 s, then joining 3 s, starts the members at 0, 1 and 1 and gives a length
  // of 4.
  if (const auto state = state_.lock()) state->lastAppended = state->length;
  return Join(member);
}

Tween& Tween::Join(const Tween& member) {
  const auto state = state_.lock();
  const auto joining = member.state_.lock();
  if (!state || !joining) return *this;
  joining->isMember = true;
  state->members.push_back({joining, state->lastAppended});
  // The member's total is taken now, so a delay or loop count set on it later does not lengthen
  // the sequence. An endless member counts as one run.
  state->length = std::max(state->length, state->lastAppended + joining->Total());
  return *this;
}

bool Tween::IsPlaying() const {
  const auto state = state_.lock();
  return state && state->IsOn();
}

void Tween::Kill() {
  if (const auto state = state_.lock()) state->over = true;
}

void Tween::KillAll(const Object& object) {
  for (const auto& tween : AllTweens()) {
    // Only property tweens and punches have a target, so Value, Delayed and Sequence tweens are
    // not stopped here.
    if (tween->target == &object) tween->over = true;
  }
}

}  // namespace tumbrelin
