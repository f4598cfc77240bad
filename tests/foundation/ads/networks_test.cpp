/*
 * Drives the advert layer through fake ad SDKs. A test sets its options before StartServing, feeds
 * SDK events back in, and compares the calls each fake recorded with the expected list. Events
 * raised for the game are collected in heard through Noting, so SDK traffic and raised events are
 * checked separately. In the recorded calls the letters b, i and r mean banner, interstitial and
 * reward, written as capitals for EngineAds.
 */
#include "foundation/ads/ads_test.h"
#include "foundation/tools/tools_settings.h"
#include "foundation/tools/watchdog.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

using enum AdFormat;
using enum AdSignal;
using MetaData = std::map<std::string, std::string>;

// Used both as a failed start, through initializationError, and as a failed load, passed to a load
// callback. An empty optional in the callback's place means success.
const EngineAdsSdk::Error kNoFill{"NoFill", "none left"};

TEST_F(AdsTest, AdMobMarksRequestsByConsentAndRatesByAge) {
  Settings().useAgeLimit = true;
  StartServing(15, ConsentType::NonPersonalized);
  FakeAdMob& sdk = provider->adMob;
  // Take also empties the list, so the final check of this test sees a single load i rather than
  // the whole history.
  EXPECT_EQ(Take(sdk.calls), (Calls{"load i npa", "load r npa"}));

  using enum MaxAdContentRating;
  // The rating and the consent flag have different limits: 12 is already rated T but still counts
  // as under the age of consent, which ends at 13. Age 0 gives no rating, yet it is flagged as
  // under age too.
  const std::pair<int, MaxAdContentRating> ratings[] = {{15, T},  {0, Unspecified}, {6, G},  {7, PG},
                                                        {11, PG}, {12, T},          {13, T}, {18, MA}};
  for (const auto& [age, rating] : ratings) {
    Ads().SetAgeWithConsent(age, ConsentType::Personalized);
    EXPECT_EQ(sdk.configuration.maxContentRating, rating) << age;
    EXPECT_EQ(sdk.configuration.underAgeOfConsent, age < 13) << age;
  }
  // Both closes arrive without a show. The interstitial one brings a new request, while the
  // rewarded one must not add a second load r to the request still running.
  AdMobSays(Reward, Closed);
  AdMobSays(Interstitial, Closed);
  EXPECT_EQ(sdk.calls, Calls{"load i"}) << "a stray close leaves the rewarded advert loading";
}

TEST_F(AdsTest, ABannerWantedWhileLoadingShowsOnceLoadedAndGoesOnAFailure) {
  Settings().networkIds = {{"AdMob", "None", "None"}};
  StartServing();
  Ads().OnBannerAdHidden.Subscribe(Noting("hidden"));
  Ads().OnBannerAdFailedToLoad.Subscribe(Noting("failed"));
  // The banner is still loading here, so the wish to show it has to be remembered until Loaded
  // arrives.
  Ads().ShowBannerAd();
  AdMobSays(Banner, Loaded);
  Ads().HideBannerAd();
  // Hiding keeps the loaded banner, so the next ShowBannerAd needs no new load b.
  EXPECT_EQ(Ads().BannerAdState(), AdState::Loaded);
  Ads().ShowBannerAd();
  AdMobSays(Banner, FailedToLoad);
  // The failure adds no SDK call: the last show b comes from the second ShowBannerAd. It does
  // raise hidden before failed, because a banner was on screen.
  EXPECT_EQ(provider->adMob.calls, (Calls{"load b", "hide b", "show b", "hide b", "show b"}));
  EXPECT_EQ(heard, (Calls{"hidden", "hidden", "failed"}));
  EXPECT_EQ(Ads().BannerAdState(), AdState::None);
}

TEST_F(AdsTest, EngineAdsSendsMetaDataAndGrantsOnlyACompletedAdvert) {
  Settings().networkIds = {{"EngineAds", "None", "EngineAds"}};
  StartServing(12);
  FakeEngineAds& sdk = provider->engineAds;
  EXPECT_EQ(
      sdk.metaData,
      (MetaData{{"gdpr.consent", "true"}, {"privacy.useroveragelimit", "false"}, {"user.nonbehavioral", "false"}}));
  // One year and a different consent flip two entries: 12 is below the age limit and 13 is not,
  // and NonPersonalized turns gdpr.consent to false.
  Ads().SetAgeWithConsent(13, ConsentType::NonPersonalized);
  EXPECT_EQ(sdk.metaData["gdpr.consent"], "false");
  EXPECT_EQ(sdk.metaData["privacy.useroveragelimit"], "true");
  EXPECT_EQ(Ads().GetBannerHeightInPixels(), 150);

  Ads().OnRewardAdLoaded.Subscribe(Noting("loaded"));
  for (auto completion : {EngineAdsSdk::Completion::Skipped, EngineAdsSdk::Completion::Completed}) {
    // The load callback is run twice on purpose. A repeated success must raise loaded once per
    // round, as the expected list of events shows.
    sdk.loads["R"](std::nullopt);
    sdk.loads["R"](std::nullopt);
    Settle();
    ASSERT_TRUE(Ads().ShowRewardAd(Noting("closed"), Noting("granted")));
    sdk.showing.onStart(std::nullopt);
    sdk.showing.onComplete(completion);
    Settle();
  }
  // The skipped advert gives closed alone; the completed one gives granted and then closed. Either
  // way the end of a show leads to the next load R.
  EXPECT_EQ(heard, (Calls{"loaded", "closed", "loaded", "granted", "closed"}));
  EXPECT_EQ(sdk.calls, (Calls{"load B", "load R", "show R", "load R", "show R", "load R"}));
}

