#pragma once

#include "minigames/kit/timed_score_controller.h"

namespace tumbrelin {

/// A minute on the colour blocks: the seat that has scored the most blocks when the time is up wins. In the first
/// level the controller also places the boxes: a colour box every few seconds and a rocket box every few, each kind
/// at most three at a time, on free places drawn at random.
class ColorGameController : public TimedScoreController {
 public:
  static constexpr float kFirstSpawn = 2;  // seconds from the start of play to the first colour box
  static constexpr float kColorEvery = 4.3f, kRocketEvery = 3.5f;  // seconds
  static constexpr int kMostOfAKind = 3;

  bool isLevel2 = false;
  std::vector<Ref<Object>> SpawnPosition;  ///< The places of the boxes, each named uniquely.
  Builder ColorBox, RocketBox;

  /// The places free for a box, the name of the place chosen last, and of the place to hand back.
  std::vector<Ref<Object>> Points;
  std::string PointName, AddName;
  float ColorTimer = 0, RocketTimer = 0;  // seconds since the last box of each kind
  int ColorBoxCount = 0, RocketBoxCount = 0;

  /// A box of one kind has left the place of that name, taken or expired.
  void BoxGone(bool isRocketBox, std::string_view place);
  /// Hands the place named `AddName` back, unless it is free already.
  void AddPoint();
  /// A seat banks its painted blocks. False, and nothing happens, once the round is over.
  bool Bank(Seat seat, int blocks) { return AddScore(seat, blocks); }

 private:
  void OnSeated() override;
  void OnPlayStarted() override;
  void OnFrame() override;
  void FirstSpawn();
  /// Places a copy of the next template on a free place, if there is one.
  Object* SpawnWaves(const Builder& next);
};

}  // namespace tumbrelin
