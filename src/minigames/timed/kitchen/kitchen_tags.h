#pragma once

#include <array>
#include <string_view>

/// The tags and names of the kitchen, besides `kPlayerTag`.
namespace tumbrelin::KitchenTags {

/// An ingredient box.
inline constexpr std::string_view kBox = "Box";
/// A cooking table, while its cook takes ingredients.
inline constexpr std::string_view kFinish = "Finish";

// The ingredients, spelt as the orders spell them.
inline constexpr std::string_view kCheese = "Cheese", kTomato = "Tomato", kMeat = "Meat", kLattuce = "Lattuce";
inline constexpr std::array<std::string_view, 4> kIngredients{kCheese, kTomato, kMeat, kLattuce};

}  // namespace tumbrelin::KitchenTags
