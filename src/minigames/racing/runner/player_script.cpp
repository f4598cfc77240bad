/*
 * Runs a figure forward each frame and turns its gravity over, on the button for a player and by
 * its own sensing for a bot. In each step a bot first casts the rays of `Sensors`, then simulates
 * both ways in `Foresee`; both flip through `AiPlayerJump`, and `IsJump` holds back further flips
 * by the rays for a while. Deadly things and the finish line end the run in `Leave`, which sets
 * `out_`, and movement, input and contacts check that flag first.
 */
#include "minigames/racing/runner/player_script.h"

#include "core/figure/figure_clips.h"
#include "minigames/kit/effects.h"
#include "minigames/racing/runner/run_game_controller.h"
#include "minigames/racing/runner/runner_tags.h"

namespace tumbrelin {
namespace {

using namespace RunnerTags;

constexpr float kUp = 0.37f;  ///< Units above and below the middle at which the low and high looks start.
// How far in front of the middle the up, down and slanted looks start.
constexpr float kAhead = 0.4f;

bool IsSurface(const Object& object) {
  return object.HasTag(kGround) || object.HasTag(kGround2) || object.HasTag(kGround3);
}

}  // namespace

void PlayerScript::OnCreated() {
  rb = Self().Require<Body>();
  rb->SetGravityScale(kGravity);
  MyGravety = kGravity;
}

void PlayerScript::PlayerButton() {
  // A boost runs with gravity at zero, and a flip would switch it on again in the middle.
  if (IsAIPlayer || IsSpeedUp || out_) return;
  Flip(kGravity);
}

void PlayerScript::AiPlayerJump() {
  if (!IsAIPlayer || out_) return;
  // Comes before the boost check: `BotFlip` sets `IsJump` even when no flip follows, and this
  // timer is what clears it.
  JumpOffAfter(kBlockTime);
  if (IsSpeedUp) return;
  Flip(kBotGravity);
}

// `gravity` is a size only; `NumCount` decides the sign. A bot's first flip sets -2 and its next
// one 2.
void PlayerScript::Flip(float gravity) {
  // Turned over: its feet go to the side it falls to.
  MySR->Self().SetScale({MySR->Self().Scale().x, -MySR->Self().Scale().y});
  if (NumCount == 0) {
    NumCount = 1;
    MyGravety = -gravity;
    PlaySound("runner/flip_up", 0.5f);
  } else {
    NumCount = 0;
    MyGravety = gravity;
    PlaySound("runner/flip_down", 0.5f);
  }
  rb->SetGravityScale(MyGravety);
}

void PlayerScript::JumpOffAfter(float seconds) {
  // A short block still running would otherwise end a longer one early, after 0.15 s instead of
  // 0.5.
  jump_off_.Cancel();
  jump_off_ = CallAfter(seconds, [this] { IsJump = false; });
}

void PlayerScript::OnFrame() {
  if (!IsMove || out_) return;
  // A boost makes 3.2 * 4.5 = 14.4 units a second, about 5 units in its 0.35 s.
  const float speed = IsSpeedUp ? kBoost * Movespeed : Movespeed;
  Self().Move(Self().Right() * speed * Time::Delta());
  if (!IsSpeedUp) return;
  timer += Time::Delta();
  if (timer < kTrailEvery) return;
  timer = 0;
  Trail(Scene::Current().Add("Trail", MySR->Self().Position()).SetScale(MySR->Self().Scale()));
}

void PlayerScript::OnStep() {
  if (!IsAIPlayer || !IsMove || out_) return;
  Sensors();
  // Comes last and does not look at `IsJump`, so a block set by the rays cannot keep the bot from
  // escaping something deadly.
  Foresee();
}

void PlayerScript::BotFlip() {
  // In a boost the comparison is skipped, because `AiPlayerJump` will not flip then and only the
  // block takes effect.
  if (!IsSpeedUp && !FlipIsNoWorse()) return;
  AiPlayerJump();
  IsJump = true;
}

float PlayerScript::SecondsToLive(float scale) const {
  const auto deadly = [](const Object& object) { return object.HasTag(kFinish) || object.HasTag(kTrack1); };
  // A little inside its outline, so that the surface it runs on does not count as met.
  const float inside = Radius * 0.85f;
  const Vec2 from = Self().Position();
  const float riseFrom = rb->Velocity().y;

  // What the whole look could meet is found once, in a box about every place that it could reach, and each place is
  // then tried against that alone: the look tries a hundred places in every step.
  constexpr float kRoom = 1;  // units about the box, so that nothing at its edge is missed
  int steps = 0;
  // Counted with the same loop as the walk below, so that rounding cannot make the box a step too
  // short.
  for (float seconds = ForesightStep; seconds <= Foresight; seconds += ForesightStep) ++steps;
  const float n = static_cast<float>(steps), fallStep = std::abs(Fall * scale) * ForesightStep;
  // Speed grows by one `fallStep` in each step, so n steps add n(n + 1)/2 of them: for three, 1 +
  // 2 + 3 = 6. Sizes without sign let the box cover a fall to either side.
  const Vec2 reach{Movespeed * ForesightStep * n,
                   (std::abs(riseFrom) * n + fallStep * n * (n + 1) / 2) * ForesightStep};
  const Bounds box{from - Vec2(0, reach.y) - Vec2(Radius + kRoom), from + reach + Vec2(Radius + kRoom)};
  const QueryFilter solid{.layers = kAllLayers & ~MaskOf(kTank, kUnseen), .triggers = true, .ignore = rb.Get()};
  std::vector<const Collider*> surfaces, deadlies;
  for (const Collider* collider : Physics::OverlapBox(box.Centre(), box.Size(), 0, solid)) {
    if (IsSurface(collider->Self())) surfaces.push_back(collider);
    if (deadly(collider->Self())) deadlies.push_back(collider);
  }
  const auto meets = [](Vec2 at, float radius, const std::vector<const Collider*>& those) {
    return std::ranges::any_of(those,
                               [&](const Collider* collider) { return Physics::Reaches(*collider, at, radius); });
  };

  Vec2 at = from;
  float rise = riseFrom;
  for (float seconds = ForesightStep; seconds <= Foresight; seconds += ForesightStep) {
    at.x += Movespeed * ForesightStep;
    // Forward is tried before the fall: a surface met here is a wall, while one met by falling,
    // below, is a floor or ceiling that only stops the fall.
    if (meets(at, inside, surfaces)) return seconds;
    rise -= Fall * scale * ForesightStep;
    const Vec2 next{at.x, at.y + rise * ForesightStep};
    if (meets(next, inside, surfaces)) {
      rise = 0;
    } else {
      at = next;
    }
    // Tested with the full radius, unlike the surfaces, so that danger is noticed at the figure's
    // outline.
    if (meets(at, Radius, deadlies)) return seconds;
  }
  return Foresight;
}

float PlayerScript::TurnedOver() const { return NumCount == 0 ? -kBotGravity : kBotGravity; }

// A tie passes, so the rays may flip when both ways are clear. `Foresee` wants a strictly longer
// life, or equal dangers would make it flip in every step.
bool PlayerScript::FlipIsNoWorse() const { return SecondsToLive(TurnedOver()) >= SecondsToLive(MyGravety); }

void PlayerScript::Foresee() {
  if (IsSpeedUp) return;
  const float runningOn = SecondsToLive(MyGravety);
  // Nothing was met in the time foreseen, so the second simulation is spared.
  if (runningOn >= Foresight) return;
  if (SecondsToLive(TurnedOver()) <= runningOn) return;
  AiPlayerJump();
  IsJump = true;
}

void PlayerScript::Sensors() {
  const Vec2 P = Self().Position(), R = Self().Right(), U = Self().Up();
  const QueryFilter ahead{.layers = kAllLayers & ~MaskOf(kTank, kUnseen), .triggers = true, .ignore = rb.Get()};
  const QueryFilter around{.layers = kAllLayers & ~MaskOf(kUnseen), .triggers = true, .ignore = rb.Get()};
  const auto cast = [](Vec2 from, Vec2 way, float length, const QueryFilter& filter) {
    return Physics::Raycast(from, way, length, filter);
  };

  if (const auto hit = cast(P, R, Physics::kFar, ahead)) {
    // The limit is drawn anew in every step, so bots react at varying distances: under 0.3 units
    // the distance test always passes, beyond 4 it fails, and `kTrack1` gets a further try at up
    // to 4.3.
    if (hit->distance <= Random().Float(0.3f, 4) && !IsJump && !hit->object->HasTag(kHazard)) {
      BotFlip();
    } else if (hit->distance <= Random().Float(3.5f, 4.3f) && !IsJump && hit->object->HasTag(kTrack1)) {
      BotFlip();
    }
  }
  if (const auto hit = cast(P - kUp * U, R, Physics::kFar, ahead)) {
    if (hit->distance <= Random().Float(0.2f, 0.5f) && !IsJump) BotFlip();
    // Counts at any distance. If the flip above has just happened, `IsJump` is set and its longer
    // block stands.
    if (hit->object->HasTag(kGround2) && !IsJump) {
      IsJump = true;
      JumpOffAfter(kShortBlock);
    }
  }
  if (const auto hit = cast(P + kUp * U, R, Physics::kFar, ahead)) {
    if (hit->distance <= Random().Float(0.2f, 0.5f) && !IsJump) BotFlip();
  }
  const Vec2 Q = P + kUp * U + kAhead * R;
  if (const auto hit = cast(Q, -U, Physics::kFar, around)) {
    // While `IsJump` is set, a look that meets nothing leaves the last answer as it was.
    IsGound = !hit->object->HasTag(kGround3);
  } else if (!IsJump) {
    IsGound = false;
    if (!IsGound2) BotFlip();
  }
  if (const auto hit = cast(Q, U, Physics::kFar, around)) {
    IsGound2 = !hit->object->HasTag(kGround3);
  } else if (!IsJump) {
    IsGound2 = false;
    if (!IsGound) BotFlip();
  }
  for (const auto& [start, turn, length] :
       {std::tuple{Q + 0.2f * U, 30.f, Physics::kFar}, std::tuple{Q - 0.2f * U, -30.f, SensorLenght}}) {
    const auto hit = cast(start, Rotated(R, turn), length, ahead);
    // Something deadly lies on the slant that a flip could take, so the rays' flips are held back,
    // and each step that still sees it renews the block.
    if (hit && hit->object->HasTag(kFinish)) {
      IsJump = true;
      JumpOffAfter(kBlockTime);
    }
  }
}

void PlayerScript::OnTriggerEnter(const Contact& contact) {
  if (out_) return;
  Object& other = *contact.other;
  if (other.HasTag(kSpeedUp)) {
    // `MyGravety` is left alone, so that `SpeedDown` can restore it.
    rb->SetGravityScale(0);
    IsSpeedUp = 1;
    PlaySound("runner/boost", 0.6f);
    CallAfter(kBoostTime, &PlayerScript::SpeedDown);
  } else if (other.HasTag(kFinishLine)) {
    Leave(true, nullptr);
  } else if (other.HasTag(kFinish)) {
    Leave(false, &other);
  }
}

void PlayerScript::SpeedDown() {
  IsSpeedUp = 0;
  // Drops any rise or fall left from before the boost. The run itself goes on, as `OnFrame` moves
  // the object without using velocity.
  rb->SetVelocity(Vec2(0));
  rb->SetGravityScale(MyGravety);
}

void PlayerScript::OnContactEnter(const Contact& contact) {
  if (out_) return;
  Object& other = contact.otherCollider->Self();
  if (IsSurface(other)) {
    // `kTrack1` kills only here, on a solid contact; `kFinish` also kills as a trigger.
    DustEffect(Scene::Current().Add("Dust", contact.point));
  } else if (other.HasTag(kFinish) || other.HasTag(kTrack1)) {
    Leave(false, &other);
  }
}

void PlayerScript::Leave(bool finished, Object* killer) {
  // Set first, so that a second contact in the same step cannot report this runner again.
  out_ = true;
  if (finished) {
    FinishEffect(Scene::Current().Add("Finished", Self().Position()));
    Controller->AddNameWinner(Owner);
  } else {
    Object& death = Scene::Current().Add("Death", Self().Position());
    DeathEffect(death);
    // Tied to what killed it, so the effect travels along if that moves.
    if (killer) death.SetParent(killer);
    Controller->AddNameLuser(Owner);
  }
  // Gone from the course: its object stays for the round's bookkeeping, hidden and still.
  rb->Halt();
  rb->SetGravityScale(0);
  Self().SetActive(false);
}

void PlayerScript::OnRoundOver(bool won) {
  if (!out_) MySR->Anim().Play(won ? FigureClips::kCheer : FigureClips::kIdle);
}

}  // namespace tumbrelin
