/*
 * Runs the reward popups on the real menu, through the same taps a player makes. The fixture holds
 * each advert open until a test closes it, and closing it is what grants the reward. A typical
 * test shows a popup with its data, taps, closes the advert and then checks the wallet, the saved
 * keys and which popups are still open. Waits stand between these steps because showing, hiding
 * and granting take frames. Double taps recur throughout, since a reward must be handed out once.
 */
#include <gtest/gtest.h>

#include <limits>
#include <ranges>

#include "core/session/keys.h"
#include "core/session/wallet.h"
#include "drive/driver.h"
#include "economy/customization/customize_data.h"
#include "economy/rewards/fortune_wheel.h"
#include "economy/rewards/popup_daily_reward.h"
#include "economy/rewards/popup_pinata.h"
#include "economy/rewards/popup_spin_wheel.h"
#include "economy/rewards/popup_trophyes_reward.h"
#include "engine/base/services.h"
#include "engine/engine.h"
#include "foundation/ads/house_ad_screen.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/time/date_time_helper.h"
#include "foundation/ui/screens/popup_manager.h"
#include "platform/services/local_ad_provider.h"
#include "support/by_hand.h"

namespace tumbrelin {
namespace {

/// An advert that stays until the test closes it, which grants its reward.
struct HeldAdvert : HouseAdScreen {
  // Keeps the callback and reports the advert as shown; the request stays open until `close` is
  // called.
  bool Show(bool, std::function<void()> onClosed) override {
    close = std::move(onClosed);
    return true;
  }
  std::function<void()> close;
};

// Hours from now to the saved time, with fractions; the result is negative once that time has
// passed.
double HoursUntil(const StringKey& key) {
  using Hours = std::chrono::duration<double, std::ratio<3600>>;
  return std::chrono::duration_cast<Hours>(DateTimeHelper::GetFromPreferences(key) - DeviceNow()).count();
}

/// The menu, with its rewarded advert loaded.
class RewardPopups : public testing::Test {
 protected:
  RewardPopups() {
    // Provided before the scene loads, so that the menu finds this advert screen from its first
    // frame.
    Services::Provide<HouseAdScreen>(advert_);
    drive_.Load("MenuScene");
    drive_.Wait(1);
  }

  void Show(std::string_view id, const ScreenData& data) {
    // A failed check leaves this helper but not the test that called it.
    ASSERT_TRUE(PopupManager::Instance()->Show(id, data));
    drive_.Wait(0.4f);
  }
  /// The popups of that id between their show and the end of their hide.
  int Open(std::string_view id) const {
    return static_cast<int>(
        std::ranges::count_if(PopupManager::Instance()->ActivePopups(),
                              [id](const Ref<Popup>& popup) { return popup && popup->IsOpen() && popup->Id() == id; }));
  }
  template <class T>
  T& Front() const {
    // Searched from the back, so that the popup added last is found first when several are open.
    for (const Ref<Popup>& popup : PopupManager::Instance()->ActivePopups() | std::views::reverse) {
      if (auto* found = dynamic_cast<T*>(popup.Get()); found && found->IsOpen()) return *found;
    }
    // Throwing ends the test with a message, where a reference to nothing would be undefined.
    throw std::runtime_error("no such popup");
  }
  /// Two taps a frame apart, as a hasty finger gives.
  void DoubleTap(std::string_view path) {
    drive_.Tap(path);
    drive_.Tap(path);
  }
  void CloseAdvert() {
    drive_.Wait(0.1f);
    ASSERT_TRUE(advert_->close);
    // `close` is emptied before the callback runs, so a later check for null shows that no second
    // advert was opened.
    std::exchange(advert_->close, {})();
    drive_.Wait(0.2f);
  }
  /// An interstitial shows under the manager's own rules.
  void CloseAnyInterstitial() {
    drive_.Wait(0.1f);
    if (advert_->close) CloseAdvert();
  }
  void OwnEverythingBut(std::string_view id) {
    for (CustomizeType type : kCustomizeTypes) {
      // The comparison is stored as 1 or 0. An empty `id` matches no item, so everything is owned.
      for (const CustomInfo& info : CustomizeData::Instance().Infos(type)) SetByHand(IntKey{info.id}, info.id != id);
    }
  }

