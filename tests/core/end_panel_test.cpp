/*
 * Checks what the end of a round does: points, saves, coins, adverts and the scene that follows.
 * The fixture registers a scene with just the advert trigger and the end panel, and loads it
 * afresh for each round. HeldAdvert keeps the closing callback, so a test can look at the state
 * under an advert and then let the game go on through CloseAdvert.
 */
#include "core/minigame/game_end_buttons.h"
#include "core/minigame/show_ads.h"
#include "core/save/game_data.h"
#include "core/session/match.h"
#include "core/session/wallet.h"
#include "drive/driver.h"
#include "engine/engine.h"
#include "foundation/ads/house_ad_screen.h"
#include "foundation/ads/mobile_ads_manager.h"

namespace tumbrelin {
namespace {

/// An advert that stays until the test closes it.
struct HeldAdvert : HouseAdScreen {
  bool Show(bool, std::function<void()> onClosed) override {
    // Kept instead of called: the game goes on waiting until CloseAdvert runs it.
    close = std::move(onClosed);
    return true;
  }
  std::function<void()> close;
};

/// A scene that holds nothing but the pieces that end a round of a series.
class EndOfRound : public testing::Test {
 protected:
  EndOfRound() {
    Services::Provide<HouseAdScreen>(advert_);
    // The builder runs on each load and points both references at the new objects, so tests may
    // use them again after NextRound.
    Scenes::Register({"Round", [this](Scene& scene) {
                        Object& canvas = AddCanvas(scene, "Canvas");
                        show_ads_ = canvas.Add<ShowAds>();
                        panel_ = AddEndPanel(canvas, true, {"RoundPlayed"});
                      }});
    for (const char* next : {"TournamentScene", "BoardGame", "BoardGame2"}) {
      // Empty scenes are enough here, as the tests only ask whether the game gets to them.
      if (!Scenes::Exists(next)) Scenes::Register({next, [](Scene&) {}});
    }
    drive_.Set(Keys::kPlayerNumers, 1);
    drive_.Set(Keys::kIsCups, 1);
    NextRound();
  }

  void NextRound() {
    drive_.Load("Round");
    drive_.Wait(2);
  }

  void CloseAdvert() {
    drive_.Wait(0.1f);
    ASSERT_TRUE(advert_->close);
    // The callback is taken out before it runs, so a second CloseAdvert fails unless a new advert
    // has been shown.
    std::exchange(advert_->close, {})();
    drive_.Wait(0.1f);
  }

  Driver drive_;
  std::shared_ptr<HeldAdvert> advert_ = std::make_shared<HeldAdvert>();
  Ref<ShowAds> show_ads_;
  Ref<Object> panel_;
};

TEST_F(EndOfRound, EveryRoundIsSavedOnceAndEverySecondBringsAnInterstitial) {
  for (int round = 1; round <= 4; ++round) {
    show_ads_->ShowInter();
    // The second call in the same round must change nothing: after round 2 there are 50 points and
    // two saves, not 100 and four.
    show_ads_->ShowInter();
    EXPECT_EQ(drive_.Get(Keys::kCurPoints), 25 * round);
    EXPECT_EQ(GameData::Instance()->SaveNum(), round);
    ASSERT_EQ(MobileAdsManager::IsAdvertOnScreen(), round % 2 == 0) << round;
    if (round % 2 == 0) CloseAdvert();
    dynamic_cast<GameTimeClock&>(Clock::Current()).Skip(std::chrono::minutes(10));
    NextRound();
  }
}

TEST_F(EndOfRound, ThePanelPaysOnceAndLeavesWhenItsBarRunsOut) {
  panel_->SetActive(true);
  const int coins = Wallet::Coins();
  // This is the whole balance, not a difference; the next test compares the balance with three
  // times this amount.
  EXPECT_THAT(coins, testing::AllOf(testing::Ge(15), testing::Le(49)));
  EXPECT_EQ(GameData::Instance()->SaveNum(), 1);
  // Hiding and reopening the panel must neither pay again nor count the round again.
  panel_->SetActive(false).SetActive(true);
  EXPECT_EQ(Wallet::Coins(), coins);
  EXPECT_EQ(drive_.Get("RoundPlayed"), 1);

  ASSERT_TRUE(drive_.Until("NoThanks", 1.1f));
  EXPECT_FALSE(panel_->At("Waiting").IsActive());
  // Until uses up its time when it fails, so these two lines together place the departure between
  // 2.7 and 3.7 seconds after the button appears.
  EXPECT_FALSE(drive_.Until("TournamentScene", 2.7f));
  EXPECT_TRUE(drive_.Until("TournamentScene", 1));
}

TEST_F(EndOfRound, TheBarHoldsUnderTheAdvertThatTriplesTheCoins) {
  panel_->SetActive(true);
  const int coins = Wallet::Coins();
  drive_.Wait(3.5f);
  drive_.Tap("BonusButton");
  // Ten seconds are far more than the bar has left, so staying here shows that it stands still
  // under the advert.
  EXPECT_FALSE(drive_.Until("TournamentScene", 10));
  CloseAdvert();
  EXPECT_EQ(Scenes::ActiveName(), "TournamentScene");
  EXPECT_EQ(Wallet::Coins(), 3 * coins);
  // One save for opening the panel and one for the bonus.
  EXPECT_EQ(GameData::Instance()->SaveNum(), 2);
}

TEST_F(EndOfRound, OnTheBoardThePanelLeadsBackToTheMatchsBoardOrElseTheFirst) {
  // Maps 1 and 2 have boards of their own; 0 and 7 stand for values outside that range and fall
  // back to the first.
  for (auto [map, board] : {std::pair{1, "BoardGame"}, {2, "BoardGame2"}, {0, "BoardGame"}, {7, "BoardGame"}}) {
    drive_.Set(Keys::kIsCups, 2);
    drive_.Set(Keys::kAdventureMap, map);
    NextRound();
    panel_->SetActive(true);
    ASSERT_TRUE(drive_.Until("NoThanks", 1.1f));
    drive_.Tap("NoThanks");
    EXPECT_TRUE(drive_.Until(board, 1)) << map;
  }
}

}  // namespace
}  // namespace tumbrelin
