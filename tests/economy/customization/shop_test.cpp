/*
 * Drives the shop on the menu screen through taps, touches and typed text, then reads the result
 * from the wallet, the stored keys and the outfits. It follows purchases, colour swaps, scrolling
 * and renaming, and separately tests the limits of the wallet. The worn item tests go on into a
 * game scene to see that the stored numbers reach the components there. Waits between taps let
 * panels open and close, so a tap sent too early may miss its target.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/save/payment.h"
#include "core/session/keys.h"
#include "core/session/wallet.h"
#include "core/widgets/controls.h"
#include "drive/driver.h"
#include "economy/customization/item_previews.h"
#include "economy/customization/worn_effect.h"
#include "economy/customization/worn_hats.h"
#include "engine/input/input_feed.h"
#include "engine/objects/scene.h"
#include "engine/render/text.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/text_field.h"

namespace tumbrelin {
namespace {

/// The shop, opened from the main view, on the hats of a player with some coins.
void OpenHats(Driver& drive, int coins) {
  drive.Load("MenuScene");
  // Set after the load, as the first load brings the save in, and before the shop opens.
  drive.Set(Keys::kCoins, coins);
  drive.Wait(0.5f);
  drive.Tap("OnCustomize");
  drive.Wait(0.5f);
  drive.Tap("Kinds/Tab3");
  drive.Wait(0.5f);
}

/// Every such component on an active object.
template <class T>
std::vector<T*> AllActive() {
  std::vector<T*> found;
  Scene::Current().FindIf([&](Object& object) {
    if (T* component = object.Get<T>()) found.push_back(component);
    // Refusing each object keeps FindIf going, so the search becomes a walk that gathers the
    // components instead of stopping at the first.
    return false;
  });
  return found;
}

// Takes the first active text whose path ends this way, so a short ending can match more than one.
// Without a match it throws the path, which names the missing text in the test's failure.
const Text& TextAt(std::string_view path) {
  for (Text* text : AllActive<Text>()) {
    if (text->Self().Path().ends_with(path)) return *text;
  }
  throw std::runtime_error(std::string(path));
}

TEST(Shop, APurchaseTakesTheCoinsCountsThemAsSpentAndOwnsTheItemUnworn) {
  Driver drive;
  OpenHats(drive, 160);
  drive.Set(Keys::kSpentCoins, 40);
  drive.Tap("Point/Hats2");  // 60 coins
  drive.Wait(0.5f);
  // A limit of 0 asks whether the picture is there now, without waiting for it.
  ASSERT_TRUE(drive.Until("menu-icon-buy", 0));
  drive.Tap("OnBuy");
  drive.Wait(0.5f);
  EXPECT_EQ(Wallet::Coins(), 100);
  EXPECT_EQ(drive.Get("SpentCoins"), 100);
  EXPECT_EQ(drive.Get("Hats2"), 1);
  EXPECT_EQ(drive.Get("AchiveBuyNum"), 1);
  EXPECT_EQ(Outfit::Of(Seat::Red).hat, 0) << "bought, not worn";

  drive.Tap("Point/Hats2");
  drive.Wait(0.5f);
  EXPECT_FALSE(drive.Until("menu-icon-buy", 0));
  EXPECT_EQ(Outfit::Of(Seat::Red).hat, 2);
  EXPECT_EQ(Wallet::Coins(), 100);
}

TEST(Shop, BuyingTheLastHatUnlocksItsAchievementAndTheLastCarNone) {
  Driver drive;
  OpenHats(drive, 5000);
  // Leaves Hats2 as the one hat not owned; a stored 0 counts the same as no key.
  for (int hat = 1; hat <= 57; ++hat) drive.Set(fmt::format("Hats{}", hat), hat == 2 ? 0 : 1);
  drive.Tap("Point/Hats2");
  drive.Wait(0.5f);
  drive.Tap("OnBuy");
  drive.Wait(0.5f);
  EXPECT_NE(drive.Get("Achive7").value_or(0), 0);

  // Car1 is free and 3 to 19 are granted here, so Car2 completes the cars. The achievements for
  // colours and effects must not be set off by that.
  for (int car = 3; car <= 19; ++car) drive.Set(fmt::format("Car{}", car), 1);
  drive.Tap("Kinds/Tab1");
  drive.Wait(0.5f);
  drive.Tap("Point/Car2");
  drive.Wait(0.5f);
  drive.Tap("OnBuy");
  drive.Wait(0.5f);
  EXPECT_EQ(drive.Get("Car2"), 1);
  for (const char* other : {"Achive6", "Achive26"}) EXPECT_EQ(drive.Get(other).value_or(0), 0) << other;
}

TEST(Shop, TooFewCoinsOpenTheCoinOfferAndACancelledOfferChangesNothing) {
  Driver drive;
  OpenHats(drive, 59);
  drive.Tap("Point/Hats2");
  drive.Wait(0.5f);
  EXPECT_FALSE(drive.Until("menu-icon-buy", 0));
  EXPECT_TRUE(drive.Until("ShopGroup", 0));

  drive.Tap("BackButton");
  drive.Wait(0.5f);
  // Exactly the price of the hat, which is enough to open the buy panel where 59 was not.
  drive.Set(Keys::kCoins, 60);
  drive.Tap("Point/Hats2");
  drive.Wait(0.5f);
  ASSERT_TRUE(drive.Until("menu-icon-buy", 0));
  drive.Tap("CloseButton");
  drive.Wait(0.5f);
  EXPECT_EQ(Wallet::Coins(), 60);
  // No value at all, not even 0: closing the panel writes neither key.
  EXPECT_EQ(drive.Get("Hats2"), std::nullopt);
  EXPECT_EQ(drive.Get("SpentCoins"), std::nullopt);
}

TEST(Shop, ChoosingAColourThatAnotherSeatWearsSwapsTheTwo) {
  Driver drive;
  drive.Load("MenuScene");
  drive.Set("Color7", 1);
  drive.Set("ColorBlue", 7);
  drive.Wait(0.5f);
  drive.Tap("OnCustomize");
  drive.Wait(0.5f);
  drive.Tap("Point/Color7");
  EXPECT_EQ(drive.Get("ColorRed"), 7);
  // Red has no stored colour and so wears its default, 1. That is what Blue receives, though the
  // key was never written.
  EXPECT_EQ(drive.Get("ColorBlue"), 1);
}

TEST(Shop, TheListFollowsTheWheelADragAndAFling) {
  Driver drive;
  OpenHats(drive, 0);
  ScrollList& list = *AllActive<ScrollList>().front();
  const Vec2 middle = HitTest::CentreOf(list.Self());
  // The pointer has to be over the list first, or the wheel would have nothing to scroll.
  InputFeed::Hover(middle);
  InputFeed::Wheel(Vec2(0, -2));
  drive.Wait(0.5f);
  const float wheeled = list.NormalizedPosition();
  EXPECT_GT(wheeled, 0.05f);

  drive.Touch(1, middle);
  drive.Wait(0.05f);
  drive.Touch(1, middle - Vec2(0, 200));
  drive.Wait(0.05f);
  const float dragged = list.NormalizedPosition();
  EXPECT_GT(dragged, wheeled);
  // The last 200 units are covered just before the lift, so the finger is still moving as it
  // leaves. Resting here first would leave no fling to test.
  drive.Touch(1, middle - Vec2(0, 400));
  drive.Wait(1.0f / 60);
  drive.Lift(1);
  drive.Wait(1.0f / 60);
  // Taken a frame after the lift, so that the movement measured below is the glide alone and not
  // the drag.
  const float lifted = list.NormalizedPosition();
  drive.Wait(0.5f);
  EXPECT_GT(list.NormalizedPosition(), lifted + 0.02f) << "it glides on after the finger";
}

TEST(Coins, SaturateAndNeverGoBelowNothing) {
  Driver drive;
  drive.Set(Keys::kCoins, INT_MAX - 5);
  const Payment payment;
  // Five below the limit, plus 500, would overflow an int; the balance has to stop at INT_MAX.
  Wallet::Earn(500);
  EXPECT_EQ(Wallet::Coins(), INT_MAX);
  // The first spend takes everything and the second must be refused. Were the first refused, the
  // condition would be false as well, but the next line would still find the coins there.
  EXPECT_FALSE(Wallet::Spend(INT_MAX) && Wallet::Spend(1));
  EXPECT_EQ(Wallet::Coins(), 0);
  EXPECT_FALSE(Wallet::Spend(1));
  EXPECT_EQ(Wallet::Coins(), 0);
}

TEST(WornItems, NumbersOutsideTheCataloguesGiveTheDefaultOrNone) {
  Driver drive;
  drive.Load("MenuScene");  // The first load brings the save in.
  // 0 is a real hat and effect, meaning none, but no colour or vehicle; 58 is one past the last
  // hat, and INT_MAX would overflow if one were added to it.
  for (const int number : {-3, 0, 58, 99, INT_MAX}) {
    for (const char* key : {"ColorGreen", "CarGreen", "TankGreen", "HatsGreen", "PartGreen"}) drive.Set(key, number);
    drive.Set(Keys::kPlayerNumers, 1);
    drive.Load("Sumo");
    drive.Wait(0.5f);
    const Outfit outfit = Outfit::Of(Seat::Green);
    EXPECT_EQ(outfit.color, ColorOf(Seat::Green));
    // Green's own colour, so a bad number does not give it the same default as Red or Blue.
    EXPECT_EQ(ColorNumberOf(Seat::Green), 3) << number;
    EXPECT_EQ(std::tuple(outfit.car, outfit.tank, outfit.hat, outfit.effect), std::tuple(1, 1, 0, 0)) << number;
    for (HatsController* hats : AllActive<HatsController>()) {
      if (hats->Owner == Seat::Green) {
        EXPECT_EQ(hats->HatNum, 0) << number;
      }
    }
    for (PlayerParticlesEffect* effect : AllActive<PlayerParticlesEffect>()) {
      if (effect->Owner == Seat::Green) {
        EXPECT_EQ(effect->ParticleNum, 0) << number;
      }
    }
  }
  EXPECT_EQ(drive.Errors(), 0);
}

TEST(WornItems, TheLastParticleEffectIs36AndTheTrailsFollow) {
  Driver drive;
  drive.Load("MenuScene");
  // 36 and 37 stand on either side of the change from particles to trails, where a boundary off by
  // one would show.
  for (const auto& [number, isTrail] : {std::pair{1, false}, {36, false}, {37, true}, {40, true}}) {
    drive.Set("PartRed", number);
    drive.Set(Keys::kPlayerNumers, 1);
    drive.Load("Sumo");
    drive.Wait(0.5f);
    Object* worn = Scene::Current().Find("WornEffect");
    ASSERT_NE(worn, nullptr) << number;
    EXPECT_EQ(worn->Get<Trail>() != nullptr, isTrail) << number;
    EXPECT_EQ(worn->Get<Particles>() != nullptr, !isTrail) << number;
  }
}

TEST(Rename, ATypedNameIsShownLiterallyWithoutWhatNoFontDraws) {
  Driver drive;
  drive.Load("MenuScene");
  drive.Set("NameColorBlue", "Bo");
  drive.Wait(0.5f);
  drive.Tap("OnCustomize");
  drive.Wait(0.5f);
  drive.Tap("Seats/Tab1");
  drive.Tap("OnChangeName");
  drive.Wait(0.5f);
  drive.Type(" {0}<b>\xF0\x9F\x98\x80%s ");  // with an emoji, which no font has
  drive.Tap("OnConfirm");
  drive.Wait(0.5f);
  // The typing is added after "Bo". The space in the middle stays, the one at the end and the
  // emoji go, and {0}, <b> and %s are kept as plain characters that neither formatting nor markup
  // may consume.
  EXPECT_EQ(drive.Get<std::string>("NameColorBlue"), "Bo {0}<b>%s");
  const Text& shown = TextAt("PlayerName");
  EXPECT_EQ(shown.Value(), "Bo {0}<b>%s");
  EXPECT_TRUE(CanDrawText(shown.Value()));
}

TEST(Rename, AnEmptyOrUnchangedNameKeepsTheOldOne) {
  Driver drive;
  drive.Load("MenuScene");
  drive.Set("NameColorRed", "Ann");
  drive.Wait(0.5f);
  drive.Tap("OnCustomize");
  drive.Wait(0.5f);
  for (const char* typed : {"", "   "}) {
    drive.Tap("OnChangeName");
    drive.Wait(0.5f);
    // As if the player had rubbed the old name out.
    AllActive<TextField>().front()->SetValue(typed);
    drive.Tap("OnConfirm");
    drive.Wait(0.5f);
    // Checked after both confirmations: an empty field and one of three spaces are refused alike,
    // and the second round starts from the same name.
    EXPECT_EQ(drive.Get<std::string>("NameColorRed"), "Ann") << '"' << typed << '"';
  }
}

}  // namespace
}  // namespace tumbrelin
