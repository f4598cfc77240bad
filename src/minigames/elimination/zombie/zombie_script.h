#pragma once

#include <array>
#include <memory>

#include "core/figure/figure.h"
#include "core/minigame/bots/game_object_sens.h"
#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// The zombies that take an infected seat's place: the human zombies of Red, Blue, Green and Yellow, then the bot
/// zombies of Blue, Green and Yellow.
using ZombieTemplates = std::array<Builder, 7>;

/// A zombie. It grows out of the ground and groans, and after half a second it hunts: a bot zombie shoves its body
/// towards the nearest seat it senses, a human's walks by that seat's stick. A seat that it touches is out, and a
/// zombie of that seat's colour takes its place.
class ZombieScript1 : public Component {
 public:
  // Seconds from its start.
  static constexpr float kGroanAfter = 0.15f, kHuntAfter = 0.5f;
  static constexpr float kLeastPush = 3.3f, kMostPush = 3.8f;  ///< Of a bot zombie's `AiSpeed`.
  static constexpr float kGrowth = 2;                          ///< Of the way to full size, a second.
  static constexpr float kTurnRate = 5;
  static constexpr int kInfections = 100;  ///< Of Red, alone, for the achievement.

  bool IsMove = false;
  bool IsAiPlayer = true;
  Seat Steerer = Seat::Red;  ///< Whose stick a human zombie walks by.
  float MoveSpeed{};         // units a second, of a human zombie; set by the scene
  float AiSpeed = 0;         ///< The force of a bot zombie's shove.
  Vec2 NormalScale{1};
  Ref<GameObjectSens> CheckTarget;
  Ref<Body> rb;
  Ref<Figure> Look;
  int PlayerNumers = 0;
  std::shared_ptr<const ZombieTemplates> ZombiePrefab;

  /// Its birth: a groan, then the hunt.
  void PlaySound();

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;
  void OnContactEnter(const Contact& contact) override { Infect(contact); }
  void OnContactStay(const Contact& contact) override { Infect(contact); }

  void Infect(const Contact& contact);
  const Builder& ReplacementOf(Seat seat) const;
};

}  // namespace tumbrelin
