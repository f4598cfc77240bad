#pragma once

#include "core/figure/figure.h"
#include "core/figure/footsteps.h"
#include "minigames/kit/seat_player.h"

namespace tumbrelin {

class GrassMowerScript;
class GameObjectSens;

/// A seat on a ride-on mower, which always drives forward. A human drives while the stick is tilted off both axes and
/// turns towards it, and stops when it is let go; a bot drives to the nearest uncut tile that it sees, turning more
/// slowly, and
/// stopping to turn where it would otherwise circle round it. The blade cuts only while it drives. The engine's note
/// rises when it drives, and roars for a moment with every cut.
class VillagePlayer : public SeatPlayer {
 public:
  static constexpr float kHumanTurnRate = 3, kBotTurnRate = 1.85f;  // parts of the angle closed in a second
  /// Degrees off its heading beyond which a bot stops to turn towards its tile, and within which it drives on again.
  static constexpr float kBotDriveCone = 75, kBotAimCone = 40;
  inline static const std::string kDriveClip = "PlayerMoveChikkenAnimation";

  // The scene's.
  float speed = 0;  // units a second
  std::string PickUpSound;

  Ref<GrassMowerScript> Blade;  ///< Found among the children.
  Ref<GameObjectSens> CheckTargetPuck;
  Ref<Object> Puck;        ///< The tile a bot drives to.
  float LastRotation = 0;  // degrees, at the end of the last frame
  Ref<AudioSource> MowerSource;
  float StartPitch = 1, MovePitch = 1;
  bool IsPitch = false;  ///< The roar of a cut is dying down.
  float PitchTimer = 0;
  Footsteps Steps;
  Ref<Figure> Look;

  /// The roar of a cut.
  void AddSourcePitch();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnRoundOver(bool won) override;

  void HumanDrive();
  void BotDrive();
  void Stop();
  void Drive(Vec2 towards, float turnRate);
  void FadeRoar();
  void SetBlade(bool on);

  bool pivoting_ = false;  // a bot turning on the spot
  std::string ending_;
};

}  // namespace tumbrelin
