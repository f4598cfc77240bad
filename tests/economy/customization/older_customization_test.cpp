/*
 * Plays through the older shop with taps and direct calls, and checks the stored keys, the wallet
 * and what the page shows. The Shop fixture loads the menu, writes the keys a test starts from and
 * only then builds the page, so the shop meets them as it is built. Tapping an item leads to the
 * buy panel, to the coin offer or straight to wearing it, depending on ownership and coins. The
 * later tests cover stored numbers outside the catalogues and the renaming of a seat.
 */
#include "economy/customization/older_customization.h"

#include <gtest/gtest.h>

#include "core/save/game_data.h"
#include "core/session/keys.h"
#include "core/session/palette.h"
#include "core/session/wallet.h"
#include "drive/driver.h"
#include "engine/objects/scene.h"
#include "support/find_named.h"

namespace tumbrelin {
namespace {

/// The menu, with the older shop built over it on a page of its own, as the older menu holds it.
struct Shop {
  // Keys go in after the load and before the build. Setting them later would test a shop that had
  // already read other values.
  explicit Shop(std::initializer_list<std::pair<const char*, Prefs::Value>> keys = {}) {
    drive.Load("MenuScene");
    for (const auto& [key, value] : keys) drive.Set(key, value);
    page = AddStretched(AddCanvas(Scene::Current(), "OlderMenu", 100), "CustomCamera");
    Object& body = AddStretched(*page, "Body");
    body.Require<UiRect>().SetOffsets(Vec2(0), {0, -170});
    built = AddOlderCustomization(body);
    drive.Wait(0.3f);
  }

  /// Whether the object at `path` is active; the path starts with the name of any object of the page.
  bool Shows(std::string_view path) const {
    // "Color7/Card/Selected" is split into "Color7", looked up by name anywhere on the page, and
    // "Card/Selected", followed from there. An object that is not found counts as not shown, so a
    // misspelt path passes an EXPECT_FALSE.
    const std::size_t slash = path.find('/');
    Object* object = FindNamed(*page, path.substr(0, slash));
    if (object && slash != path.npos) object = object->Find(path.substr(slash + 1));
    return object && object->IsActive();
  }
  /// A tap, and time for what it opens to spring up.
  void Tap(std::string_view path) {
    drive.Tap(path);
    drive.Wait(0.3f);
  }
  void Kind(int tab) { Tap(fmt::format("Kinds/Tab{}", tab)); }

