#pragma once

#include <vector>

#include "economy/customization/worn_effect.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

class FunPlayerController;

/// A seat's small vehicle on the fun race's course. A human pushes it along the stick, in screen axes, and it turns
/// to face that way; a bot follows the nodes of its path. Crossing the checkpoints and lines of a lap in order scores
/// a point at each line; leaving the dry course drops it into the water, whence its respawner brings it back.
class FunPlayer : public SeatPlayer {
 public:
  /// Above this speed no driving force is added; the drag then sets the top speed.
  static constexpr float kDriveCap = 3;  // units a second
  /// The nodes of a bot's path that lie at the second and the third line; the first lies at the finish.
  static constexpr int kFinish2Node = 27, kFinish3Node = 49;
  /// From the fall until the vehicle has shrunk and splashes.
  static constexpr float kSplashDelay = 0.15f;  // seconds

  // Set by the scene.
  float speed{};  ///< The driving force.
  float Grip{};   ///< The share of its sideways speed that it loses in a second.
  float StartScale{}, NewScale{};
  Ref<Object> Vehicle;  ///< What shows it, at `StartScale`; it shrinks to `NewScale` in a fall.
  Ref<Animator> Anim;   ///< Plays "CarFastAnim".
  Ref<PlayerParticlesEffect> Effect;
  Ref<FunPlayerController> Respawner;
  Builder WaterSplash;
  Ref<AudioSource> Source, HitSource;
  /// A bot's way round, and the node it drives to.
  std::vector<Vec2> nodes;
  int curnode = 0;

  /// Checkpoints entered in this lap, and the last of them; 0 after a score.
  bool IsTrack1 = false, IsTrack2 = false, IsTrack3 = false;
  int TrackCount = 0;
  /// It is shrinking after a fall.
  bool IsTransform = false;

  float MoveSpeed() const { return move_speed_; }
  /// Back on the course after a fall; a bot drives on to `node`.
  void Respawned(int node);

 private:
  void OnEnabled() override;
  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnTriggerExit(const Contact& contact) override;

  void BotDrive();
  void HoldTheRoad();
  void EngineSound();
  void Score(Object& line, int node);
  void Fall();
  void CreateWaterSplash();

  Ref<Body> rb_;
  float move_speed_ = 0;
  float last_rotation_ = 0;
  bool anim_play_ = false;
  // The engine's voice.
  float cur_pitch_ = 1, stopped_for_ = 0;
};

}  // namespace tumbrelin
