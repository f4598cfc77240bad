/*
 * Checks two separate ways to earn free coins by watching an advert, both placed on one menu
 * canvas. Each has its own reward name and its own saved timer, and both follow the same path: a
 * tap shows the held advert, closing it grants the reward, and that grant pays 500 coins and
 * starts the wait. Until then the timer stays at "0", so an advert that was not shown costs the
 * player nothing.
 */
#include "economy/rewards/older_free_coins.h"

#include <gtest/gtest.h>

#include "core/session/keys.h"
#include "economy/older_menu.h"
#include "support/by_hand.h"

namespace tumbrelin {
namespace {

using namespace std::chrono;

struct FreeCoinsMenu : OlderMenu {
  FreeCoinsMenu() { Reopen(); }
  // Both offers are built anew on a fresh canvas, which is how a test sees what they look like at
  // a later visit to the menu.
  void Reopen() {
    Object& on = Open();
    free = AddOlderFreeCoins(on, {{-700, 300}, {200, 200}}, on);
    second = AddOlderFreeCoinsButton(on, {{700, 300}, {200, 200}});
    Start();
  }
  Ref<GetFreeCoins> free;
  Ref<FreeCoinsScript> second;
};

TEST(GetFreeCoins, PaysFiveHundredOnceForAGrantedAdvertSavesAndWaitsTwentyFiveMinutes) {
  FreeCoinsMenu menu;
  ASSERT_TRUE(menu.free->FreeCoinsButton->IsActive());
  menu.drive.Tap("FreeCoinsButton");
  ASSERT_TRUE(menu.free->FreeCoinsPanel->IsActive());
  // Taken before the taps, so that the later checks measure just what this one advert adds.
  const int coins = Prefs::Get(Keys::kCoins), earned = Prefs::Get(Keys::kEarnedCoins), saves = OlderMenu::Saves();
  menu.free->WatchVideo();
  menu.free->WatchVideo();
  EXPECT_EQ(menu.advert->shown, 1) << "one advert for a double tap";
  EXPECT_FALSE(menu.free->FreeCoinsButton->IsActive());
  EXPECT_FALSE(menu.free->FreeCoinsPanel->IsActive());
  EXPECT_EQ(Prefs::Get(Keys::kLastFreeCoins), "0") << "the timer waits for the payment";
  menu.CloseAdvert();
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 500);
  EXPECT_EQ(Prefs::Get(Keys::kEarnedCoins), earned + 500);
  // The grant is used up by the payment; left at 1, it could be paid again.
  EXPECT_EQ(Prefs::Get(Keys::Reward("CoinsFREE")), 0);
  EXPECT_GT(OlderMenu::Saves(), saves) << "paid coins go to the save at once";
  // Another grant of the kind, from some other screen's request, pays nothing here.
  SetByHand(Keys::Reward("CoinsFREE"), 1);
  menu.drive.Wait(0.1f);
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 500);
  // The wait is 25 minutes: after 24 the button is still hidden, and after 24 + 2 = 26 it is back.
  OlderMenu::Device().Skip(24min);
  menu.Reopen();
  EXPECT_FALSE(menu.free->FreeCoinsButton->IsActive());
  OlderMenu::Device().Skip(2min);
  menu.Reopen();
  EXPECT_TRUE(menu.free->FreeCoinsButton->IsActive());
}

TEST(GetFreeCoins, KeepsItsCoinsDueWhenTheAdvertFailsToShow) {
  FreeCoinsMenu menu;
  // `Show` now returns false and keeps no callback, so no grant can follow and the timer must stay
  // unstarted.
  menu.advert->refuse = true;
  const int coins = Prefs::Get(Keys::kCoins);
  menu.drive.Tap("FreeCoinsButton");
  menu.drive.Tap("FreeCoinsPanel/Panel/WatchVideo");
  menu.drive.Wait(0.5f);
  EXPECT_EQ(Prefs::Get(Keys::kLastFreeCoins), "0");
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins);
  // The button went away with the request; since the timer still reads "0", the next opening
  // offers it again.
  menu.Reopen();
  EXPECT_TRUE(menu.free->FreeCoinsButton->IsActive());
  menu.drive.Tap("FreeCoinsButton");
  menu.drive.Tap("FreeCoinsPanel/Panel/ClosePanel");
  EXPECT_FALSE(menu.free->FreeCoinsPanel->IsActive());
}

TEST(FreeCoinsScript, PaysItsWalletOnceSavesAndGreysUntilTheNextOpening) {
  FreeCoinsMenu menu;
  ASSERT_TRUE(menu.second->IsActive);
  const int coins = Prefs::Get(Keys::kCoins), earned = Prefs::Get(Keys::kEarnedCoins), saves = OlderMenu::Saves();
  menu.second->GiftButton();
  menu.second->GiftButton();
  EXPECT_EQ(menu.advert->shown, 1);
  EXPECT_FALSE(menu.second->X2Button->IsActive());
  EXPECT_TRUE(menu.second->DisabledButton->IsActive());
  EXPECT_EQ(Prefs::Get(Keys::kLastCoinsOpen), "0") << "the timer waits for the payment";
  menu.CloseAdvert();
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 500);
  // Unlike the other offer, this one adds to the wallet but leaves the earned total alone.
  EXPECT_EQ(Prefs::Get(Keys::kEarnedCoins), earned);
  EXPECT_GT(OlderMenu::Saves(), saves);
  SetByHand(Keys::Reward("X2CoinsFREE"), 1);
  menu.drive.Wait(0.1f);
  EXPECT_EQ(Prefs::Get(Keys::kCoins), coins + 500) << "a second grant pays nothing";

  OlderMenu::Device().Skip(26min);
  menu.drive.Wait(0.1f);
  // `IsActive` follows the timer from frame to frame, while the two buttons are set when the
  // screen starts. After 26 minutes the offer is due, though it still looks disabled.
  EXPECT_TRUE(menu.second->IsActive);
  EXPECT_TRUE(menu.second->DisabledButton->IsActive()) << "its look changes at the next opening";
}

}  // namespace
}  // namespace tumbrelin