  // Declared first, so it is made before the page and destroyed after the references below, which
  // point into its game.
  Driver drive;
  Ref<Object> page;
  OlderCustomization built;
};

TEST(OlderShop, APurchaseSpendsTheCoinsOnceCountsThemAsSpentAndOwnsTheItemUnworn) {
  Shop shop({{"Coins", 160}, {"SpentCoins", 40}});
  shop.Kind(3);
  shop.Tap("Content/Hats2");  // 60 coins
  ASSERT_TRUE(shop.Shows("BuyPanel"));
  // Both calls come without a frame between them, so the first has to make the second harmless by
  // itself and not leave that to the closing of the panel.
  shop.built.buyPanel->BuyItem();
  shop.built.buyPanel->BuyItem();  // a second finger in the same frame
  EXPECT_THROW(shop.drive.Tap("BuyItem"), DriveError) << "the panel has closed";

  // 160 - 60 leaves 100, and 40 + 60 makes 100 spent. A second charge would show as 40 and 160.
  EXPECT_EQ(Wallet::Coins(), 100);
  EXPECT_EQ(shop.drive.Get("SpentCoins"), 100);
  EXPECT_EQ(shop.drive.Get("Hats2"), 1);
  EXPECT_EQ(shop.drive.Get("AchiveBuyNum"), 1);
  EXPECT_EQ(shop.drive.Get("Achive3"), 1);
  EXPECT_EQ(WornNumber(CustomizeType::Hat, Seat::Red), 0) << "bought, not worn";

  // The same tap that offered the hat now puts it on, since it is owned, and costs nothing.
  shop.Tap("Content/Hats2");
  EXPECT_FALSE(shop.Shows("BuyPanel"));
  EXPECT_EQ(WornNumber(CustomizeType::Hat, Seat::Red), 2);
  EXPECT_EQ(Wallet::Coins(), 100);
}

TEST(OlderShop, TooFewCoinsOfferCoinsAndCoinsGoneMeanwhileBuyNothing) {
  // One coin short of the hat's 60, so the coin offer takes the place of the item list.
  Shop shop({{"Coins", 59}});
  shop.Kind(3);
  shop.Tap("Content/Hats2");
  EXPECT_FALSE(shop.Shows("BuyPanel"));
  EXPECT_TRUE(shop.Shows("GetCoinsObject"));
  EXPECT_FALSE(shop.Shows("CustomObject"));
  shop.Tap("BackToCustom");
  EXPECT_TRUE(shop.Shows("CustomObject"));

  // The panel opens on 60 coins, which go elsewhere before it is confirmed.
  shop.drive.Set(Keys::kCoins, 60);
  shop.Tap("Content/Hats2");
  ASSERT_TRUE(shop.Shows("BuyPanel"));
  // The coins are checked again on confirming: with 20 left the panel closes without charging,
  // granting or counting anything as spent.
  shop.drive.Set(Keys::kCoins, 20);
  shop.Tap("BuyItem");
  EXPECT_EQ(Wallet::Coins(), 20);
  EXPECT_EQ(shop.drive.Get("Hats2"), std::nullopt);
  EXPECT_EQ(shop.drive.Get("SpentCoins"), std::nullopt);
  EXPECT_FALSE(shop.Shows("BuyPanel"));
}

TEST(OlderShop, TheFifthPurchaseUnlocksItsAchievementAndOwningEveryEffectAnother) {
  Shop shop({{"Coins", 5000}, {"AchiveBuyNum", 4}, {"Achive3", 2}});
  for (const CustomInfo& info : CustomizeData::Instance().Infos(CustomizeType::Effect)) {
    // With the other priced effects owned and four purchases counted, buying Part1 is both the
    // fifth purchase and the last effect, so one tap has to unlock both achievements.
    if (info.number != 1 && info.cost > 0) shop.drive.Set(info.id, 1);
  }
  shop.Kind(4);
  shop.Tap("Content/Part1");
  shop.Tap("BuyItem");
  EXPECT_EQ(shop.drive.Get("AchiveBuyNum"), 5);
  EXPECT_EQ(shop.drive.Get("Achive25"), 1);
  EXPECT_EQ(shop.drive.Get("Achive26"), 1);
  // The stored 2 must survive: a purchase sets this key to 1 when it has no value, as in the first
  // test, but does not put it back.
  EXPECT_EQ(shop.drive.Get("Achive3"), 2);
}

TEST(OlderShop, AnOwnedColourThatAnotherSeatWearsSwapsTheTwo) {
  // Green wears 3 and Blue 7. When Green takes 7, Blue is handed the 3, so the two never end up in
  // the same colour.
  Shop shop({{"Color7", 1}, {"ColorBlue", 7}, {"ColorGreen", 3}});
  shop.Tap("P3");
  shop.Tap("Content/Color7");
  EXPECT_EQ(ColorNumberOf(Seat::Green), 7);
  EXPECT_EQ(ColorNumberOf(Seat::Blue), 3);
  EXPECT_TRUE(shop.Shows("Color7/Card/Selected"));
}

TEST(OlderShop, AFreeItemIsOwnedOnceShownAndAFreeColourWithoutItsKey) {
  Shop shop;
  // The keys are written as the shop is built, before a tab is tapped. Colour 1 is treated as
  // owned all the same, though its key stays unset.
  EXPECT_EQ(shop.drive.Get("Hats0"), 1);
  EXPECT_EQ(shop.drive.Get("Car1"), 1);
  EXPECT_EQ(shop.drive.Get("Color1"), std::nullopt);
  EXPECT_TRUE(shop.Shows("Color1/Card/Selected"));
  EXPECT_FALSE(shop.Shows("Color1/Card/Price"));
}

TEST(OlderShop, NumbersOutsideTheCataloguesShowAndGiveWayAsTheDefaults) {
  // And an ownership key that holds neither 0 nor 1, which owns the hat as the newer shop reads it.
  Shop shop({{"ColorRed", 99},
             {"HatsRed", 500},
             {"CarRed", -3},
             {"TankRed", 0},
             {"PartRed", 77},
             {"Color5", 1},
             {"Hats4", 2}});
  EXPECT_EQ(shop.drive.Errors(), 0);
  for (const char* worn : {"Color1", "Hats0", "Car1", "Tank1", "Part0"}) {
    // IsActiveSelf asks about the mark alone, so cards can be checked whose kind is not the one on
    // show.
    EXPECT_TRUE(FindNamed(shop.built.controller->Self(), worn)->At("Card").At("Selected").IsActiveSelf()) << worn;
  }
  // Opens the lists of the two vehicles whose stored numbers, -3 and 0, name no model; the error
  // count at the end covers this too.
  shop.Kind(1);
  shop.Kind(2);
  // Blue takes the chosen seat's colour as it is worn, never the stored 99.
  shop.drive.Set("ColorBlue", 5);
  shop.Kind(0);
  shop.Tap("Content/Color5");
  EXPECT_EQ(ColorNumberOf(Seat::Red), 5);
  EXPECT_EQ(shop.drive.Get("ColorBlue"), 1);
  shop.Kind(3);
  shop.Tap("Content/Hats4");
  EXPECT_FALSE(shop.Shows("BuyPanel"));
  EXPECT_EQ(WornNumber(CustomizeType::Hat, Seat::Red), 4);
  EXPECT_EQ(shop.drive.Errors(), 0);
}

TEST(OlderShop, ANameOfOnlySpacesCannotBeConfirmed) {
  for (const char* name : {"", " ", "   "}) EXPECT_TRUE(CustomizeController::ConsistsOfWhiteSpace(name)) << name;
  // Only the space character counts as blank here, so a lone tab is accepted as a name.
  for (const char* name : {"a", " b ", "\t"}) EXPECT_FALSE(CustomizeController::ConsistsOfWhiteSpace(name)) << name;

  Shop shop({{"NameColorRed", "Ann"}});
  shop.Tap("CahngeName");
  shop.built.controller->NameField->SetValue("   ");
  shop.drive.Wait(0.1f);
  EXPECT_FALSE(shop.built.controller->OkButton->Interactable);
  shop.built.controller->OkNameButton();  // Enter, which the greyed button does not stop
  EXPECT_EQ(shop.drive.Get<std::string>("NameColorRed"), "Ann");
}

TEST(OlderShop, ARenameIsSavedAsItIsConfirmed) {
  Shop shop({{"NameColorBlue", "Bo"}});
  shop.Tap("P2");
  shop.Tap("CahngeName");
  // Read once the panel is open, so that saves made on the way there cannot pass for the one that
  // confirming has to make.
  const int opened = GameData::Instance()->SaveNum();
  shop.built.controller->NameField->SetValue("Bella ");
  shop.Tap("OkNameButton");
  // The space typed at the end is cut off before the name is stored.
  EXPECT_EQ(shop.drive.Get<std::string>("NameColorBlue"), "Bella");
  EXPECT_GT(GameData::Instance()->SaveNum(), opened) << "the next launch restores the save";
  EXPECT_FALSE(shop.Shows("NamePanel"));
  EXPECT_EQ(shop.built.controller->NameText->Value(), "Bella");
}

}  // namespace
}  // namespace tumbrelin