TEST_F(AdsTest, NetworksThatCannotStartAreReportedAndRefuse) {
  ToolsSettings::Instance().debugMode = DebugMode::Log;
  // The three ids go to banner, interstitial and reward in that order, and each fails differently:
  // an unknown name, a network without setup, and an SDK that reports an error while starting.
  Settings().networkIds = {{"Nobody", "YandexAds", "EngineAds"}};
  provider->engineAds.initializationError = kNoFill;
  StartServing();
  EXPECT_FALSE(Ads().ShowInterstitialAd());
  EXPECT_FALSE(Ads().ShowRewardAd());
  EXPECT_TRUE(TakeError("Could not create banner AdNetworkHandler: Unknown ad network id: Nobody"));
  EXPECT_TRUE(TakeError("[YandexAds] YandexAds has not been setup"));
  EXPECT_TRUE(TakeError("[YandexAds] Cannot show interstitial ad, network handler has not been initialized"));
  EXPECT_TRUE(TakeError("[EngineAds] Cannot show reward ad, network handler has not been initialized"));
}

TEST_F(AdsTest, MediationFallsBackInOrderAndStartsAgainWithTheFirst) {
  Settings().networkIds = {{"None", "Mediation", "Mediation"}};
  // YandexAds heads the list, but AdMob is the first to get a request here, so a network that
  // cannot serve is passed over.
  Settings().customMediationConfig.selectedNetworks[Reward] = {"YandexAds", "AdMob", "EngineAds"};
  StartServing();
  Calls& first = provider->adMob.calls;
  FakeEngineAds& second = provider->engineAds;
  Ads().OnRewardAdFailedToLoad.Subscribe(Noting("failed"));
  EXPECT_FALSE(Ads().ShowInterstitialAd()) << "its list is empty";

  runtime->RunFor(3);
  AdMobSays(Reward, FailedToLoad);
  // One failure is not reported while EngineAds is still left to try. The failed event comes when
  // the last network in the list has failed as well.
  EXPECT_EQ(heard, Calls{});
  second.loads.at("R")(kNoFill);
  Settle();
  EXPECT_EQ(Take(heard), Calls{"failed"});

  // After a round in which nothing loaded, time has to pass before the list is tried again,
  // starting with AdMob.
  runtime->RunFor(3);
  AdMobSays(Reward, Loaded);
  ASSERT_TRUE(Ads().ShowRewardAd());
  // A failure to show moves on down the list just like a failure to load, so EngineAds gets its
  // second load R.
  AdMobSays(Reward, FailedToShown);
  second.loads.at("R")(std::nullopt);
  Settle();
  ASSERT_TRUE(Ads().ShowRewardAd(Noting("closed"), Noting("granted")));
  second.showing.onComplete(EngineAdsSdk::Completion::Completed);
  Settle();
  EXPECT_EQ(heard, (Calls{"granted", "closed"}));
  // The last load r follows the advert shown by EngineAds: the next round goes back to AdMob
  // instead of staying with the network that worked.
  EXPECT_EQ(first, (Calls{"load r", "load r", "show r", "load r"}));
  EXPECT_EQ(second.calls, (Calls{"load R", "load R", "show R"}));
}

TEST_F(AdsTest, AMediatedBannerShowsUnaskedOnlyOnce) {
  Settings().networkIds = {{"Mediation", "None", "None"}};
  Settings().customMediationConfig.selectedNetworks[Banner] = {"AdMob", "AdMob"};
  Settings().adMobConfig.showBannerOnStart = true;
  StartServing();
  runtime->RunFor(3);
  AdMobSays(Banner, Loaded);
  EXPECT_EQ(Ads().BannerAdState(), AdState::Shown);
  Ads().HideBannerAd();
  // Unlike the directly served banner above, which stays Loaded when hidden, a mediated one is
  // given up and has to be loaded again.
  EXPECT_EQ(Ads().BannerAdState(), AdState::None);
  Ads().LoadAd(Banner);
  // Loaded, not Shown: showBannerOnStart does not bring back a banner that has been hidden.
  EXPECT_EQ(Ads().BannerAdState(), AdState::Loaded);
}

TEST_F(AdsTest, AMediationThatListsItselfLeavesTheOtherFormatsServed) {
  Settings().networkIds[Interstitial] = "Mediation";
  Settings().customMediationConfig.selectedNetworks[Interstitial] = {"Mediation"};
  StartServing();
  // No load i appears, so the interstitial goes unserved while the reward request is made as
  // usual.
  EXPECT_EQ(provider->adMob.calls, Calls{"load r"});
}

TEST_F(AdsTest, TheWatchdogCanRunOnlyWhileAnAdvertIsOnScreen) {
  ToolsSettings::Instance().anrSupervisor = AnrSupervisorType::OnlyAds;
  StartServing();
  // A reference, so that each check below reads the watchdog's current state.
  const bool& running = Services::Get<FakeWatchdog>().Running;
  AdMobSays(Interstitial, Loaded);
  EXPECT_FALSE(running);
  Ads().ShowInterstitialAd();
  EXPECT_TRUE(running);
  // A failed show has to stop the watchdog as well, or it would go on running with no advert on
  // screen.
  AdMobSays(Interstitial, FailedToShown);
  EXPECT_FALSE(running);
}

}  // namespace
}  // namespace tumbrelin
