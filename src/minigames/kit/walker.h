#pragma once

#include "core/minigame/bots/game_object_sens.h"
#include "core/minigame/bots/steering_basics.h"
#include "minigames/kit/seat_figure.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

/// A player on foot. In each step in which it is free, a human walks by the stick and a bot does what `Think` says;
/// clips, footsteps, dust, stuns and the final cheer or sulk follow by themselves. `AddWalker` builds one.
///
///     class Farmer : public Walker {
///      public:
///       Farmer() { ActsOnRelease = true; }
///
///      private:
///       void Think() override {
///         if (const Object* egg = Target()) return WalkTo(egg->Position(), 0.8f * MoveSpeed);
///         Roam();
///       }
///       void OnRelease() override { ThrowEgg(); }  // a human's throw, where the stick last pointed
///     };
class Walker : public SeatPlayer {
 public:
  float MoveSpeed = 3.5f;  // units a second
  float TurnRate = 10;     ///< The part of the angle to its way that is closed in a second.
  std::string IdleClip = FigureClips::kIdle, RunClip = FigureClips::kRun, DizzyClip = FigureClips::kDizzy;
  Footsteps Steps;
  Color DustColor = kWhite.WithAlpha(0.7f);

  // What a bot's `Target` can be. With no layers it has no sensor.
  LayerMask SightLayers = 0;
  float SightRadius = 20;

  Ref<Figure> Look;
  Ref<Object> StunStars;

  /// Makes it stand dizzy for a while. False, and nothing happens, if it already does or play is not running.
  bool Stun(float seconds);
  bool IsStunned() const { return stun_.IsPending(); }
  /// Play is running, and it is neither stunned nor busy.
  bool IsFree() const { return IsMove && !IsStunned() && !IsBusy(); }

 protected:
  /// Walk, then let go of the stick to act. In a game that sets this, a human who has walked freely by the stick (which
  /// calls `Arm` in each such frame) and then lets go of it turns to where the stick last pointed and calls
  /// `OnRelease`, if `Disarm` says that it was armed and it is still free. The bots act from `Think`.
  bool ActsOnRelease = false;
  /// A swing, a shot or a throw.
  virtual void OnRelease() {}
  // By themselves these arm it from walking until the next letting go. A game whose rules name the flag, or keep it
  // longer, overrides both.
  virtual void Arm() { armed_ = true; }
  virtual bool Disarm() { return std::exchange(armed_, false); }

  /// A free bot's step. It stands unless this calls one of the three moves below.
  virtual void Think() { Roam(); }
  /// While this is true it does not walk, and its figure's clip is left to the game: for a swing or a throw.
  virtual bool IsBusy() const { return false; }
  /// Whether `Think` leads it in place of the stick: a bot, or a human whom the game takes along for a while.
  virtual bool IsLed() const { return IsAIPlayer; }

  /// Walks for this step as if the stick had this tilt.
  void Walk(Vec2 tilt);
  /// Walks straight towards a place for this step, stopping on it.
  void WalkTo(Vec2 place, float speed);
  /// Lets a bot wander for this step, clear of walls.
  void Roam() { gait_ = Gait::Roaming; }
  /// Counts this step as walking, for a player that something else moves, such as a `PathAgent`.
  void Pace() { gait_ = Gait::Walking; }
  /// The nearest thing that a bot sees, or null.
  Object* Target() const;
  /// Which way to run from the threats within `sight` on a fenced `field`: away from each, the more the nearer, and
  /// back off the fence within `fenceMargin` as a threat would push, so that it runs along the fence rather than into a
  /// corner. Not normalised; exactly 0 while no threat is in sight.
  Vec2 AwayFrom(std::span<const Vec2> threats, float sight, const Bounds& field, float fenceMargin) const;

  // A game that overrides one of these calls it too.
  void OnCreated() override;
  void OnStep() override;
  void OnFrame() override;
  void OnRoundOver(bool won) override { ending_ = won ? FigureClips::kCheer : FigureClips::kSulk; }

 private:
  enum class Gait { Standing, Walking, Roaming };

  void Stride(Vec2 way);
  void ShowGait();

  Ref<GameObjectSens> sensor_;
  Ref<SteeringBasics> steering_;
  Gait gait_ = Gait::Standing;
  Vec2 last_tilt_{1, 0};
  bool armed_ = false;
  Timer stun_;
  std::string ending_;
};

/// Gives a walker's object a round body and the seat's figure.
void EquipWalker(Walker& walker, Seat seat, float radius);

/// Makes a seat's object a walker of the game's own kind, for `RoundKit::AddPlayers`.
template <std::derived_from<Walker> T>
T& AddWalker(Object& object, Seat seat, float radius = 0.33f) {
  T& walker = object.Add<T>();
  EquipWalker(walker, seat, radius);
  return walker;
}

}  // namespace tumbrelin
