#pragma once

#include "core/minigame/hit_controller.h"
#include "minigames/kit/walker.h"

namespace tumbrelin {

class SpotLightTargetMove;

/// A singer on the stage. The first to touch the free microphone picks it up; whoever holds it sings its own song and
/// scores while the spotlight follows it. Bumping into a holder who has sung for `kStealAfter` takes the microphone and
/// knocks the holder down for a moment; every bump pushes both apart. A bot makes for the microphone, or for whoever
/// holds it, and runs from the others while it holds it itself.
class MusicPlayer : public Walker {
 public:
  static constexpr float kStealAfter = 0.3f;  ///< Seconds of holding before a bump takes the microphone.
  static constexpr int kAchievement = 31;
  static constexpr float kAchievementHold = 10;  ///< Seconds of unbroken singing by a solo human.

  float force{};  ///< The push of a bump, as an impulse.
  // Units a second: a bot's pace after the microphone, drawn anew in every step, and its pace away from the others.
  float ChaseLeast{}, ChaseMost{};
  float FleeSpeed{};
  float DodgeMost{};   ///< Degrees, at most, that a singing bot turns off the straight way from the others.
  float WallMargin{};  ///< Units from the edge of the stage at which a fleeing bot turns back in.
  Bounds Stage{};      ///< Where the bots may run.

  bool IsHaveMic = false;
  float RunTimer = 0;  ///< Seconds of holding the microphone; 0 when it is lost.
  float MicTimer = 0;  ///< Seconds of unbroken holding, for the achievement.
  Ref<Object> MyMic;   ///< In the hand.
  Ref<Particles> MusicNotes;
  Ref<AudioSource> SingSource;
  Ref<SpotLightTargetMove> Spotlight;
  Ref<HitController> Knocks;

  /// The holder loses the microphone, and is knocked down.
  void RemoveNotes();
  /// Takes the microphone.
  void SetNotes();
  /// Stops for good: the song ends, and so does the walking.
  void DeactivatePlayer();

 protected:
  void Think() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;

 private:
  void PickUp();
  void Steal(Object& other);
  void Push(const Contact& contact);
  Vec2 AwayFromOthers() const;

  float dodge_ = 0;  // degrees, drawn at each pickup
};

}  // namespace tumbrelin
