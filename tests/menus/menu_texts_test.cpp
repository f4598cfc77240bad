#include <gtest/gtest.h>

#include "core/localization/in_text_language.h"
#include "core/session/keys.h"
#include "drive/driver.h"
#include "engine/objects/scene.h"
#include "engine/render/text.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

// From the main view through every screen of the shop, the set-up and the settings.
constexpr std::array<std::string_view, 46> kTour{
    "OnSettings",      "CloseButton",  "OnCustomize",    "Kinds/Tab1",   "Kinds/Tab2",       "Kinds/Tab3",
    "Point/Hats2",     "CloseButton",  "Kinds/Tab4",     "Point/Part3",  "CloseButton",      "OnShop",
    "BackButton",      "OnChangeName", "CloseButton",    "BackButton",   "OnQuickGame",      "tank",
    "Answer1",         "Answer0",      "TankModes/Tab1", "BackButton",   "BackButton",       "BackButton",
    "OnAdventureGame", "Answer0",      "BackButton",     "BackButton",   "OnTournamentGame", "Answer0",
    "Versus",          "TankFlag1",    "BackButton",     "Championship", "Answer2",          "Cell0/sumo",
    "OnRandom",        "CloseButton",  "BackButton",     "BackButton",   "Random",           "Random",
    "Random",          "Random",       "Random",         "Random"};

/// The smallest share of its own size that any text of the screen was shrunk to, and what cannot be drawn.
struct TextCheck {
  float smallest = 1;
  std::string smallestText;
  std::vector<std::string> undrawable;
};

TextCheck CheckTexts() {
  TextCheck check;
  Scene::Current().FindIf([&](Object& object) {
    const Text* text = object.Get<Text>();
    if (!text || text->Value().empty()) return false;
    if (!CanDrawText(text->Value())) check.undrawable.push_back(text->Value());
    const float share = text->ShownSize() / text->Style.size;
    if (share < check.smallest)
      check.smallest = share, check.smallestText = object.Path() + " \"" + text->Value() + '"';
    return false;
  });
  return check;
}

TEST(MenuTexts, EveryTextDrawsAndKeepsMostOfItsSizeInEveryLanguage) {
  constexpr float kLeastShare = 0.5f;  // of its size: smaller than that, it could not be read from the sofa
  for (const std::string_view language : LanguagesArray) {
    Driver drive({.size = {1024, 768}});
    drive.Load("MenuScene");
    drive.Set(Keys::kNewGameTutorial, 1);
    drive.Set(Keys::kCoins, 5000);
    InTextLanguageBase::ChangeGlobal(language);
    drive.Wait(1);
    for (const std::string_view step : kTour) {
      // The slot machine starts a match by itself: the last of these taps finds it gone.
      if (!drive.Until("MenuScene", 0)) break;
      if (step != "Random" || drive.Until("menu-tournament-pick", 0)) drive.Tap(step);
      drive.Wait(0.8f);
      const TextCheck check = CheckTexts();
      EXPECT_GE(check.smallest, kLeastShare) << language << " after " << step << ": " << check.smallestText;
      EXPECT_EQ(check.undrawable, std::vector<std::string>{}) << language << " after " << step;
    }
  }
}

}  // namespace
}  // namespace tumbrelin
