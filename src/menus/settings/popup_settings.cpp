/*
 * Builds the settings rows once and keeps them in step with stored state. Refresh rereads
 * language, seating side and consent into the widgets on each showing and after each change. The
 * handlers for those write the new value first and call Refresh afterwards, so what is shown comes
 * from the store and not from the press. The volume sliders stand apart: they read their value
 * when built and from then on only write it.
 */
#include "menus/settings/popup_settings.h"

#include "core/save/game_data.h"
#include "core/session/keys.h"
#include "core/session/menu_manager.h"
#include "core/session/palette.h"
#include "core/session/seat_corners.h"
#include "core/settings/volumes.h"
#include "core/widgets/controls.h"
#include "core/widgets/frames.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/tools/links.h"
#include "menus/navigation.h"

namespace tumbrelin {
namespace {

/// What each language calls itself, by language id.
constexpr std::array<std::string_view, LanguagesArray.size()> kOwnNames{
    "Русский", "English", "Español",  "Português", "Türkçe",   "日本語",
    "한국어",  "Deutsch", "Français", "简体中文",  "繁體中文", "Indonesia"};

// A slider this close to zero counts as silent, so the mark does not depend on an exact float
// zero.
constexpr float kMutedUpTo = 0.001f;
constexpr float kRowWidth = 1220;
// Offsets from the middle of a row, whose half width is 610. A slider 690 wide around kControlX
// runs from -105 to 585 and stays inside.
constexpr float kIconX = -535, kControlX = 240;

/// English stands in for a stored language that is not in the list.
int ShownLanguage() {
  // A negative id means that the stored language is not in the list; used as an index it would
  // read outside both arrays.
  const int id = InTextLanguageBase::LanguageGlobalId();
  return id < 0 ? kEnglish : id;
}

// Returns the row so that the caller can put its own controls beside the label.
Object& AddRow(Object& panel, float y, float height, std::string term) {
  Object& row = AddWell(panel, "Row", {{0, y}, {kRowWidth, height}});
  AddLabel(row, "Label", {{-300, 0}, {330, 90}}, std::move(term), {.size = 50, .align = Align::Left});
  return row;
}

}  // namespace

void PopupSettings::Initialize() {
  // The rows lie 10 apart: the first covers 374 down to 250, the second 240 down to 116. A change
  // to one height or position means moving the rows below it as well.
  Object& panel = AddPopupFrame(*this, {.size = {1320, 930}, .title = "settings.title", .frosted = true}).panel;
  AddVolume(AddRow(panel, 312, 124, "settings.sound"), "SoundSlider", MixerGroup::Sound, "ui/icon_sound");
  AddVolume(AddRow(panel, 178, 124, "settings.music"), "MusicSlider", MixerGroup::Music, "ui/icon_music");
  AddLanguage(AddRow(panel, 36, 140, "settings.language"));
  AddSides(AddRow(panel, -156, 224, "settings.side"));
  AddConsent(panel);
}

void PopupSettings::AddVolume(Object& row, std::string name, MixerGroup group, std::string_view icon) {
  AddImage(row, "Icon", {{kIconX, 0}, Vec2(84)}, icon);
  Object& muted = AddImage(row, "Muted", {{kIconX, 0}, Vec2(92)}, "menu/slash").Self();
  Slider& slider = AddSlider(row, std::move(name), {{kControlX, 0}, {690, 110}});
  // Nothing is subscribed to the slider yet, so the mark has to be set by hand on the next line;
  // later moves go through the handler.
  slider.SetValue(Volumes::Get(group), false);
  muted.SetActive(slider.Value() <= kMutedUpTo);
  // The mark is both the subscriber and the object captured by reference. Each move of the slider
  // is written to the mixer group at once, without a Refresh.
  slider.Changed.Subscribe(muted, [&muted, group](float volume) {
    Volumes::Set(group, volume);
    muted.SetActive(volume <= kMutedUpTo);
  });
}

void PopupSettings::AddLanguage(Object& row) {
  // Picture and name start empty; Refresh fills them when the popup is shown.
  flag_image_ = AddImage(row, "Flag", {{kIconX, 0}, {104, 74}}, "");
  language_name_ = AddText(row, "Language", {{kControlX, 0}, {390, 90}}, "", {.size = 56, .color = Theme::kGold});
  for (const bool next : {false, true}) {
    AddButton(row, next ? "NextLanguage" : "PreviousLanguage", {{kControlX + (next ? 270 : -270), 0}, {136, 116}},
              {.icon = next ? "ui/icon_next" : "ui/icon_back"})
        .Clicked.Subscribe(*this, [this, next] { OnLanguageChange(next); });
  }
}

// Each button is a small picture of the table with the four seats in their corners, so the player
// sees where the seats go before choosing.
void PopupSettings::AddSides(Object& row) {
  constexpr Vec2 kCorner{108, 44};
  AddImage(row, "Icon", {{kIconX, 0}, Vec2(84)}, "ui/icon_person");
  for (const bool right : {false, true}) {
    Button& button = AddButton(row, right ? "RightSide" : "LeftSide",
                               {{kControlX + (right ? 173 : -173), 0}, {330, 200}}, {Theme::kCream});
    button.Clicked.Subscribe(*this, [this, right] { OnSideChange(right); });
    Object& face = button.Self().At("Face");
    face.At("Gloss").SetActive(false);
    for (const Seat seat : kSeats) {
      // Turning the sign of x mirrors the picture for the right side: a seat at the left edge of
      // one button stands at the right edge of the other, at the same height.
      const Vec2 at = kSeatCorners[seat] * kCorner * Vec2(right ? -1 : 1, 1);
      Object& disc = AddImage(face, NameOf(seat), {at, Vec2(76)}, "ui/knob", ColorOf(seat)).Self();
      AddText(disc, "Number", {{0, 2}, Vec2(60)}, std::to_string(Index(seat) + 1), {.size = 42});
    }
    // The bool serves as the index, left 0 and right 1, and Refresh relies on that order.
    side_marks_[right] =
        AddImage(face, "Mark", {.size = Vec2(104)}, "ui/icon_check", Theme::kGreen).Self().With<PopIn>();
  }
}

// All three buttons take the same place at the foot of the panel. Refresh compares one status with
// three different values, so at most one of them is visible.
void PopupSettings::AddConsent(Object& panel) {
  const auto add = [&](std::string name, const char* icon, const char* term, std::function<void()> press) -> Object& {
    Button& button = AddButton(panel, std::move(name), {{0, -348}, {900, 120}}, {Theme::kBlue, icon, term, 42});
    button.Clicked.Subscribe(*this, std::move(press));
    return button.Self();
  };
  privacy_button_ = add("OnPrivacy", "ui/icon_info", "settings.privacy", [this] { OnPrivacy(); });
  personalized_button_ = add("PersonalizedButton", "ui/icon_video", "settings.ads-on", [this] { OnAds(true); });
  non_personalized_button_ =
      add("NonPersonalizedButton", "ui/icon_video", "settings.ads-off", [this] { OnAds(false); });
}

void PopupSettings::Refresh() {
  const MobileAdsManager& ads = *MobileAdsManager::Instance();
  // Outside the EEA a stored answer is ignored and the status counts as unknown, which leaves the
  // privacy button as the one shown.
  const ConsentType consent = ads.InEEA ? ads.ConsentStatus : ConsentType::Unknown;
  privacy_button_->SetActive(consent == ConsentType::Unknown);
  // Each advert button offers the opposite of the present choice: a player with non-personalized
  // adverts gets the button that turns personalized ones on.
  personalized_button_->SetActive(consent == ConsentType::NonPersonalized);
  non_personalized_button_->SetActive(consent == ConsentType::Personalized);

  const bool right = Prefs::IsSet(Keys::kUseRightSide);
  side_marks_[0]->SetActive(!right);
  side_marks_[1]->SetActive(right);
  // Flag and name are looked up with the same id, so kOwnNames must keep the order of
  // LanguagesArray.
  flag_image_->SetPicture(fmt::format("flags/{}", LanguagesArray[ShownLanguage()]));
  language_name_->Set(std::string(kOwnNames[ShownLanguage()]));
}

void PopupSettings::OnLanguageChange(bool next) {
  // The arrows would lead nowhere from an unknown language.
  if (InTextLanguageBase::LanguageGlobalId() < 0) InTextLanguageBase::ChangeGlobalID(kEnglish);
  // From an unknown language one press does two things: English is set above, and this steps on
  // from it.
  next ? InTextLanguageBase::ChangeToNext() : InTextLanguageBase::ChangeToPrevious();
  Refresh();
  Tween::Punch(flag_image_->Self(), 0.2f);
  MenuManager::PlaySound("button-next");
}

void PopupSettings::OnSideChange(bool right) {
  // Stored before Refresh, which reads the preference back to move the check mark.
  Prefs::Set(Keys::kUseRightSide, right);
  Refresh();
  MenuManager::PlaySound("woosh");
}

void PopupSettings::OnPrivacy() {
  OpenLink(Link::PrivacyPolicy);
  MenuManager::PlaySound("button-next");
}

// The press only asks. Consent changes when the opened popup answers true; any other answer leaves
// the status and the buttons as they were.
void PopupSettings::OnAds(bool personalized) {
  const auto onAnswer = [this, personalized](bool, const ScreenData& answer) {
    if (!answer.IsTrue()) return;
    MobileAdsManager::Instance()->SetConsentStatus(personalized ? ConsentType::Personalized
                                                                : ConsentType::NonPersonalized);
    // Swaps the button for its opposite now that the status has changed.
    Refresh();
  };
  OpenPopup(personalized ? "menu-personalized-ads" : "menu-non-personalized-ads", {}, {*this, onAnswer});
}

void PopupSettings::OnHiding() { GameData::Save(); }

}  // namespace tumbrelin
