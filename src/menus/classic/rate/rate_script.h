#pragma once

#include <vector>

#include "engine/objects/component.h"

namespace tumbrelin {

/// Counts the menus opened towards the request to rate the game.
class CheckRate : public Component {
 public:
  int RateCount = 0;

 private:
  void OnStart() override;
  Routine Count();
};

/// Asks, at most twice, for a rating in the store: first with "later", then with "no thanks".
class RateScript : public Component {
 public:
  Ref<Object> RatePanel;
  std::vector<Ref<Object>> Text1, Text2;
  Ref<Object> LaterButton, NoButton;
  int RateCount = 0, RandomCount = 0;

  void Later();
  void RateNow();
  void NoThanks();

 private:
  void OnStart() override;
  void Close(int rateCount, bool forward);
};

/// Shows the social button of the player's language: the Russian page to Russian players, the other to everyone else.
class FaceBookScript : public Component {
 public:
  /// [0] the Russian network's, [1] the other's.
  std::array<Ref<Object>, 2> SocialButtons;

  void VKButton();
  void FAceBookButton();

 private:
  void OnStart() override;
};

}  // namespace tumbrelin