  Driver drive_;
  std::shared_ptr<HeldAdvert> advert_ = std::make_shared<HeldAdvert>();
};

TEST_F(RewardPopups, CoinsArePaidOnceAndDoubledOnlyByAGrantedAdvert) {
  Show("menu-coins-reward", {"rewards.wheel-prize", 250});
  DoubleTap("OnCollect");
  // The wallet is credited at the tap; the counter on the page catches up when the flying coins
  // arrive, which is why it still shows 0 below.
  EXPECT_EQ(Wallet::Coins(), 250);
  EXPECT_EQ(drive_.Get(Keys::kEarnedCoins), 250);
  EXPECT_EQ(drive_.Get(Keys::kSpentCoins), std::nullopt);
  const Text& counter = Scene::Current().Find("menu-main")->At("Page/CoinCounter/Amount").Require<Text>();
  EXPECT_EQ(counter.Value(), "0") << "the coins are still on their way";
  drive_.Wait(1.5f);
  EXPECT_EQ(Wallet::Coins(), 250);
  EXPECT_EQ(counter.Value(), "250");

  Show("menu-coins-reward", {"rewards.wheel-prize", 500});
  ASSERT_EQ(MobileAdsManager::Instance()->RewardAdState(), AdState::Loaded);
  drive_.Tap("OnRewardAds");
  CloseAdvert();
  // The first popup paid 250, the second 500 doubled to 1000.
  EXPECT_EQ(Wallet::Coins(), 250 + 1000);
  EXPECT_EQ(Open("menu-coins-reward"), 0);

  // Data with a field missing or of the wrong kind must open nothing and pay nothing. The manager
  // is called directly here because the fixture's `Show` demands success.
  for (const ScreenData& shortData : {ScreenData{}, ScreenData{"rewards.prize"}, ScreenData{250}}) {
    PopupManager::Instance()->Show("menu-coins-reward", shortData);
    drive_.Wait(0.3f);
    EXPECT_EQ(Open("menu-coins-reward"), 0);
  }
  EXPECT_EQ(Wallet::Coins(), 1250);
}

TEST_F(RewardPopups, TheDoublingButtonLightsUpWhenAnAdvertHasLoaded) {
  // The fixture's advert is already loaded, so the first popup can still double: 100 becomes 200.
  // There is none to load after it, so the second popup offers no doubling.
  LocalAdProvider::Current().HasAdverts = false;
  Show("menu-coins-reward", {"rewards.prize", 100});
  drive_.Tap("OnRewardAds");
  CloseAdvert();
  EXPECT_EQ(Wallet::Coins(), 200);

  Show("menu-coins-reward", {"rewards.prize", 100});
  EXPECT_TRUE(drive_.Until("NoDoubling", 1));
  EXPECT_FALSE(drive_.Until("OnRewardAds", 0));
  LocalAdProvider::Current().HasAdverts = true;
  // Having adverts again is not enough by itself here: a load has to be asked for before the open
  // popup can change its button.
  MobileAdsManager::Instance()->LoadAd(AdFormat::Reward);
  EXPECT_TRUE(drive_.Until("OnRewardAds", 5));
  EXPECT_FALSE(drive_.Until("NoDoubling", 0));
}

TEST_F(RewardPopups, CoinsSaturateAtTheTopOfTheWallet) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Doubling the largest int is already too much for an int, before the wallet's own kMost - 100
  // is added. The sum has to stop at the top and not wrap to a negative number.
  drive_.Set(Keys::kCoins, kMost - 100);
  drive_.Set(Keys::kEarnedCoins, kMost - 10);
  Show("menu-trophyes-reward", {0, kMost});
  CloseAnyInterstitial();
  drive_.Tap("OnRewardAds");
  CloseAdvert();
  EXPECT_EQ(Wallet::Coins(), kMost);
  EXPECT_EQ(drive_.Get(Keys::kEarnedCoins), kMost);
  // Waits for the coins to finish flying, as their arrival must not push the total past the top
  // either.
  drive_.Wait(1.5f);
  EXPECT_EQ(Wallet::Coins(), kMost);
}

TEST_F(RewardPopups, TheTrophyOfThePlaceShowsAndItsCoinsArePaid) {
  Show("menu-trophyes-reward", {2, 3000});
  PopupTrophyesReward& popup = Front<PopupTrophyesReward>();
  EXPECT_EQ(popup.Position(), 2);
  // Places count from 0 in the data and trophies from 1 in the scene, so place 2 lights Trophy3
  // and no other.
  for (int place = 1; place <= 4; ++place)
    EXPECT_EQ(popup.Self().At("Panel").At(fmt::format("Trophy{}", place)).IsActive(), place == 3);
  EXPECT_FALSE(drive_.Until("CloseButton", 0)) << "closing it would lose the week's coins";
  CloseAnyInterstitial();
  DoubleTap("OnCollect");
  EXPECT_EQ(Wallet::Coins(), 3000);
  EXPECT_EQ(drive_.Get(Keys::kEarnedCoins), 3000);
}

TEST_F(RewardPopups, TheWheelSpinsOncePerOpeningAndHandsItsPrizeOn) {
  Show("menu-spin-wheel", {Vec2(-700, 0)});
  drive_.Tap("CloseButton");
  drive_.Wait(0.4f);
  EXPECT_EQ(drive_.Get<std::string>(Keys::kNextSpin), std::nullopt) << "closing before the spin keeps the wheel due";

  Show("menu-spin-wheel", {Vec2(-700, 0)});
  PopupSpinWheel& wheel = Front<PopupSpinWheel>();
  // The wheel is asked to spin three times, by two calls and a tap, and it must turn once.
  wheel.OnSpin();
  drive_.Wait(1);
  wheel.OnSpin();
  drive_.Tap("Pulse/OnSpin");
  // `Until` keeps looking for the whole 2.8 s. With the second before it and the 1.2 s after it,
  // the check below comes 5 s after the spin began.
  EXPECT_FALSE(drive_.Until("CloseButton", 2.8f)) << "no way out while it turns";
  drive_.Wait(1.2f);
  EXPECT_EQ(Open("menu-spin-wheel"), 0);
  EXPECT_EQ(Open("menu-coins-reward"), 1);
  EXPECT_NEAR(HoursUntil(Keys::kNextSpin), 5, 0.01);

  CloseAnyInterstitial();
  const int prize =
      std::stoi(Scene::Current().Find("menu-coins-reward")->At("Panel/Amount").Require<Text>().Value().substr(1));
  EXPECT_TRUE(std::ranges::count(FortuneWheel::kSectorPrizes, prize)) << prize;
  drive_.Tap("OnCollect");
  EXPECT_EQ(Wallet::Coins(), prize);
}

TEST_F(RewardPopups, FreeCoinsComeWithTheGrantAndMoveTheTimer) {
  Show("menu-free-coins", {});
  DoubleTap("OnAds");
  CloseAdvert();
  EXPECT_EQ(Wallet::Coins(), 500);
  EXPECT_EQ(Open("menu-free-coins"), 0);
  // The next free coins are due in 45 minutes, counted from the grant; the hours are multiplied by
  // 60 for this.
  EXPECT_NEAR(HoursUntil(Keys::kNextFreeCoins) * 60, 45, 0.1);
  EXPECT_EQ(advert_->close, nullptr) << "one advert for a double tap";
}

TEST_F(RewardPopups, TheDailyRewardHandsOutTodaysStepOnce) {
  const std::pair<int, std::string_view> steps[] = {
      {0, "menu-coins-reward"}, {2, "menu-coins-reward"}, {4, "menu-pinata"}};
  for (const auto& [step, opens] : steps) {
    // The data holds the step, counted from 0, and whether today's reward has been taken already.
    Show("menu-daily-reward", {step, false});
    PopupDailyReward& daily = Front<PopupDailyReward>();
    daily.OnCollect();
    // The second call must not open another popup for the same step, so one is expected open
    // below.
    daily.OnCollect();
    drive_.Wait(0.1f);
    EXPECT_EQ(Open(opens), 1) << step;
    CloseAnyInterstitial();
    if (step < 3) {
      drive_.Tap("OnCollect");
    } else {
      EXPECT_EQ(Front<PopupPinata>().ActiveLamaId(), 1) << "the last step gives two gifts";
      // The pinata is hidden without being broken, so it adds nothing to the coins counted at the
      // end: 100 for step 0 and 500 for step 2.
      Front<PopupPinata>().Hide(true, {});
    }
    drive_.Wait(0.5f);
  }
  EXPECT_EQ(Wallet::Coins(), 100 + 500);

  // With the day's step already taken there is nothing to collect, just the notice for tomorrow.
  Show("menu-daily-reward", {1, true});
  EXPECT_FALSE(drive_.Until("OnCollect", 0));
  EXPECT_TRUE(drive_.Until("Tomorrow", 0));
}

TEST_F(RewardPopups, ThePinataBurstsOnTheThirdTapAndGivesTwoDifferentItems) {
  OwnEverythingBut("");
  // Three items are made unowned again, so after two gifts one has to remain.
  for (const char* id : {"Hats5", "Car7", "Part12"}) drive_.Set(id, 0);
  Show("menu-pinata", {1});
  drive_.Wait(0.6f);
  // Starts at 1, so it makes one tap fewer than it takes to break; the pinata must still be there
  // to touch after each.
  for (int tap = 1; tap < PopupPinata::kTapsToBreak; ++tap) {
    drive_.Tap("LamaTouch");
    EXPECT_TRUE(drive_.Until("LamaTouch", 0)) << tap;
  }
  drive_.Tap("LamaTouch");
  drive_.Wait(1);
  PopupPinata& pinata = Front<PopupPinata>();
  const std::string first = pinata.GiftId();
  ASSERT_FALSE(first.empty());
  // The second tap falls on the gift that follows and must not take it unseen. By then `GiftId`
  // already names that second gift.
  DoubleTap("OnCollectItem");
  const std::string second = pinata.GiftId();
  EXPECT_NE(first, second);
  EXPECT_EQ(drive_.Get(first), 1);
  drive_.Wait(0.6f);
  drive_.Tap("OnCollectItem");
  EXPECT_EQ(drive_.Get(second), 1);
  EXPECT_EQ(Open("menu-pinata"), 0);
  EXPECT_EQ(CustomizeData::Instance().Unowned().size(), 1u);
}

TEST_F(RewardPopups, TheLastColourFromAPinataUnlocksItsAchievement) {
  // With one colour left, a pinata of two gifts has to give it first and then fall back to coins
  // for the other.
  OwnEverythingBut("Color7");
  Show("menu-pinata", {1});
  drive_.Wait(0.6f);
  for (int tap = 0; tap < PopupPinata::kTapsToBreak; ++tap) drive_.Tap("LamaTouch");
  drive_.Wait(1);
  EXPECT_EQ(Front<PopupPinata>().GiftId(), "Color7");
  drive_.Tap("OnCollectItem");
  EXPECT_EQ(drive_.Get("Achive6"), 1);

  drive_.Wait(1);
  drive_.Tap("OnCollect");
  EXPECT_EQ(Wallet::Coins(), PopupPinata::kCoinsForOne) << "the second gift, with nothing left, is coins";
}

TEST_F(RewardPopups, AnEmptiedShopMakesThePinataGiveCoins) {
  OwnEverythingBut("");
  // Pinata 0 stands for one gift and pinata 1 for two, each with its own sum in coins.
  for (const auto& [lama, coins] : {std::pair{0, PopupPinata::kCoinsForOne}, {1, PopupPinata::kCoinsForTwo}}) {
    const int before = Wallet::Coins();
    Show("menu-pinata", {lama});
    drive_.Wait(0.6f);
    for (int tap = 0; tap < PopupPinata::kTapsToBreak; ++tap) drive_.Tap("LamaTouch");
    drive_.Wait(1);
    DoubleTap("OnCollect");
    // Measured as a difference because the wallet keeps the first round's coins. The double tap
    // must not pay the sum twice.
    EXPECT_EQ(Wallet::Coins() - before, coins);
    drive_.Wait(0.5f);
  }
}

}  // namespace
}  // namespace tumbrelin
