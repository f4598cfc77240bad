#pragma once

#include "core/minigame/bots/game_object_sens.h"
#include "engine/time/stopwatch.h"
#include "minigames/timed/chicken/chikken_creator.h"

namespace tumbrelin {

/// A money place of the street: its money shows a moment after the start, and again a while after each pick-up.
class SpawnMoney : public Component {
 public:
  Ref<Object> MyMoney;               ///< A child, tagged as what players pick up; hidden at first.
  float MinValue = 0, MaxValue = 0;  // seconds until it shows again
  float ActivationWait = 0;

  /// Its money has been picked up.
  void ActivateObject();

 private:
  void OnStart() override;
};

/// Drops a few boxes of money about the street, a little apart, each at a free point named after it.
class MoneySpawner : public Component {
 public:
  static constexpr int kMostBoxes = 4;
  static constexpr float kEvery = 0.7f;  // seconds

  std::vector<Ref<Object>> SpawnPoints;
  Builder Box;
  std::string AddName;  ///< A point to give back.

  /// Gives the point named `AddName` back.
  void AddPoint();
  int SpawnCount() const { return SpawnCount_; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void SpawnBox();

  std::vector<Ref<Object>> Points;
  std::string PointName;
  int SpawnCount_ = 0;
  Stopwatch SpawnTimer;
};

/// A home of the street scores as the chicken yard's do, without the chicks.
using AddMoneyCountScript = ChikkenCreator;

/// The money a player carries: taken in by the first home it enters, and lost with its carrier to a car it touches.
class MyMoneyScript : public MyChikkenScript {
 private:
  void OnTriggerEnter(const Contact& contact) override;
};

/// Banknotes blown from a spot, one every so often, for show.
class NoteSpawner : public Component {
 public:
  static constexpr float kEvery = 0.35f;  // seconds
  std::string NoteTag;                    ///< Their pool.

 private:
  void OnFrame() override;

  float Timer = 0;
};

/// A pooled banknote: each time it is handed out it turns a little to one side and is flung along its way.
class NotesScript : public Component {
 public:
  float speed = 0;  ///< Units a second at the fling, which its drag then slows.

 private:
  void OnEnabled() override;
};

/// A bank bot's eye: every so many steps it finds the nearest thing in its circle, and remembers the last while there
/// is none.
class BankSense : public SensingCircle {
 public:
  int interval = 20;  ///< Steps between looks; -1 is every step.
  std::vector<Ref<Collider>> Colliders;
  Ref<Object> Puck;

 private:
  void OnStep() override;

  std::int64_t steps_ = 0;
};

}  // namespace tumbrelin
