#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

class ArenaGamePolice;
class Follow;

/// The wanted board at the top of the screen. It rolls like a slot machine through the portraits of the seats in
/// play, picks one or two wanted seats and sends the police after them; when every police car of a dispatch is spent,
/// it rolls again.
class WanterFramesScript : public Component {
 public:
  static constexpr float kFirstRollDelay = 1;   ///< Seconds from the countdown to the first roll.
  static constexpr float kFlickerTime = 0.07f;  ///< Seconds that each portrait of a roll shows.
  static constexpr int kFlickers = 15;          ///< The last gives way to the result.
  static constexpr int kTwoSeatsFrom = 70;      ///< Of a draw from 1 to 100, from which two seats are wanted.
  static constexpr float kAfterSpent = 0.05f;   ///< Seconds from a spent police car to the next step.

  /// The cars in play, in seat order; entry i of each portrait list stands for entry i here.
  std::vector<Ref<Object>> ActivePlayers;
  /// Each frame's portraits, one a seat in seat order, each named after its seat's object.
  std::vector<Ref<Object>> LeftStickmanGroup, RightStickmanGroup;
  /// The portraits of the seats still in play.
  std::vector<Ref<Object>> LeftStickman, RightStickman;
  int LeftCount = 0, RightCount = 0;
  /// The seats wanted by the last two-seat roll.
  std::string LeftTargetName, RightTargetName;
  /// The seat caught last.
  std::string PlayerName;
  int RandomCount = 0;

  std::vector<Ref<Object>> Police;
  std::vector<Ref<ArenaGamePolice>> PoliceScript;
  /// Where each police car sets out from, and which way it faces there.
  std::vector<Ref<Object>> PoliceTransform;
  int policeCount = 0;
  /// It may roll: from the first roll until game over.
  bool IsMove = false;

  /// The markers over the wanted seats, and what keeps them there.
  Ref<Object> TargetImg1, TargetImg2;
  Ref<Follow> Follow1, Follow2;
  std::vector<Ref<Object>> Questions, StickmanShadow;

  Ref<AudioSource> Source;  ///< The roll.
  Ref<AudioSource> PoliceSource;
  std::vector<std::string> SirenSound;

  void CheckPlayers();
  /// Starts the first roll a second later.
  void PlayRandom();
  /// A police car is spent.
  void RemovePoliceCar();
  /// Takes the caught seat, `PlayerName`, off the board.
  void RemoveStickmanFromList();
  /// Stops every police car and the siren.
  void TurnOff();

 private:
  void OnFrame() override;

  void FirstSpawn();
  void NextSpawn();
  void Roll();
  void TestPrintTime();
  void NextImg();
  void Dispatch(int police, int seat);
  void Mark(Object& marker, Follow& follow, int seat);
  void CheckTarget();
  Ref<Object> CarNamed(const std::string& name) const;
  void ShowPortraits(bool shown);
};

}  // namespace tumbrelin
