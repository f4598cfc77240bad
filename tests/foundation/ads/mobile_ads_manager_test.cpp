/*
 * Checks the advert manager from the consent question to loading, showing and retrying, using the
 * fakes of `AdsTest`. Tests change settings or pages first, start the manager, then play the
 * network's part with `AdMobSays` and compare what was heard and requested. Saved state is checked
 * both through `AdStateFile` and in the file itself, whose scrambling is undone by the same
 * function that applies it.
 */
#include "engine/prefs/storage.h"
#include "foundation/ads/ad_state_file.h"
#include "foundation/ads/ads_test.h"
#include "support/garbage.h"

namespace tumbrelin {
namespace {

using enum AdFormat;
using enum AdSignal;

const std::string kStateFile(AdStateFile::kName);

TEST_F(AdsTest, AsksTheQuestionThatSettingAndLocationCallFor) {
  const struct {
    ConsentSetting setting;
    std::string location;
    std::string question;
    bool inEEA;  // the settings then offer to change the consent
  } cases[] = {
      {ConsentSetting::RequireOnlyInEEA, R"({"is_request_in_eea_or_unknown": true})", "consent", true},
      {ConsentSetting::RequireOnlyInEEA, R"({"is_request_in_eea_or_unknown": false})", "privacy", false},
      {ConsentSetting::RequireOnlyInEEA, R"({"is_request_in_eea_or_unknown": 0})", "consent", true},
      {ConsentSetting::RequireOnlyInEEA, R"({"is_request_in_eea_or_unknown": fal)", "consent", true},
      {ConsentSetting::RequireOnlyInEEA, "", "consent", true},
      {ConsentSetting::RequireOnlyInEEA, std::string(100'000, '['), "consent", true},
      {ConsentSetting::RequireOnlyInEEA, Garbage(500), "consent", true},
      {ConsentSetting::RequireAll, R"({"is_request_in_eea_or_unknown": false})", "consent", false},
      {ConsentSetting::NotRequired, R"({"is_request_in_eea_or_unknown": true})", "privacy", false},
  };
  for (const auto& c : cases) {
    // Works out the case's index, which needs `c` to be a reference into the array.
    SCOPED_TRACE(&c - cases);
    Relaunch();
    std::filesystem::remove(data.Path() / kStateFile);  // each case is a first run
    Settings().consentSetting = c.setting;
    provider->web.Pages["where"] = c.location;
    Start();
    EXPECT_EQ(heard, Calls{c.question});
    EXPECT_EQ(Ads().InEEA, c.inEEA);
    // Nothing can be shown while the question is unanswered.
    EXPECT_FALSE(Ads().ShowRewardAd());
  }
}

TEST_F(AdsTest, NeitherTheCheckNorTheLocationQueryWaitsLongerThanTheSettingSays) {
  Settings().internetCheckTimeOut = 7;
  Start();
  EXPECT_EQ(provider->web.Requests, (Calls{"check", "where"}));
  EXPECT_THAT(provider->web.Timeouts, testing::Each(std::chrono::seconds(7)));
}

TEST_F(AdsTest, AnAnswerIsWrittenAtOnceAndSparesTheQuestionNextTime) {
  provider->web.Pages["where"] = R"({"is_request_in_eea_or_unknown": true})";
  StartServing(25);
  Ads().SetConsentStatus(ConsentType::NonPersonalized);
  // Completes the pending write, so that the file can be read directly.
  Storage::Flush();
  EXPECT_EQ(AdStateFile::EncryptDecrypt(data.Read(kStateFile)), R"({"consent_status":2,"age":25,"inEEA":true})");

  Relaunch();
  Start();
  EXPECT_EQ(heard, (Calls{"escape", "initialized"}));
  // The location is not asked for again, because the saved state already holds it.
  EXPECT_EQ(provider->web.Requests, Calls{"check"});
  EXPECT_EQ(Ads().Age, 25);
  EXPECT_TRUE(Ads().InEEA);
}

TEST_F(AdsTest, NeitherADuplicateNorAnAssumedConsentIsWritten) {
  Start();
  Ads().AssumeConsent(ConsentType::NonPersonalized);
  // Ending the run gives a wrongly kept assumption its chance to reach the file.
  Relaunch();
  EXPECT_EQ(AdStateFile::Load().consent, ConsentType::Unknown);

  StartServing();
  // The second manager must go, together with its object, without replacing the saved answer by
  // its own unanswered state.
  Scene::Current().Add("Second").With<MobileAdsManager>();
  Settle();
  EXPECT_FALSE(Scene::Current().Find("Second"));
  EXPECT_EQ(AdStateFile::Load().consent, ConsentType::Personalized);
}

TEST_F(AdsTest, AGarbledStateFileIsSetAside) {
  const auto scrambled = AdStateFile::EncryptDecrypt;
  for (const std::string& contents :
       {std::string(), scrambled(R"({"consent_status":1,"a)"), Garbage(Storage::kLargestFile + 1), Garbage(40),
        scrambled(R"({"consent_status":7})"), scrambled(R"({"consent_status":1,"age":"old"})"), scrambled("[1]")}) {
    // Covers an empty file, broken JSON, one byte too many, noise, a consent value out of range, a
    // wrong type and a wrong root. Each must be moved whole to the .bad file, replacing the one
    // before.
    data.Write(kStateFile, contents);
    EXPECT_EQ(AdStateFile::Load().consent, ConsentType::Unknown);
    EXPECT_FALSE(data.Has(kStateFile));
    EXPECT_TRUE(data.Read(kStateFile + ".bad") == contents);
  }
  // An unknown key and a missing age are no reason to reject the file.
  data.Write(kStateFile, scrambled(R"({"consent_status":1,"more":[]})"));
  EXPECT_EQ(AdStateFile::Load().consent, ConsentType::Personalized);
}

TEST_F(AdsTest, WithAdvertsOffTheStartSceneIsLetGo) {
  Settings().adsEnabled = false;
  Start();
  EXPECT_EQ(heard, Calls{"escape"});
  Ads().SetConsentStatus(ConsentType::Personalized);
  EXPECT_FALSE(Ads().IsInitialized());
  EXPECT_EQ(provider->web.Requests, Calls{});
}

TEST_F(AdsTest, WithoutAConnectionItEscapesTriesAgainAndInitializesOnce) {
  provider->web.Pages.clear();
  Start();
  EXPECT_EQ(Take(heard), Calls{"escape"});
  // Answering while offline is remembered: when the connection returns, initialization goes ahead
  // without a location query. The next try comes within 25 seconds, and no further check follows
  // its success.
  Ads().SetConsentStatus(ConsentType::Personalized);
  provider->web.Pages["check"] = "";
  runtime->RunFor(25);
  EXPECT_EQ(provider->web.Requests, (Calls{"check", "check"}));
  EXPECT_EQ(heard, (Calls{"escape", "initialized"}));
  // The banner's network is "None", so no banner is loaded. The ids arrive without the spaces and
  // line break they have in the settings.
  EXPECT_EQ(provider->adMob.calls, (Calls{"load i", "load r"}));
}

TEST_F(AdsTest, ARefusedRequestLeavesTheCallbacksOfTheAdvertOnScreen) {
  StartServing();
  EXPECT_FALSE(Ads().ShowRewardAd(Noting("too early"), Noting("too early")));
  // With an interstitial loaded too, its refusal below can only come from the reward advert on
  // screen.
  AdMobSays(Interstitial, Loaded);
  AdMobSays(Reward, Loaded);
  EXPECT_TRUE(Ads().ShowRewardAd(Noting("closed"), Noting("granted")));
  EXPECT_TRUE(MobileAdsManager::IsAdvertOnScreen());
  EXPECT_FALSE(Ads().ShowRewardAd(Noting("refused"), Noting("refused")));
  EXPECT_FALSE(Ads().ShowInterstitialAd());

  AdMobSays(Reward, Shown);
  // Copied before the close, because the load that follows may put a new advert's listener in its
  // place. A reward that arrives after the close must still be granted.
  const auto grant = provider->adMob.listeners[Reward].onReward;
  AdMobSays(Reward, Closed);
  grant("coins", 1);
  Settle();
  EXPECT_EQ(heard, (Calls{"closed", "granted"}));
  EXPECT_FALSE(MobileAdsManager::IsAdvertOnScreen());
  EXPECT_EQ(Ads().RewardAdState(), AdState::Loading);
}

TEST_F(AdsTest, CallbacksOfADestroyedOwnerAreSkipped) {
  StartServing();
  AdMobSays(Reward, Loaded);
  Object& popup = Scene::Current().Add("Popup");
  const Callback<> fail(popup, [] { FAIL(); });
  ASSERT_TRUE(Ads().ShowRewardAd(fail, fail));
  // The owner goes while its advert is up, so the reward and the close both find their callbacks
  // without an owner.
  popup.Destroy();
  Settle();
  provider->adMob.listeners[Reward].onReward("coins", 1);
  AdMobSays(Reward, Closed);
}

TEST_F(AdsTest, InterstitialsKeepAMinuteApartUnlessOneFailsToShow) {
  StartServing();
  const auto show = [&](AdSignal end) {
    AdMobSays(Interstitial, Loaded);
    if (!Ads().ShowInterstitialAd(Noting("finished"))) return false;
    AdMobSays(Interstitial, Shown);
    AdMobSays(Interstitial, end);
    return true;
  };
  EXPECT_TRUE(show(Closed));
  // Each signal adds 0.1 seconds of settling, so the next attempt comes a little after 59 seconds
  // and is refused. One second more takes it past 60.
  runtime->RunFor(59);
  EXPECT_FALSE(show(Closed));
  runtime->RunFor(1);
  // A failed show neither starts a new minute nor counts as finished: three adverts are shown but
  // only two notes heard.
  EXPECT_TRUE(show(FailedToShown));
  EXPECT_TRUE(show(Closed));
  EXPECT_EQ(heard, (Calls{"finished", "finished"}));
}

TEST_F(AdsTest, AFailedLoadIsRetriedUnlessALoadComesFirst) {
  StartServing();
  Calls& calls = provider->adMob.calls;
  calls.clear();
  AdMobSays(Reward, FailedToLoad);
  // With the 0.1 seconds of settling, 2.8 have passed since the failure and then 3.2, which places
  // the retry at about 3 seconds.
  runtime->RunFor(2.7f);
  EXPECT_EQ(calls, Calls{});
  runtime->RunFor(0.4f);
  EXPECT_EQ(Take(calls), Calls{"load r"});

  AdMobSays(Reward, FailedToLoad);
  Settings().retryLoadIfFailed = false;
  // This load takes the place of the retry still pending from the failure above. With retries now
  // off, its own failure starts none, so five seconds later there is still only one load.
  Ads().LoadAd(Reward);
  AdMobSays(Reward, FailedToLoad);
  runtime->RunFor(5);
  EXPECT_EQ(Take(calls), Calls{"load r"});

  // Asking for an advert that is not there starts a load, and asking again while it runs does not
  // start another.
  EXPECT_FALSE(Ads().ShowRewardAd());
  EXPECT_FALSE(Ads().ShowRewardAd());
  EXPECT_EQ(calls, Calls{"load r"});
}

}  // namespace
}  // namespace tumbrelin
