#pragma once

#include <array>

#include "core/figure/figure.h"
#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

class TimedScoreController;

/// A seat's cooking table. Its cook walks to the counter and asks for a dish of two ingredients; once both have been
/// brought, whoever brought them, it bakes the dish and the table's seat scores. The cook carries the dish away and
/// comes back with a new order; meanwhile the table takes nothing.
class CookingTableScript : public Component {
 public:
  static constexpr int kDishes = 5;
  static constexpr float kBakeTime = 0.5f, kServeTime = 0.5f;  // seconds
  static constexpr float kStepEvery = 0.25f;                   // seconds

  Seat MyNum = Seat::Red;
  Ref<TimedScoreController> Controller;
  Ref<Object> CookMan;
  Ref<Figure> Cook;
  Ref<Object> Heading;                  ///< Turned the way the cook walks.
  std::array<Vec2, 2> TransformPoints;  ///< The counter, and the back, where the cook starts and takes dishes.
  float Speed = 0;                      // units a second
  bool IsCanMove = false;               ///< The cook walks to the counter.
  bool PizzaMove = false;               ///< The cook carries the dish to the back.
  bool IsLevel2 = false;                ///< Turns the cook the other way.

  std::vector<std::string> ReceptNames;  ///< What the order still wants.
  std::array<Ref<Object>, kDishes> Recept;
  Ref<Object> SpeechCloud;
  Ref<Object> Food1, Food2;  ///< The two places on the table, with a picture of each ingredient named after it.
  int CurCount = 0;
  std::string OtherName;  ///< What is being brought.
  bool CheckFoods = false;
  Ref<Object> Pizza;
  Builder SmokeEffect;

  /// Orders one of the dishes.
  void NewRecept();
  /// `OtherName` has been brought: it is taken if the order wants it.
  void RemoveFromList();
  bool Wants(std::string_view ingredient) const;
  /// The cook is at the counter and the table takes ingredients.
  bool IsOpen() const;

 private:
  void OnStart() override;
  void OnFrame() override;
  bool WalkTowards(Vec2 point);
  void ActivatePizza();

  Ref<Collider> Mycollider2D;
  float StepTimer = 0;
};

}  // namespace tumbrelin
