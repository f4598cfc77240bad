/*
 * Asks for the player's age and closes with two values, the age and a consent bool. OnShowing
 * reads from its data whether consent must be asked too. OnAgeSlider turns the slider's value into
 * the stored age, the label, the button's state and the figure's size and clip. OnConfirm closes
 * at once or shows the "personalized" popup first and closes with its answer.
 */
#include "menus/consent/popup_policy.h"

#include "core/figure/figure_clips.h"
#include "core/session/palette.h"
#include "core/startup/intro_manager.h"
#include "core/widgets/controls.h"
#include "core/widgets/frames.h"
#include "foundation/ui/text/text_hyper_link.h"

namespace tumbrelin {
namespace {

constexpr float kOldest = 99;
constexpr float kGrownUp = 20;
constexpr float kInfantScale = 0.8f, kAdultScale = 1.3f;

}  // namespace

Object& AddPolicyNotice(Object& panel, Vec2 at) {
  Object& notice = AddLabel(panel, "Notice", {at, {1080, 170}}, "policy.notice", {.size = 38, .wrap = true}).Self();
  notice.Add<TextHyperLink>();
  return notice;
}

void PopupPolicy::Initialize() {
  Object& panel = AddPopupFrame(*this, {.size = {1240, 900}, .title = "policy.title", .closable = false}).panel;

  Object& well = AddWell(panel, "Well", {{0, 160}, {1100, 370}});
  AddLabel(well, "Question", {{120, 125}, {780, 80}}, "policy.age", {.size = 60});
  age_text_ = AddText(well, "AgeText", {{120, 25}, {300, 130}}, "", {.size = 120, .color = Theme::kGold});
  AddSlider(well, "AgeSlider", {{120, -105}, {780, 110}}, 0, kOldest)
      .Changed.Subscribe(*this, &PopupPolicy::OnAgeSlider);
  Figure& figure = AddFigure(AddStage(well, "Stage", {-410, -135}), PaletteColor(1));
  figure.Anim().Unscaled = true;
  figure_ = figure.Self();

  AddPolicyNotice(panel, {0, -130});

  confirm_button_ = AddButton(panel, "OnConfirm", {{0, -315}, {260, 140}}, {Theme::kGreen, "ui/icon_check"});
  confirm_button_->IsDefault = true;
  confirm_button_->Clicked.Subscribe(*this, &PopupPolicy::OnConfirm);
}

void PopupPolicy::OnShowing(const ScreenData& inData) {
  if (inData.IsEmpty()) return Hide(true);
  consent_ = inData.IsTrue();
  // Brings label, button and figure to the state of no age given, so Confirm is disabled until the
  // slider moves.
  OnAgeSlider(0);
}

void PopupPolicy::OnAgeSlider(float age) {
  // A slider at 0.5 gives age 0 and keeps the button disabled; 0.6 gives 1 and enables it.
  current_age_ = static_cast<int>(std::nearbyint(age));  // Halves go to the even neighbour.
  const bool isGiven = current_age_ > 0;
  confirm_button_->Interactable = isGiven;
  age_text_->Set(isGiven ? std::to_string(current_age_) : "-");
  // The figure grows with the unrounded age up to kGrownUp: age 10 gives 0.8 + 0.5 * 0.5 = 1.05,
  // and from 20 on it stays at 1.3.
  figure_->SetScale(Lerp(kInfantScale, kAdultScale, std::min(age / kGrownUp, 1.f)));
  figure_->Require<Figure>().Anim().Play(isGiven ? FigureClips::kCheer : FigureClips::kIdle);
}

void PopupPolicy::OnConfirm() {
  IntroManager::PlaySound("button-next");
  // When the question is not to be asked, the result carries true as its consent.
  if (!consent_) {
    Hide(false, {current_age_, true});
    return;
  }
  // The next question takes this one's place, and a second finger cannot ask it twice.
  Self().SetActive(false);
  // The popup is deactivated rather than hidden, since Hide would hand over the result before the
  // answer exists. The handler reads current_age_ when the answer comes, so this object has to
  // live until then.
  const auto onAnswer = [this](bool, const ScreenData& answer) { Hide(false, {current_age_, answer.IsTrue()}, true); };
  PopupManager::Instance()->Show("personalized", {}, {*this, onAnswer});
}

}  // namespace tumbrelin
