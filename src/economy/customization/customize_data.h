#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/catalogue/script_object_singleton.h"
#include "core/session/seat.h"
#include "engine/base/color.h"

namespace tumbrelin {

/// The kinds of item that a seat wears.
enum class CustomizeType { Color, Car, Tank, Hat, Effect };

inline constexpr std::array kCustomizeTypes{CustomizeType::Color, CustomizeType::Car, CustomizeType::Tank,
                                            CustomizeType::Hat, CustomizeType::Effect};

/// One item of the shop. Hat 0 and effect 0 are the free ways to wear none.
struct CustomInfo {
  CustomizeType type = CustomizeType::Color;
  std::string id;  ///< The key that records its ownership: "Color5", "Car5", "Tank5", "Hats5" or "Part5".
  int number = 0;  ///< What a seat's key holds while the seat wears it.
  int cost = 0;
  Color glow;  ///< The dearer, the grander.

  /// Free, bought or won.
  bool IsOwned() const;
  /// Makes it owned, for good, and unlocks the achievement for owning every item of its kind if it was the last.
  void Grant() const;
  bool IsWornBy(Seat seat) const;
  /// No two seats share a colour: one that wears this colour gets the wearer's old one.
  void PutOn(Seat seat) const;
};

/// The catalogue of the shop, from data/items.json, in the order of its lists.
class CustomizeData : public ScriptObjectSingleton<CustomizeData> {
 public:
  CustomizeData();

  const std::vector<CustomInfo>& Infos(CustomizeType type) const { return infos_.at(static_cast<int>(type)); }
  /// Null if none has that id.
  const CustomInfo* Find(std::string_view id) const;
  /// What a gift can be: the items with a price whose key does not hold 1, kind after kind.
  std::vector<const CustomInfo*> Unowned() const;

 private:
  std::array<std::vector<CustomInfo>, kCustomizeTypes.size()> infos_;
};

/// The number of the item that a seat wears; the default one, or none, unless its key holds a valid number.
int WornNumber(CustomizeType type, Seat seat);

/// Unlocks the achievement for owning every colour, hat or effect, if that is so. `CustomInfo::Grant` calls it.
void CheckCustomizeAchievements(CustomizeType type);

}  // namespace tumbrelin
