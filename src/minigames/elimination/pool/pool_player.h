#pragma once

#include "core/figure/figure.h"
#include "core/minigame/bots/game_object_sens.h"
#include "core/minigame/bots/steering_basics.h"
#include "minigames/kit/seat_player.h"
#include "minigames/kit/seat_row.h"

namespace tumbrelin {

class PoolGameWhiteCircle;
class PoolTrapScript;

/// A float with a little motor. A human pushes it with the stick and it drifts on; a bot wanders until its sensor finds
/// another float, then turns and rams it nose first, and shies from spikes that are up. A bot that its push gets
/// nowhere, pressed against a float that a wall holds or caught on a wall, backs off a little to come again from
/// another side. Five hearts: each touch of the spikes costs one, and the fifth puts the seat out.
class PoolPlayer : public SeatPlayer {
 public:
  static constexpr int kHearts = 5;
  static constexpr float kGrace = 0.2f;  ///< Seconds after a hit in which spikes cost nothing.

  // Set by the scene.
  float speed{};          ///< Push for a full stick, and a bot's ramming push.
  float TurnRate{};       ///< The part of the angle to its way that is closed in a second.
  float Wariness{};       ///< A bot's push away from spikes that are up, at their edge.
  float WaryDistance{};   // units from a trap's middle
  float BumpImpulse{};    ///< Away from another float that it meets, so that two never stay pressed together.
  float StuckSpeed{};     ///< Units a second under which a bot that pushes counts as getting nowhere.
  float StuckFor{};       ///< Seconds of getting nowhere before it backs off.
  float BackOffFor{};     // seconds
  float BackOffSpread{};  ///< Most degrees off straight back, either way, that it backs off along.
  Vec2 Middle{0};         ///< Of the water, where a bot caught on a wall heads.
  std::vector<Ref<Object>> MyHearts;
  SeatRow HeartRow;  ///< The row that `MyHearts` are in, dimmed once the float is out.
  Ref<PoolGameWhiteCircle> WhiteCircle;
  Ref<AudioSource> MySource;
  Ref<Figure> Look;

  float MoveSpeed = 0;  ///< The float's speed after the last step.
  int liveCount = kHearts - 1;
  bool IsDamage = false;

  /// A bump.
  void PlaySound();
  /// Makes spikes cost nothing for a moment.
  void SetHealth();
  int Hearts() const { return out_ ? 0 : liveCount + 1; }

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;
  void OnRoundOver(bool won) override;

  void BotStep();
  void Wander(bool on);
  /// Counts the time that the push gets it nowhere, and once that is too long backs it off about along `away`.
  void WatchForStuck(Vec2 away);
  Vec2 AwayFromSpikes() const;
  void Hurt(const Contact& contact);
  void EngineSound();

  Ref<Body> body_;
  std::vector<Ref<PoolTrapScript>> traps_;  ///< A bot's, which it watches.
  Ref<GameObjectSens> sensor_;
  Ref<SteeringBasics> steering_;
  Timer grace_;
  bool out_ = false;

  // The motor's pitch.
  static constexpr float minPitch = 0.7f, maxPitch = 3, SpeedTimer = 3.5f;
  float CurPitch = minPitch;
  float time = 0;

  // A bot's reaction at the start, in seconds.
  float StartTimer = 0;
  float RandomValue = 0;

  float stuck_ = 0;    // seconds
  float backing_ = 0;  ///< Seconds left of backing off.
  Vec2 back_way_{0};
};

}  // namespace tumbrelin
