/*
 * Runs the older start sequence from boot to menu: policy and age, the advert question in some
 * time zones, then the intro with its loading text and flags. The tests answer panels by tapping
 * them and check what was saved and what reached the advert manager or mixer. Where something must
 * outlast a launch, a TempFolder is shared by two Drivers in turn, the first of which ends with
 * its block before the second boots.
 */
#include <gtest/gtest.h>

#include "core/localization/language_data.h"
#include "core/session/keys.h"
#include "drive/driver.h"
#include "engine/audio/audio.h"
#include "engine/base/services.h"
#include "engine/objects/scene.h"
#include "engine/time/time.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/ui/effects/moving_images.h"
#include "foundation/ui/text/text_hyper_link.h"
#include "menus/classic/start/advert_consent.h"
#include "menus/classic/start/options_intro.h"
#include "support/temp_folder.h"

namespace tumbrelin {
namespace {

using std::chrono::hours;

/// A device whose time zone is an hour east of UTC in winter, and two in summer.
class CentralEuropeanClock : public GameTimeClock {
 public:
  // Both offsets lie within the one to two hours that AsksAboutAdverts accepts, so a launch with
  // this clock brings up the advert question.
  std::chrono::seconds UtcOffset() const override { return hours(2); }
  std::chrono::seconds StandardOffset() const override { return hours(1); }
};

// Call it once the Driver exists and before Boot, so that the launch already sees this zone.
void MoveToCentralEurope() { Services::Provide<Clock>(std::make_shared<CentralEuropeanClock>()); }

// Passes the policy panel. The tap sets the slider to about 50, which the age checks rely on, and
// has to come before Confirm, which does not lead on to the intro without an age.
void GiveAge(Driver& drive) {
  drive.Wait(0.3f);
  drive.Tap("AgeSlider");
  drive.Tap("Confirm");
}

TEST(ClassicStart, TheTimeZonesAskedAboutAdvertsAreOneAndTwoHoursEastByTheirStandardTime) {
  // The sign counts: an hour west is not asked, though an hour east is.
  for (const auto& [offset, asks] :
       {std::pair{hours(0), false}, {hours(1), true}, {hours(2), true}, {hours(3), false}, {hours(-1), false}}) {
    EXPECT_EQ(AsksAboutAdverts(offset), asks) << offset.count();
  }
}

TEST(ClassicStart, ThePolicyIsAnsweredOnceAndTheMenuWaitsForTheIntro) {
  // Declared first so that it is destroyed last, after the Drivers that keep their saves in it.
  TempFolder data;
  {
    Driver drive({.data = data.Path(), .classic = true});
    drive.Boot();
    drive.Wait(0.3f);
    drive.Tap("Confirm");
    EXPECT_FALSE(drive.Until("IntroPanel", 1)) << "no age was given";
    GiveAge(drive);
    // Get returns an optional. EXPECT_EQ can compare that directly, but EXPECT_NEAR needs the
    // number inside.
    EXPECT_NEAR(*drive.Get(Keys::kPlayerAge), 50, 1);
    EXPECT_EQ(drive.Get(Keys::kPolicyPlayer), 1);
    // The two waits add up: the menu has to appear later than 3.9 and no later than 5.9 seconds
    // after the age was given.
    EXPECT_FALSE(drive.Until("MenuScene", 3.9f));
    EXPECT_TRUE(drive.Until("MenuScene", 2));
    // No question about personalised adverts here, so they are allowed.
    EXPECT_EQ(MobileAdsManager::Instance()->ConsentStatus, ConsentType::Personalized);
    EXPECT_NEAR(MobileAdsManager::Instance()->Age, 50, 1);
  }
  Driver drive({.data = data.Path(), .classic = true});
  drive.Boot();
  // Until takes alternatives separated by bars and returns the one it found, so this also shows
  // that the policy panel did not come up before the menu.
  EXPECT_EQ(drive.Until("PolicyPanel|MenuScene", 6), "MenuScene");
}

/// The notice is its own link to the policy, in every language: no markup left to read, and nothing else to press.
TEST(ClassicStart, ThePrivacyNoticeLinksThePolicyInEveryLanguage) {
  Driver drive({.classic = true});
  drive.Boot();
  drive.Wait(0.3f);
  Object& panel = *Scene::Current().Find("PolicyPanel");
  EXPECT_TRUE(panel.Get<ScrollingImage>()) << "stars drift behind it";
  Object& notice = panel.At("Panel/Notice");
  Text& text = notice.Require<Text>();
  for (std::string_view language : LanguagesArray) {
    text.Set(InTextLanguageData::Instance().GetTranslation("policy.notice", language));
    // The anchors are read after a frame has passed, to let the link component work through the
    // new text.
    drive.Wait(Time::kFrame);
    const auto& anchors = notice.Require<TextHyperLink>().Anchors();
    ASSERT_EQ(anchors.size(), 1u) << language;
    EXPECT_EQ(anchors[0].address, "policy") << language;
    // The link must span more than a single character.
    EXPECT_GT(anchors[0].last, anchors[0].first + 1) << language;
    EXPECT_EQ(text.Value().find('<'), std::string::npos) << language;
  }
}

TEST(ClassicStart, TheLoadingTextsDotsGrowAndStartAgain) {
  Driver drive({.classic = true});
  drive.Boot();
  GiveAge(drive);
  ASSERT_TRUE(drive.Until("LoadingText", 1));
  const Object* shown = nullptr;
  // Picks the child text that is active. Should several be active, the last one is followed.
  for (const Object* text : Scene::Current().Find("LoadingText")->Children()) {
    if (text->IsActive()) shown = text;
  }
  ASSERT_NE(shown, nullptr);
  std::vector<std::string> seen;
  for (int step = 0; step < 5; ++step) {
    const std::string now(shown->Require<Text>().Value());
    // Repeats in a row are dropped. Five samples must yield the five entries expected below, so
    // the text has to change between each pair of samples, 0.35 seconds apart.
    if (seen.empty() || seen.back() != now) seen.push_back(now);
    drive.Wait(0.35f);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading"}));
}

TEST(ClassicStart, TheIntroRunsAFlagUpEachPoleBesideTheTitle) {
  Driver drive({.classic = true});
  drive.Boot();
  EXPECT_FALSE(drive.Until("LeftPole|RightPole", 0.5f)) << "nothing before the intro";
  GiveAge(drive);
  // Three seconds is long enough for the flags to climb and still within the intro, since the menu
  // does not open before 3.9.
  drive.Wait(3);
  for (const char* pole : {"LeftPole", "RightPole"}) {
    Object* shown = Scene::Current().Find(pole);
    ASSERT_TRUE(shown && shown->IsActive()) << pole;
    EXPECT_GT(shown->At("Flag").LocalPosition().y, 4) << pole << ": at the top";
    EXPECT_FALSE(shown->At("Flag/Cloth/WaveImage").Require<WaveImage>().Grid().empty()) << pole;
  }
}

TEST(ClassicStart, RefusingPersonalisedAdvertsReachesTheAdvertManager) {
  TempFolder data;
  {
    Driver drive({.data = data.Path(), .classic = true});
    MoveToCentralEurope();
    drive.Boot();
    GiveAge(drive);
    ASSERT_TRUE(drive.Until("AdsRequestPanel", 1));
    drive.Tap("AdsNO");
    // A refusal is stored as 1 in AdsRequest, and CCPAid records that the question was answered.
    EXPECT_EQ(drive.Get(Keys::kAdsRequest), 1);
    EXPECT_EQ(drive.Get(Keys::kCCPAid), 1);
    EXPECT_EQ(MobileAdsManager::Instance()->ConsentStatus, ConsentType::NonPersonalized);
    EXPECT_TRUE(drive.Until("MenuScene", 6));
  }
  Driver drive({.data = data.Path(), .classic = true});
  MoveToCentralEurope();
  drive.Boot();
  EXPECT_EQ(drive.Until("AdsRequestPanel|PolicyPanel|MenuScene", 6), "MenuScene");
  // Nothing is tapped in this launch, yet the refusal still has to be in force.
  EXPECT_EQ(MobileAdsManager::Instance()->ConsentStatus, ConsentType::NonPersonalized);
}

TEST(ClassicStart, AnsweringTheAdvertQuestionLaterKeepsTheAgeGivenFirst) {
  TempFolder data;
  {
    Driver drive({.data = data.Path(), .classic = true});
    // A player who accepted the policy and gave an age earlier, but has no advert answer saved.
    // Written before Boot, so the launch goes straight to the advert question.
    drive.Set(Keys::kPolicyPlayer, 1);
    drive.Set(Keys::kPlayerAge, 30);
    MoveToCentralEurope();
    drive.Boot();
    ASSERT_TRUE(drive.Until("AdsRequestPanel", 0.5f));
    EXPECT_FALSE(drive.Until("PolicyPanel|IntroPanel", 0));
    drive.Tap("AdsYes");
    EXPECT_EQ(drive.Get(Keys::kPlayerAge), 30);
    // Consent is stored as 0, the reverse of what the key's name may suggest.
    EXPECT_EQ(drive.Get(Keys::kAdsRequest), 0);
    EXPECT_EQ(MobileAdsManager::Instance()->ConsentStatus, ConsentType::Personalized);
    EXPECT_EQ(MobileAdsManager::Instance()->Age, 30);
    EXPECT_TRUE(drive.Until("MenuScene", 6));
  }
}

TEST(ClassicStart, TheFirstLaunchSetsTheVolumesAndTheMuteLastsIntoTheNextLaunch) {
  TempFolder data;
  {
    Driver drive({.data = data.Path(), .classic = true});
    drive.Boot();
    drive.Wait(0.1f);
    EXPECT_EQ(drive.Get<float>(Keys::kSoundV), 1.f);
    EXPECT_EQ(drive.Get<float>(Keys::kMusicV), 0.6647319f);
    EXPECT_EQ(Mixer::Level(MixerGroup::Sound), 0.f);
    // The first launch puts the music at exactly -4, while the saved volume works out as 20 *
    // log10(0.6647319), about -3.55. The next launch expects that second figure.
    EXPECT_EQ(Mixer::Level(MixerGroup::Music), -4.f);
    EXPECT_EQ(Mixer::ListenerVolume(), 1.f);
    Scene::Current().FindComponent<OptionsIntro>()->OffAllSound();
  }
  Driver drive({.data = data.Path(), .classic = true});
  drive.Boot();
  drive.Wait(0.1f);
  // The mute acts on the listener, not on the groups: the music group below keeps its own level
  // while nothing is heard.
  EXPECT_EQ(Mixer::ListenerVolume(), 0.f);
  EXPECT_NEAR(Mixer::Level(MixerGroup::Music), -3.55f, 0.01f);
}

}  // namespace
}  // namespace tumbrelin
