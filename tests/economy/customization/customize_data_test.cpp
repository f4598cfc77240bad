/*
 * Checks how CustomizeData turns stored keys into what a player owns, wears and can still be
 * given. The tests write keys through the Driver, then ask the catalogue entries, which read the
 * current state. Granting an item goes the other way, from the entry to the keys, and can complete
 * a collection.
 */
#include "economy/customization/customize_data.h"

#include <gtest/gtest.h>

#include "core/session/keys.h"
#include "drive/driver.h"

namespace tumbrelin {
namespace {

// Find gives null for an id that is not in a catalogue, so pass only ids that exist.
const CustomInfo& Item(std::string_view id) { return *CustomizeData::Instance().Find(id); }

TEST(CustomizeData, FreeItemsAreOwnedAndNeverGifts) {
  Driver drive;
  drive.Set("Hats3", 1);
  drive.Set("Hats4", 2);
  const auto gifts = CustomizeData::Instance().Unowned();
  // Compares addresses, as Unowned points at the same entries that Find returns. Asking for
  // exactly one also rules out a gift listed twice.
  const auto isGift = [&](std::string_view id) { return std::ranges::count(gifts, &Item(id)) == 1; };

  for (const char* id : {"Color1", "Color4", "Car1", "Tank1", "Hats0", "Part0", "Hats3"}) {
    EXPECT_TRUE(Item(id).IsOwned() && !isGift(id)) << id;
  }
  EXPECT_TRUE(!Item("Part40").IsOwned() && isGift("Part40"));
  // A stored 2 counts as owned and yet stays among the gifts, unlike the 1 of Hats3.
  EXPECT_TRUE(Item("Hats4").IsOwned() && isGift("Hats4"));
  EXPECT_EQ(CustomizeData::Instance().Find("Color0"), nullptr);
}

TEST(CustomizeData, ANumberThatNamesNoItemGivesTheDefault) {
  Driver drive;
  for (int number : {-1, 58, 1 << 30}) {
    for (const char* key : {"ColorBlue", "CarBlue", "TankBlue", "HatsBlue", "PartBlue"}) drive.Set(key, number);
    // Blue falls back to colour 2, its own, while the vehicles fall back to 1 and the hat and
    // effect to 0.
    for (const char* id : {"Color2", "Car1", "Tank1", "Hats0", "Part0"}) EXPECT_TRUE(Item(id).IsWornBy(Seat::Blue));
  }
}

TEST(CustomizeData, TheLastItemOfAKindCompletesItsCollectionHoweverItCame) {
  Driver drive;
  drive.Load("MenuScene");
  for (const auto& [type, achievement] : {std::pair{CustomizeType::Color, "Achive6"},
                                          {CustomizeType::Hat, "Achive7"},
                                          {CustomizeType::Effect, "Achive26"}}) {
    const std::vector<CustomInfo>& items = CustomizeData::Instance().Infos(type);
    for (std::size_t i = 0; i + 1 < items.size(); ++i) items[i].Grant();
    EXPECT_EQ(drive.Get(achievement), std::nullopt) << "one is missing";
    items.back().Grant();  // as a gift from the pinata
    EXPECT_EQ(drive.Get(achievement), 1);
  }
}

}  // namespace
}  // namespace tumbrelin
