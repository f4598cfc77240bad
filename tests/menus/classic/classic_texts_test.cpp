/*
 * Walks one fixed tour of button presses through the older menu and inspects the screen after each
 * step. One test repeats the tour per language and looks at the texts, the other repeats it per
 * screen shape and looks at the layout. The order of the tour matters, because a step's button may
 * be on a panel that an earlier step opened; a new button has to be placed where its panel is
 * showing, with a way back after it.
 */
#include <gmock/gmock.h>

#include "core/localization/in_text_language.h"
#include "core/session/keys.h"
#include "drive/driver.h"
#include "engine/objects/scene.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "support/on_screen.h"

namespace tumbrelin {
namespace {

// Through every panel of the older menu, and back.
constexpr std::string_view kTour[] = {"OpenOption",
                                      "CloseOptionsPanel",
                                      "CustomScreen",
                                      "CustomScreenBack",
                                      "AchivScreen",
                                      "AchivScreenBack",
                                      "QuiqGameButton",
                                      "TankGameButton",
                                      "Player2",
                                      "NeedBotYes",
                                      "GameMode2Tank",
                                      "GameMode3Tank",
                                      "BackToPlayers",
                                      "BackToMainMenu",
                                      "RaceGameButton",
                                      "Player1",
                                      "BackToPlayers",
                                      "BackToMainMenu",
                                      "BackToMain",
                                      "AdventureButton",
                                      "AdventurePlayer3",
                                      "AdventureNeedBotNo",
                                      "AdventureBackToPlayer",
                                      "AdventureBackToMain",
                                      "TournamentButton",
                                      "Player4",
                                      "TournamentBigButton",
                                      "x9",
                                      "SumoGameButton",
                                      "BackToTournaments",
                                      "TournamentVSButton",
                                      "BackToTournamentsVS",
                                      "TournamentRandom"};

TEST(ClassicTexts, EveryTextOfEveryPanelDrawsAndKeepsMostOfItsSizeInEveryLanguage) {
  // Texts may shrink to fit, but not below half their styled size: one styled at 40 has to be
  // shown at 20 or more.
  constexpr float kLeastShare = 0.5f;
  for (const std::string_view language : LanguagesArray) {
    // This is the narrowest of the shapes tried in the layout test below, which leaves texts the
    // least width.
    Driver drive({.size = {1024, 768}, .classic = true});
    drive.Load("MenuScene");
    // Changed after the scene has loaded, so texts that are already there have to follow the new
    // language too.
    InTextLanguageBase::ChangeGlobal(language);
    drive.Wait(0.5f);
    for (const std::string_view step : kTour) {
      Object* object = Scene::Current().Find(step);
      // Stops the whole test, remaining languages included, since later steps depend on this
      // button having worked.
      ASSERT_TRUE(object && object->Require<Button>().Interactable) << language << ": " << step;
      object->Require<Button>().Clicked();
      drive.Wait(0.6f);
      // FindIf serves as a visitor here: the callback returns false for each object, so the search
      // finds no match and carries on through the rest of the scene.
      Scene::Current().FindIf([&](Object& shown) {
        const Text* text = shown.Get<Text>();
        if (!text || text->Value().empty()) return false;
        EXPECT_TRUE(CanDrawText(text->Value())) << language << ": " << text->Value();
        EXPECT_GE(text->ShownSize() / text->Style.size, kLeastShare)
            << language << " after " << step << ": " << shown.Path() << " \"" << text->Value() << '"';
        return false;
      });
    }
  }
}

TEST(ClassicPanels, KeepEveryButtonAndListWithinTheScreenAndApartFromFourToThreeToTwentyOneToNine) {
  // The ratios are 4:3, 16:9 and 21:9; 2520 / 1080 is 2.33, the same as 21 / 9.
  for (const Vec2& size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(2520, 1080)}) {
    Driver drive({.size = size, .classic = true});
    drive.Load("MenuScene");
    drive.Wait(0.5f);
    for (const std::string_view step : kTour) {
      Scene::Current().Find(step)->Require<Button>().Clicked();
      // Leaves the panel time to finish opening, so that positions are not measured halfway
      // through a transition.
      drive.Wait(0.6f);
      // As it opens, and with every list scrolled to its end.
      for (const bool scrolled : {false, true}) {
        if (scrolled) {
          Scene::Current().FindIf([](Object& object) {
            if (ScrollView* list = object.Get<ScrollView>()) list->SetNormalizedPosition(1);
            return false;
          });
          drive.Wait(0);
        }
        EXPECT_THAT(OffTheScreen(), testing::IsEmpty()) << size.x << "x" << size.y << " after " << step;
        EXPECT_THAT(OverlappingButtons(), testing::IsEmpty()) << size.x << "x" << size.y << " after " << step;
      }
    }
  }
}

}  // namespace
}  // namespace tumbrelin
