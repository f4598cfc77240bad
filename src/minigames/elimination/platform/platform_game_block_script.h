#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

class PlatformGroupScript;

/// A numbered block of the floor. Each tick of the floor takes one off its number; at 0 it warns, opens into a pit for
/// a moment, whose mouth (tagged "Ball") takes down whoever walks in, and closes again under a new number.
class PlatformGameBlockScript : public Component {
 public:
  // The numbers that a block is given at the start and after each opening, both ends included.
  static constexpr int kFirstLeast = 2, kFirstMost = 7, kNextLeast = 2, kNextMost = 9;
  // Seconds from the tick that brings it to 0.
  static constexpr float kOpenAt = 0.5f, kCloseAt = 1.25f, kShowAt = 1.65f;

  // Set by the scene.
  Ref<PlatformGroupScript> PG;
  std::vector<std::string> numSprites;  ///< The digits 1 to 9.
  Ref<SpriteRenderer> MySprite;         ///< The digit.
  Ref<Object> DigitsObject;
  Ref<Object> ChildObject;  ///< The warning that it is about to open, which the bots' ways keep off.
  Ref<Object> Cracks;       ///< Shown on the lid while it warns, so that they go with it.
  Ref<Animator> ZeroAnim;
  Ref<Object> StepCol;  ///< The mouth, on only while it is open.
  /// The digits of the last count before it opens and of the one before.
  Color Tint1 = kWhite, Tint2 = kWhite;

  int MyNum = 0;
  /// The round is over, and the number stays as it is.
  bool IsGameOver = false;

  void FirstNum();
  void NextNum();
  bool IsOpen() const { return StepCol->IsActive(); }

 private:
  void ShowNum();
  void OpenTheDoor();
  void ResetState();
  void ResetImg();
};

}  // namespace tumbrelin
