/*
 * Builds three yes-or-no questions about adverts from one layout. Each popup's Initialize passes
 * its own Question to Build, which lays out the panel and binds both buttons to Answer. Answer
 * then closes the popup with the button's bool as its result.
 */
#include "menus/consent/consent_popups.h"

#include "core/session/menu_manager.h"
#include "core/widgets/controls.h"
#include "core/widgets/frames.h"

namespace tumbrelin {

void ConsentPopup::Build(const Question& question) {
  Object& panel =
      AddPopupFrame(*this, {.size = {1240, 800}, .title = "consent.title", .closable = question.closable}).panel;
  AddLabel(panel, "Question", {{0, 215}, {1100, 130}}, question.term,
           {.size = 60, .color = Theme::kGold, .wrap = true});
  Object& well = AddWell(panel, "Well", {{0, -10}, {1100, 280}});
  AddImage(well, "Icon", {{-430, 0}, {160, 160}}, "ui/icon_video");
  AddLabel(well, "Explanation", {{100, 0}, {820, 240}}, "consent.explanation",
           {.size = 42, .align = Align::Left, .wrap = true});

  // Neither answer is the default or the louder, and neither lies where the policy popup's button was just pressed.
  const auto addAnswer = [&](const std::string& name, float x, const char* icon, const char* term, bool yes) {
    Button& button = AddButton(panel, name, {{x, -265}, {340, 140}}, {Theme::kBlue, icon, term});
    // The bool is captured by value, because addAnswer has long returned when a click arrives.
    button.Clicked.Subscribe(*this, [this, yes] { Answer(yes); });
  };
  addAnswer(question.no, -340, "ui/icon_close", "consent.no", false);
  addAnswer(question.yes, 340, "ui/icon_check", "consent.yes", true);
}

void ConsentPopup::Answer(bool yes) {
  MenuManager::PlaySound("button-next");
  Hide(false, {yes});
}

void PopupPersonalizedIntro::Initialize() { Build({.term = "consent.allow", .closable = false}); }

void PopupPersonalizedAds::Initialize() { Build({.term = "consent.switch-on"}); }

// Yes here means switching away from personalised adverts, so true has the opposite sense to the
// other two questions.
void PopupNonPersonalizedAds::Initialize() { Build({.term = "consent.switch-off", .yes = "OnYes", .no = "OnNo"}); }

// These names are the keys by which the popups are shown. The "personalized" question that
// PopupPolicy shows is not among them.
void RegisterSettingsConsentPopups(PopupHost& popups) {
  popups.Register<PopupPersonalizedAds>("menu-personalized-ads");
  popups.Register<PopupNonPersonalizedAds>("menu-non-personalized-ads");
}

}  // namespace tumbrelin
