#pragma once

#include "core/minigame/bots/game_object_sens.h"
#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// The ghosts that take a caught seat's place: the steered ghosts of Red, Blue, Green and Yellow, then the bot ghosts
/// of Blue, Green and Yellow.
using GhostTemplates = std::array<Builder, 7>;

/// A ghost. It swells into view with a laugh and hunts: a bot ghost drifts after the nearest running seat it senses,
/// pushing itself along, and a human's glides by that seat's stick. A seat that it touches is caught and comes back
/// as a ghost of its own colour.
class GhostAiPlayer : public Component {
 public:
  static constexpr int kAchievement = 18;
  static constexpr int kCatches = 50;    ///< Of Red, alone, for the achievement.
  static constexpr float kTopSpeed = 3;  ///< Units a second above which a bot ghost stops pushing.
  static constexpr float kTurnRate = 7;  ///< Of the angle to its target, a second.
  /// The force against each unit a second that it drifts across the way to its target. Pushed only along its facing,
  /// a ghost would settle into circling a seat that stands still, never touching it.
  static constexpr float kSideGrip = 3;
  // The ranges of its speeds, drawn when it starts.
  static constexpr Vec2 kPush{2.5f, 3}, kFirstSpeed{2, 2.65f}, kFirstDrag{1, 1.2f}, kSpeed{1.8f, 2.75f},
      kDrag{0.6f, 1.4f};

  bool IsFirstGhost = false;
  bool IsAIPlayer = true;
  bool IsSMove = true;
  Seat Steerer = Seat::Red;  ///< Whose stick a human's ghost glides by.
  float Speed = 0;           // units a second, of a steered ghost
  float AiSpeed = 0;         ///< The push of a bot ghost.
  float SpeedScale = 1;      ///< Of both speeds, which the scene may tune.
  Vec2 NormalScale{1};
  Ref<GameObjectSens> CheckTarget;
  Ref<Body> rb;
  Ref<Object> Art;
  int PlayerNumers = 0;
  std::shared_ptr<const GhostTemplates> GhostPrefab;

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;
  void OnContactEnter(const Contact& contact) override { Catch(contact); }
  void OnContactStay(const Contact& contact) override { Catch(contact); }

  void Catch(const Contact& contact);
  const Builder& GhostOf(Seat seat) const;
};

}  // namespace tumbrelin
