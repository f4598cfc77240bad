#pragma once

#include <optional>

#include "minigames/kit/last_standing_controller.h"

namespace tumbrelin {

/// The hot-potato round with a stick of dynamite, and, with `IsSnowGame`, the avalanche round on the same skeleton.
/// One seat at a time holds the stick; when its fuse burns out the holder is blown up, and a second later a new stick
/// goes to someone left. In the avalanche there is no stick: stones roll in, and every seat that is out gets a
/// spawner of its own with which to bowl at the rest.
class DesertGameController : public LastStandingController {
 public:
  static constexpr float kFuse = 10.5f;       // seconds
  static constexpr float kFirstStick = 0.5f;  ///< Seconds after play begins.
  static constexpr float kNextStick = 1;      ///< Seconds after an explosion.
  static constexpr float kTickEvery = 0.3f;   // seconds
  static constexpr float kTickPitchStep = 0.05f;

  bool IsSnowGame = false;

  float BombTimer = 0;
  float BombSoundTimer = 0;
  /// The fuse of the last stick has burnt out, and no new one is lit yet. So it is before the first stick too, lest the
  /// first frame of play blow up nobody and schedule a second stick.
  bool BombActivate = true;
  std::optional<Seat> BombPlayerName;

  Ref<Object> SimpleStoneSpawner;
  PerSeat<Ref<Object>> StoneSpawner;
  std::array<Ref<Object>, 3> AIStoneSpawner;  ///< Blue's, Green's and Yellow's, when a bot plays them.

  /// Gives a new stick to someone left.
  void SpawnWaves();
  /// Blows up the holder.
  void DestroyPlayer();
  void SetBombPlayerName(Seat seat) { BombPlayerName = seat; }

 protected:
  void OnCountdown() override;
  void OnPlayStarted() override;
  void OnEliminated(Seat seat) override;
  void OnFrame() override;

 private:
  void BurnFuse();

  float tick_pitch_ = 1;
};

}  // namespace tumbrelin
