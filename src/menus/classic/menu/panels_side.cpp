/*
 * Builds what surrounds the classic main panel: the awards, shop and leader board panels, then the
 * settings, community and rating parts. AddSidePanels makes each menu panel, fills its body and
 * hands the body's parent to the MenuController, which moves between panels through those
 * references. The other parts pair widgets with a script: clicks are subscribed to the script, and
 * the script receives references to what it has to show or hide later. Widgets that depend on the
 * player's situation start inactive. The menu's FirstCamera must be set beforehand, because
 * buttons are added straight to it.
 */
#include "core/widgets/controls.h"
#include "economy/achievements/older_achievements.h"
#include "economy/customization/older_customization.h"
#include "menus/classic/menu/panels.h"
#include "menus/classic/rate/rate_script.h"
#include "menus/classic/settings/options.h"
#include "menus/decor/card.h"
#include "menus/leaders/older_leader_board.h"

namespace tumbrelin {
namespace {

constexpr float kCardPitch = 466;  // of the main panel's columns

/// A volume row: an icon that is crossed out while the slider is at nothing.
Slider& AddVolume(Object& panel, std::string name, float y, std::string term, std::string icon, Ref<Object>& none) {
  Object& row = AddWell(panel, std::move(name), {{0, y}, {1000, 150}});
  Object& mark = AddImage(row, "Icon", {{-410, 0}, Vec2(100)}, icon).Self();
  // A child of the icon, so it moves and hides with it. It starts hidden and is handed out through
  // `none`, since the caller's script decides when the slider counts as silent.
  none = AddImage(mark, "None", {.size = Vec2(110)}, "menu/slash").Self().SetActive(false);
  AddLabel(row, "Label", {{-230, 0}, {220, 80}}, std::move(term), {.size = 44, .align = Align::Left});
  // Above 0, which would be minus infinity decibels: the quietest end is the mixer's silence.
  constexpr float kQuietest = 0.0001f;
  // The last argument is the slider's lower end. As an amplitude, 0.0001 is 20 * log10(0.0001) =
  // -80 dB, a finite value.
  return AddSlider(row, "Slider", {{200, 0}, {560, 110}}, kQuietest);
}

/// A question with a yes and a no, over the settings.
Ref<Object> AddRequestPanel(Object& parent, std::string name, std::string question, Options& options,
                            void (Options::*yes)(), void (Options::*no)(), std::string yesName, std::string noName) {
  // The backdrop covers the parent, and it is the backdrop that is returned, already hidden.
  // Activating that one object therefore shows the question together with its dimming.
  Object& cover = AddBackdrop(parent, std::move(name), 0.5f);
  Object& panel = AddPanel(cover, "Panel", {{0, 0}, {1100, 620}}).With<PopIn>();
  AddRibbon(panel, "Title", {0, 275}, 700, "consent.title");
  AddLabel(panel, "Question", {{0, 140}, {960, 90}}, std::move(question), {.size = 54});
  AddLabel(panel, "Explanation", {{0, -20}, {960, 200}}, "consent.explanation", {.size = 36, .wrap = true});
  AddButton(panel, std::move(yesName), {{-200, -210}, {340, 130}}, {Theme::kGreen, "ui/icon_check", "consent.yes"})
      .Clicked.Subscribe(options, yes);
  AddButton(panel, std::move(noName), {{200, -210}, {340, 130}}, {Theme::kRed, "ui/icon_close", "consent.no"})
      .Clicked.Subscribe(options, no);
  return cover.SetActive(false);
}

void AddOptions(const PanelBuild& build) {
  // The button that opens the settings goes on the main panel, while the settings themselves go on
  // the canvas. FirstCamera is dereferenced here without a check, so it has to be set first.
  Object& main = *build.menu.FirstCamera;
  Object& cover = AddBackdrop(build.canvas, "OptionsPanel", 0.6f);
  Options& options = cover.Add<Options>();
  options.OptionsPanel = cover;
  Object& panel = AddPanel(cover, "Panel", {{0, -10}, {1160, 860}}).With<PopIn>();
  AddRibbon(panel, "Title", {0, 395}, 800, "settings.title");
  Button& close =
      AddButton(panel, "CloseOptionsPanel", {{-40, -40}, Vec2(120), Anchor::kTopRight}, {Theme::kRed, "ui/icon_close"});
  // Marks the button that the back action stands for while this panel is open.
  close.IsBack = true;
  close.Clicked.Subscribe(options, &Options::CloseOptionsPanel);

  Slider& sound = AddVolume(panel, "Sound", 200, "settings.sound", "ui/icon_sound", options.SoundNone);
  sound.Changed.Subscribe(options, &Options::SetSoundLevel);
  options.SoundSlider = sound;
  Slider& music = AddVolume(panel, "Music", 30, "settings.music", "ui/icon_music", options.MusicNone);
  music.Changed.Subscribe(options, &Options::SetMusicLevel);
  options.MusicSlider = music;

  // Three buttons share this one rectangle and all start hidden. Options may show at most one of
  // them at a time, or they would overlap.
  const Place wide{{0, -150}, {760, 120}};
  options.AdsRemoveRequestButton =
      AddButton(panel, "OpenRemoveRequest", wide, {Theme::kViolet, "ui/icon_info", "settings.ads-off", 38})
          .Self()
          .SetActive(false);
  options.AdsRemoveRequestButton->Require<Button>().Clicked.Subscribe(options, &Options::OpenRemoveRequest);
  options.AdsAddRequestButton =
      AddButton(panel, "OpenAddRequest", wide, {Theme::kViolet, "ui/icon_info", "settings.ads-on", 38})
          .Self()
          .SetActive(false);
  options.AdsAddRequestButton->Require<Button>().Clicked.Subscribe(options, &Options::OpenAddRequest);
  options.OtherButton = AddButton(panel, "OpenMyURL", wide, {Theme::kViolet, "ui/icon_info", "settings.privacy", 44})
                            .Self()
                            .SetActive(false);
  // Leads to the same handler as the policy button below; the two differ only in place, size and
  // colour.
  options.OtherButton->Require<Button>().Clicked.Subscribe(options, &Options::ConfidenceButton);
  Button& policy =
      AddButton(panel, "ConfidenceButton", {{0, -300}, {560, 110}}, {Theme::kBlue, "", "settings.privacy", 40});
  policy.Clicked.Subscribe(options, &Options::ConfidenceButton);
  options.PolicyButton = policy.Self().SetActive(false);

  // Both questions are children of the settings backdrop, so they disappear with it. Each is also
  // inactive in its own right and must be activated separately.
  options.AddPanel = AddRequestPanel(cover, "AddPanel", "consent.switch-on", options, &Options::AddYesButton,
                                     &Options::AddNoButton, "AddYesButton", "AddNoButton");
  options.RemovePanel = AddRequestPanel(cover, "RemovePanel", "consent.switch-off", options, &Options::RemoveYesButton,
                                        &Options::RemoveNoButton, "RemoveYesButton", "RemoveNoButton");
  // Hidden only after everything inside is wired, so Options has all its references before the
  // panel is first shown.
  cover.SetActive(false);

  // Shares a card column with the community button: centres at 466 - 113 = 353 and 466 + 113 =
  // 579, each 212 wide, which leaves a gap of 14 in the middle.
  Button& open =
      AddButton(main, "OpenOption", {{kCardPitch - 113, -298}, {212, 132}}, {Theme::kViolet, "ui/icon_gear"});
  open.Self().With<PopIn>(0.2f);
  open.Clicked.Subscribe(options, &Options::OpenOption);
}

void AddSocial(const PanelBuild& build) {
  Object& main = *build.menu.FirstCamera;
  FaceBookScript& social = main.Add<FaceBookScript>();
  // Both community buttons take the same place, so the script should activate no more than one of
  // them.
  const Place place{{kCardPitch + 113, -298}, {212, 132}};
  Button& vk = AddButton(main, "VKButton", place, {Theme::kBlue, "menu/community"});
  vk.Clicked.Subscribe(social, &FaceBookScript::VKButton);
  Button& other = AddButton(main, "FAceBookButton", place, {Theme::kBlue, "menu/community"});
  other.Clicked.Subscribe(social, &FaceBookScript::FAceBookButton);
  social.SocialButtons = {vk.Self().SetActive(false), other.Self().SetActive(false)};
}

void AddRate(const PanelBuild& build) {
  Object& cover = AddBackdrop(build.canvas, "RatePanel", 0.6f);
  // These two scripts sit on the canvas and not on the rating backdrop, so hiding the backdrop
  // does not deactivate them and they can still bring it up.
  build.canvas.Add<CheckRate>();
  RateScript& rate = build.canvas.Add<RateScript>();
  rate.RatePanel = cover;
  Object& panel = AddPanel(cover, "Panel", {{0, -10}, {1100, 700}}).With<PopIn>();
  AddRibbon(panel, "Title", {0, 315}, 760, "classic.rate.title");
  Object& stars = AddRect(panel, "Stars", {{0, 170}, {600, 120}});
  for (int star = 0; star < 5; ++star)
    AddImage(stars, fmt::format("Star{}", star + 1), {{InRow(star, 5, 110), 0}, Vec2(100)}, "ui/star");
  // The two texts occupy the same rectangle and start hidden; RateScript holds both and switches
  // between them.
  rate.Text1 = {AddLabel(panel, "Text1", {{0, 10}, {960, 170}}, "classic.rate.first", {.size = 46, .wrap = true})
                    .Self()
                    .SetActive(false)};
  rate.Text2 = {AddLabel(panel, "Text2", {{0, 10}, {960, 170}}, "classic.rate.second", {.size = 46, .wrap = true})
                    .Self()
                    .SetActive(false)};
  AddButton(panel, "RateNow", {{-210, -200}, {380, 130}}, {Theme::kGreen, "ui/star", "classic.rate.now", 44})
      .Clicked.Subscribe(rate, &RateScript::RateNow);
  // Later and NoThanks also share one place and both answer the back action, so only one of the
  // pair should be active at a time.
  Button& later = AddButton(panel, "Later", {{210, -200}, {380, 130}}, {Theme::kOrange, "", "classic.rate.later", 44});
  later.IsBack = true;
  later.Clicked.Subscribe(rate, &RateScript::Later);
  rate.LaterButton = later.Self().SetActive(false);
  Button& no = AddButton(panel, "NoThanks", {{210, -200}, {380, 130}}, {Theme::kRed, "", "classic.rate.no", 44});
  no.IsBack = true;
  no.Clicked.Subscribe(rate, &RateScript::NoThanks);
  rate.NoButton = no.Self().SetActive(false);
  cover.SetActive(false);
}

}  // namespace

void AddSidePanels(const PanelBuild& build) {
  MenuController& menu = build.menu;
  // The body is what gets filled, but its parent is the whole panel with its title and back
  // button. That parent is what the menu must hold, here and for the panels below.
  const ViewFrame awards =
      AddMenuPanel(build, "AchiveCamera", "menu.awards", {0, 1}, "AchivScreenBack", &MenuController::AchivScreenBack);
  menu.CheckForAchieves = AddOlderAchievements(awards.body).checks;
  menu.AchiveCamera = *awards.body.Parent();
  const ViewFrame shop =
      AddMenuPanel(build, "CustomCamera", "menu.shop", {0, -1}, "CustomScreenBack", &MenuController::CustomScreenBack);
  AddOlderCustomization(shop.body);
  menu.CustomCamera = *shop.body.Parent();
  const ViewFrame leaders = AddMenuPanel(build, "LeaderCamera", "leaders.title", {-1, 1}, "LeaderScreenBack",
                                         &MenuController::LeaderScreenBack);
  AddOlderLeaderBoard(leaders.body);
  menu.LeaderCamera = *leaders.body.Parent();
  // Sits on the menu's own object. BoardCamera is copied from the menu, so LeaderCamera has to be
  // assigned before this point or an empty reference would be copied.
  OpenLeaderBoard& turn = menu.Self().Add<OpenLeaderBoard>();
  turn.MainCamera = menu.FirstCamera;
  turn.BoardCamera = menu.LeaderCamera;
  menu.Leaders = turn;
  AddOptions(build);
  AddSocial(build);
  AddRate(build);
}

}  // namespace tumbrelin
