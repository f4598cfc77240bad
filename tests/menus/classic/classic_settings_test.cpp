/*
 * Checks the older menu's settings through the running menu scene: volume sliders, advert choice
 * buttons, the rating prompt and the social button. The tests start a classic Driver, write the
 * saved keys or clock a case needs, load the scene, press buttons by name and then compare saved
 * keys, mixer levels and the advert manager. Keys and clock go in before the load, so that the
 * scene comes up with them.
 */
#include <gtest/gtest.h>

#include "core/session/keys.h"
#include "drive/driver.h"
#include "engine/audio/audio.h"
#include "engine/base/services.h"
#include "engine/objects/scene.h"
#include "engine/ui/button.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/notifications/kept_notifications.h"
#include "menus/classic/settings/options.h"

namespace tumbrelin {
namespace {

class ZoneClock : public GameTimeClock {
 public:
  explicit ZoneClock(int hours) : offset_(std::chrono::hours(hours)) {}
  std::chrono::seconds StandardOffset() const override { return offset_; }

 private:
  std::chrono::seconds offset_;
};

// Calls Clicked on the button directly, so no pointer position is involved. The wait lets the
// click take effect before the caller looks at the scene.
bool Press(Driver& drive, std::string_view name) {
  Object* object = Scene::Current().Find(name);
  Button* button = object ? object->Get<Button>() : nullptr;
  if (!button || !button->Interactable) return false;
  button->Clicked();
  drive.Wait(0.1f);
  return true;
}

Options& OpenOptions(Driver& drive) {
  drive.Load("MenuScene");
  drive.Wait(0.1f);
  // EXPECT, because GoogleTest's ASSERT macros return void and cannot be used in a function that
  // returns a reference.
  EXPECT_TRUE(Press(drive, "OpenOption"));
  return *Scene::Current().FindComponent<Options>();
}

TEST(ClassicSettings, TheSlidersSetTheVolumesAndMarkASilencedOne) {
  Driver drive({.classic = true});
  Options& options = OpenOptions(drive);
  options.SoundSlider->SetValue(0.5f);
  EXPECT_EQ(drive.Get<float>(Keys::kSoundV), 0.5f);
  // Decibels: 20 * log10(0.5) is about -6.02.
  EXPECT_NEAR(Mixer::Level(MixerGroup::Sound), -6.02f, 0.01f);
  // The mark's threshold lies between these two values, so the slider does not have to reach its
  // end to count as silent.
  for (const auto& [value, marked] : {std::pair{0.002f, true}, {0.004f, false}}) {
    options.MusicSlider->SetValue(value);
    drive.Wait(0.05f);
    EXPECT_EQ(options.MusicNone->IsActive(), marked) << value;
  }
  // Pulled right down, a slider stops above 0: the quietest volume is the mixer's silence, not minus infinity.
  options.SoundSlider->SetValue(0);
  drive.Wait(0.05f);
  EXPECT_GT(drive.Get<float>(Keys::kSoundV), 0);
  EXPECT_NEAR(Mixer::Level(MixerGroup::Sound), Mixer::kSilence, 0.01f);
  EXPECT_TRUE(options.SoundNone->IsActive());
}

TEST(ClassicSettings, TheAdvertButtonsFollowTheTimeZoneAndTheAnswerReachesTheAdvertManager) {
  struct Case {
    int zone;
    std::optional<int> answered;  // "AdsRequest", with "CCPAid" 1; nothing: never asked
    const char* shown;            // nullptr: none of the three
  };
  for (const Case& test :
       {Case{1, 0, "OpenRemoveRequest"}, {2, 1, "OpenAddRequest"}, {1, std::nullopt, nullptr}, {3, 0, "OpenMyURL"}}) {
    Driver drive({.classic = true});
    Services::Provide<Clock>(std::make_shared<ZoneClock>(test.zone));
    if (test.answered) {
      drive.Set(Keys::kCCPAid, 1);
      drive.Set(Keys::kAdsRequest, *test.answered);
    }
    OpenOptions(drive);
    for (const char* button : {"OpenRemoveRequest", "OpenAddRequest", "OpenMyURL"}) {
      // Until with 0 looks at the present moment. The null check has to come first: a string_view
      // must not be built from nullptr, and a null expectation makes the right side false for the
      // three buttons.
      EXPECT_EQ(drive.Until(button, 0).has_value(), test.shown && std::string_view(test.shown) == button)
          << "UTC+" << test.zone << ": " << button;
    }
  }

  Driver drive({.classic = true});
  Services::Provide<Clock>(std::make_shared<ZoneClock>(1));
  // AdsRequest is left unwritten, and the remove button is still expected, as it is for a stored
  // 0.
  drive.Set(Keys::kCCPAid, 1);
  OpenOptions(drive);
  ASSERT_TRUE(Press(drive, "OpenRemoveRequest"));
  ASSERT_TRUE(Press(drive, "RemoveYesButton"));
  EXPECT_EQ(drive.Get(Keys::kAdsRequest), 1);
  EXPECT_EQ(MobileAdsManager::Instance()->ConsentStatus, ConsentType::NonPersonalized);
  // The buttons swap while the panel stays open, with no reload in between.
  EXPECT_TRUE(drive.Until("OpenAddRequest", 0));
  ASSERT_TRUE(Press(drive, "OpenAddRequest"));
  ASSERT_TRUE(Press(drive, "AddYesButton"));
  EXPECT_EQ(MobileAdsManager::Instance()->ConsentStatus, ConsentType::Personalized);
}

TEST(ClassicSettings, TheRatingIsAskedAfterTwoMenusFirstWithLaterThenWithNoThanks) {
  Driver drive({.classic = true});
  for (int menus = 0; menus < 2; ++menus) {
    drive.Load("MenuScene");
    drive.Wait(2.5f);
    EXPECT_FALSE(drive.Until("RatePanel", 0));
  }
  // The count stands at 2 after two menus, so the third load brings the question with Text1 and
  // the fourth with Text2. NoThanks moves it to 3, where a further menu leaves it.
  EXPECT_EQ(drive.Get(Keys::kRateCount), 2);
  drive.Load("MenuScene");
  drive.Wait(0.2f);
  EXPECT_TRUE(drive.Until("Text1", 0));
  EXPECT_EQ(drive.Get(Keys::kRandomCount), 1);
  drive.Load("MenuScene");
  drive.Wait(0.2f);
  EXPECT_TRUE(drive.Until("Text2", 0));
  ASSERT_TRUE(Press(drive, "NoThanks"));
  EXPECT_EQ(drive.Get(Keys::kRateCount), 3);
  drive.Load("MenuScene");
  drive.Wait(2.5f);
  EXPECT_FALSE(drive.Until("RatePanel", 0));
  EXPECT_EQ(drive.Get(Keys::kRateCount), 3);
}

TEST(ClassicSettings, TheSocialButtonFollowsTheLanguage) {
  for (const auto& [language, button] :
       {std::pair{"Russian", "VKButton"}, {"English", "FAceBookButton"}, {"", "FAceBookButton"}}) {
    Driver drive({.classic = true});
    drive.Set(Keys::kLanguage, language);
    drive.Load("MenuScene");
    drive.Wait(0.1f);
    EXPECT_TRUE(drive.Until(button, 0)) << language;
  }
}

}  // namespace
}  // namespace tumbrelin
