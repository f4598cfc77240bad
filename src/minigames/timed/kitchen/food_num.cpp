/*
 * Deals ingredients to the boxes when the round's scene starts. An ingredient's index in
 * `kIngredients` also picks its picture and its layer, so these lists must keep the same order.
 */
#include "minigames/timed/kitchen/food_num.h"

#include "minigames/timed/kitchen/kitchen_tags.h"

namespace tumbrelin {

int IngredientIndex(std::string_view name) {
  const auto found = std::ranges::find(KitchenTags::kIngredients, name);
  return found == KitchenTags::kIngredients.end() ? -1 : static_cast<int>(found - KitchenTags::kIngredients.begin());
}

void FoodNum::SetImage() {
  const int index = IngredientIndex(FoodId);
  if (index < 0) return;
  Images[index]->SetActive(true);
  Self().SetLayer(kLayers[index]);
}

void RandomStuffKitchen::OnStart() {
  std::vector<std::string> someList = PointNames;
  for (std::size_t i = 0; i < someList.size(); ++i) {
    // Swaps each place with one drawn from itself onwards, both ends included: with four names,
    // place 0 draws from 0 to 3, and place 3 can only draw itself.
    std::swap(someList[i], someList[Random().Int(static_cast<int>(i), static_cast<int>(someList.size()) - 1)]);
  }
  for (std::size_t i = 0; i < FoodNums.size() && i < someList.size(); ++i) FoodNums[i]->FoodId = someList[i];
  // Must follow the dealing, as `SetImage` reads `FoodId`.
  for (const Ref<FoodNum>& box : FoodNums) box->SetImage();
}

}  // namespace tumbrelin
