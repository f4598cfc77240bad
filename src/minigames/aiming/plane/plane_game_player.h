#pragma once

#include "core/figure/figure.h"
#include "core/minigame/bots/steering_basics.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

/// How a bot flies: it picks a big plane of another team, chases a point a little ahead of it, and faces where it
/// goes, firing all the while.
struct PlaneBotFlight {
  float Speed{};         // units a second
  float Acceleration{};  // units a second, a second
  float TurnRate{};      ///< The part of the angle to its way that is closed in a second.
  float LeadTime{};      ///< Seconds ahead of its quarry that it aims for.
  float RethinkEvery{};  // seconds
  float Crowded{};       ///< Units that a plane which another seat chases is reckoned the farther, so that bots spread.
  float GonePast{};      ///< Units that a plane behind it is reckoned the farther.
  float LetGo{};         ///< Units from the far edge of `Sky` within which a plane is about to leave, and let go.
  Bounds Sky;            ///< Where it keeps its goal, clear of the walls.
};

/// A seat's little plane. A human's flies where the stick points, turning its nose that way, and fires along its nose
/// while the stick is held at a slant; a bot chases big planes of other teams and never stops firing. The pilot
/// sits upright in the cockpit, and the plane rolls over when it heads left, so that the pilot stays on top. When the
/// round is over every plane, human or bot, eases into a lazy circle under the end panel and fires no more.
class PlaneGamePlayer : public SeatPlayer {
 public:
  // Set by the scene.
  float MoveSpeed{};  ///< A human's, at full tilt, in units a second.
  float TurnRate{};   ///< A human's: the part of the angle to the stick that is closed in a second.
  std::string BooletTag;
  Ref<Object> BooletTransform1;  ///< The muzzle: bullets leave it along its heading.
  Ref<Object> MuzzleFlash;       ///< Lit for an instant at each shot.
  float ReloadTime{};            ///< Seconds between two shots.
  std::vector<std::string> ShootSounds;
  Ref<AudioSource> Source;  ///< The engine.
  Ref<Object> Look;         ///< The picture of the plane, which rolls over.
  Ref<Figure> Pilot;
  PlaneBotFlight Flight;

  float Shoottimer = 0;     ///< Seconds since the last shot.
  float VelocitySpeed = 0;  // units a second

  /// The big plane that it chases, if it is a bot.
  const Object* Quarry() const { return quarry_.Get(); }

  /// The engine's pitch in the next frame, from this one's and the plane's speed in units a second.
  static float EnginePitch(float pitch, float speed, bool throttle);

 private:
  void OnCreated() override;
  void OnStep() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnRoundOver(bool won) override;

  void BotStep();
  void PickQuarry();
  void StartGlide();
  void GlideStep();
  void Fire();
  bool Throttle(Vec2 stick) const { return IsMove && stick.x != 0 && stick.y != 0; }

  Ref<Body> rb;
  Ref<SteeringBasics> steeringBasics;
  Ref<Object> quarry_;
  float rethink_ = 0;  // seconds
  bool rolled_ = false;
  bool gliding_ = false;
  Vec2 glide_centre_{0};
  float glide_turn_ = 1;   ///< 1 to circle to the left, -1 to the right.
  float glide_speed_ = 0;  // units a second
};

}  // namespace tumbrelin
