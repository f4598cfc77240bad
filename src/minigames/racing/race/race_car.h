#pragma once

#include <optional>
#include <vector>

#include "economy/customization/car_models.h"
#include "engine/nav/nav_grid.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

/// A seat's car: a human steers it with the stick, a bot follows the nodes laid along the circuit and swerves round
/// other cars. In the race it counts its own laps through the checkpoints and reports them to the controller; in the
/// arena it only drives.
class RaceCar : public SeatPlayer {
 public:
  static constexpr int kLaps = 3;
  /// Above this speed no driving force is added; the drag then sets the top speed.
  static constexpr float kDriveCap = 3;  // units a second

  bool IsArenaGame = false;
  float speed{};              ///< The driving force, set by the rig.
  float Grip = 6;             ///< The share of its sideways speed that a car loses in a second, as tyres hold the road.
  float SensorLenght = 0.5f;  // units
  Vec2 frontSensorPos{0.4f, 0};
  float minPitch = 0.7f, maxPitch = 3;

  /// A bot's way round the circuit, and the node it drives to.
  std::vector<Vec2> nodes;
  int curnode = 0;
  /// In the arena, the places a bot roams between, and the one it is heading for.
  std::vector<Vec2> WayPoints;
  std::optional<Vec2> Target;
  /// In the arena, the grid whose ways a bot drives along; empty: the scene's.
  Ref<NavGrid> Grid;
  /// What an arena bot keeps clear of while it is about, within `WarySight`, and how much room it leaves other cars.
  std::vector<Ref<Object>> Threats;
  float WarySight{};  // units
  float CarRoom{};    // units

  Ref<CarLook> Look;
  Ref<Animator> Anim;  ///< Plays "RaceCarAnimation" while the car drives.
  /// Tyre marks at the rear wheels, laid while the car slides, and the flame of a boost.
  std::vector<Ref<Particles>> Skids;
  Ref<Particles> Flame;
  std::vector<Ref<Object>> WhiteBody;
  Ref<AudioSource> Source;      ///< The engine.
  Ref<AudioSource> SkidSource;  ///< Contacts and laps.

  int Laps() const { return laps_; }
  int TrackCont() const { return track_cont_; }
  /// The furthest it has got, in checkpoints passed in order with a lap counting four: what a round ended early is
  /// placed by. It never falls back, so that a car that rolls to and fro over a checkpoint does not seem to go on.
  int Progress() const { return progress_; }
  float MoveSpeed() const { return move_speed_; }
  bool IsBonus() const { return is_bonus_; }
  /// It has done its laps and stopped.
  bool IsFinished() const { return finished_; }
  /// What it drives toward, for a bot.
  Vec2 Node() const { return nodes.empty() ? Self().Position() : nodes[curnode]; }
  /// Moves a bot on to its next node.
  void NextNode() { curnode = nodes.empty() ? 0 : (curnode + 1) % static_cast<int>(nodes.size()); }
  /// Has a bot that has been moved drive on from there: to the node after the one nearest to it.
  void DriveOnFrom(Vec2 place);
  /// Flashes white three times.
  void PlayWhiteAnim();

  void OnRoundOver(bool won) override;

 private:
  void OnStart() override;
  void OnStep() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;

  bool MayDrive() const { return IsMove && !finished_; }
  void HumanDrive();
  void Roam();
  std::optional<Vec2> NearestThreat() const;
  Vec2 SafestWayPoint(Vec2 threat) const;
  /// Where threats and other cars turn a bot aside from its way.
  Vec2 KeepClear(Vec2 way) const;
  void Unstick();
  void Animate(bool driving);
  void ShowTyres();
  void Sensors();
  void Applysteer();
  void Drive();
  void CheckWaypointDistance();
  void HoldTheRoad();
  void EngineSound();
  void Recover();
  void CrossFinish();
  void CountLap();
  void SetWhite(bool shown);

  Ref<Body> rb_;
  float move_speed_ = 0;
  float last_rotation_ = 0;
  bool avoiding_ = false;
  float swerve_ = 0;  // degrees
  int track_cont_ = 0;
  int last_track_ = 0;  // the checkpoint entered last, 1 to 3, or 0
  int laps_ = 0;
  int progress_ = 0;
  bool finished_ = false;
  bool is_bonus_ = false;
  float bonus_timer_ = 0;
  bool is_restart_timer_ = false;
  float restart_timer_ = 0;
  float lost_timer_ = 0;
  // An arena bot's way to its target, and its timers.
  std::vector<Vec2> way_;
  float replan_in_ = 0, rethink_in_ = 0, stuck_for_ = 0, backing_for_ = 0;  // seconds
  // The engine's voice.
  float cur_pitch_ = 1, time_ = 0, speed_timer_ = 3.5f;
  int speed_count_ = 0;
};

}  // namespace tumbrelin
