#pragma once

#include "engine/engine.h"
#include "meta/board/board_rules.h"
#include "meta/board/stick_gesture.h"

namespace tumbrelin {

/// A ten-sided die on a button. While it is shown its faces flicker past; a throw takes the one that is up. Its object
/// lies in a pixel space.
class Die : public Component {
 public:
  Event<int> Thrown;

  Die(Seat owner, bool isBot) : Owner(owner), IsAiPlayer(isBot) {}
  int Face() const { return Counts[Index]; }

 protected:
  void OnAttached() override;
  void OnEnabled() override;
  void OnFrame() override;
  void OpenCube();

  Seat Owner;
  bool IsAiPlayer;

 private:
  void ShowNextFace();

  std::array<int, kDieFaces> Counts{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  int Index = 0;
  float FaceTimer = 0;
  float AIneedTime = 0;  // seconds until a bot throws
  bool IsClick = false;
  Ref<Text> CountText;
  Ref<AudioSource> Source;
};

/// The die that decides who moves first.
class StartCubeScript : public Die {
 public:
  using Die::Die;
};

/// The die of a move, which a tap on the seat's stick throws too.
class CubeScript : public Die {
 public:
  using Die::Die;

 private:
  void OnEnabled() override;
  void OnFrame() override;

  StickGesture stick_;
};

}  // namespace tumbrelin
