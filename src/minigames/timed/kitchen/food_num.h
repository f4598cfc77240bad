#pragma once

#include <array>

#include "engine/engine.h"

namespace tumbrelin {

/// An ingredient box: it shows its ingredient and stands on that ingredient's layer, where the bots look for it.
class FoodNum : public Component {
 public:
  /// The layers of cheese, tomato, meat and lettuce.
  static constexpr std::array<int, 4> kLayers{16, 17, 21, 22};

  std::string FoodId;
  std::array<Ref<Object>, 4> Images;  ///< Cheese, tomato, meat and lettuce; hidden at first.

  /// Shows the picture and takes the layer of `FoodId`; another name changes nothing.
  void SetImage();
};

/// Deals the four ingredients to the boxes in a new order every round.
class RandomStuffKitchen : public Component {
 public:
  std::vector<std::string> PointNames{"Cheese", "Tomato", "Meat", "Lattuce"};
  std::vector<Ref<FoodNum>> FoodNums;

 private:
  void OnStart() override;
};

/// The number of an ingredient, 0 to 3, or -1.
int IngredientIndex(std::string_view name);

}  // namespace tumbrelin
