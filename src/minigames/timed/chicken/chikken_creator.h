#pragma once

#include "engine/engine.h"

namespace tumbrelin {

class TimedScoreController;

/// A home, on its trigger: what is delivered into it scores for its seat, whoever carried it. In the chicken yard each
/// chick then sits in the pen, and a solo player's chicks count towards an achievement.
class ChikkenCreator : public Component {
 public:
  int Count = 0;  ///< The index of the seat that it scores for; another number scores for nobody.
  bool CountsChicks = false;
  Ref<Object> ChikkenTransform;  ///< Where delivered chicks sit, give or take a little.
  Vec2 Scatter{0};               ///< How far from it, at most.
  Builder Chikken;               ///< What sits there; none for the bank's money.
  std::string ChikkenSound;
  Ref<TimedScoreController> Controller;

  void CreateChikken();
};

/// On what a player carries: taken in by the first home that it enters.
class MyChikkenScript : public Component {
 protected:
  void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace tumbrelin
