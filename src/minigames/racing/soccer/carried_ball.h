#pragma once

#include "engine/engine.h"

namespace tumbrelin {

class SoccerPlayer;

/// The ball at a player's feet, shown while the player holds it. Once the holder has had it for a moment, another
/// figure that it touches takes it, or, if that one was running, now and then knocks it loose; a keeper always takes
/// it. A keeper's own carried ball only shows.
class MySoccerBallScript : public Component {
 public:
  static constexpr float kShownFor = 1;  // seconds of `LiveTime` each time it is shown
  static constexpr int kTakeUpTo = 69;   ///< Of a draw from 1 to 99: a running figure takes it, else knocks it loose.

  float LiveTime = 0;    // seconds of protection left
  float GiveAwayAt = 0;  ///< The `LiveTime` at or below which it can be lost.
  int TeamId = 0;        ///< The owner's; 0 on a keeper's ball.
  bool IsGoalkeeperBall = false;
  bool IsNotDestroy = false;  ///< It has been handed over, and is not handed over twice.
  float Speed = 2.5f;         ///< The owner's speed, in units a second, which the picture rolls at.
  Ref<Object> Picture;

  /// The player whose ball it is, or null on a keeper's.
  SoccerPlayer* Owner() const;

 protected:
  /// Whether what it touches can take it, and if so hands it over. Level 1 passes it to a figure's body or a keeper.
  virtual bool HandOver(const Contact& contact);

 private:
  void OnEnabled() override { LiveTime = kShownFor; }
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override { Touch(contact); }
  // A holder that was still protected when they met loses it once the protection is over.
  void OnTriggerStay(const Contact& contact) override { Touch(contact); }
  void Touch(const Contact& contact);
};

/// The carried ball of the second pitch: it goes to whoever's take zone it enters, half a second after it was taken.
class MySoccerBall2 : public MySoccerBallScript {
 public:
  MySoccerBall2() { GiveAwayAt = 0.5f; }

 protected:
  bool HandOver(const Contact& contact) override;
};

}  // namespace tumbrelin
