/*
 * Assembles the older menu's start scene: the lasting objects and services first, then a canvas
 * with the intro, the loading texts and two question panels. The Intro component is the hub. The
 * builders store the panels, texts and controls it needs in its fields and subscribe its methods
 * to the buttons, so the scene's layout is settled here and its flow there.
 */
#include "menus/classic/classic_start_scene.h"

#include "core/localization/language_data.h"
#include "core/startup/intro_manager.h"
#include "core/startup/lasting_objects.h"
#include "core/widgets/controls.h"
#include "economy/achievements/achievements_manager.h"
#include "economy/rewards/older_daily.h"
#include "foundation/time/world_time_api.h"
#include "foundation/ui/effects/moving_images.h"
#include "foundation/ui/text/text_counter.h"
#include "menus/classic/start/game_language.h"
#include "menus/classic/start/intro.h"
#include "menus/classic/start/options_intro.h"
#include "menus/consent/popup_policy.h"
#include "menus/start/intro_show.h"

namespace tumbrelin {
namespace {

constexpr float kOldest = 99;  // on the age slider

/// One loading text for each language, in that language, its dots growing; `GameLanguage` shows one.
Object& AddLoadingTexts(Object& canvas) {
  constexpr float kDotTime = 0.35f;  // seconds
  Object& corner = AddRect(canvas, "LoadingText", {{300, 56}, {560, 70}, Anchor::kBottomLeft}).With<FadeIn>();
  GameLanguage& language = corner.Add<GameLanguage>();
  const InTextLanguageData& texts = InTextLanguageData::Instance();
  for (const std::string_view name : LanguagesArray) {
    const std::string loading = texts.GetTranslation("start.loading", name);
    // Begins with all three dots, as in the last step of the cycle below.
    Text& text = AddText(corner, std::string(name), {.size = {560, 70}}, FormatText(loading, {"..."}),
                         {.size = 46, .align = Align::Left});
    TextCounter& dots = text.Self().Add<TextCounter>();
    dots.Delay = kDotTime;
    // The dots go in through the translation's own placeholder, so each language decides where
    // they stand. Four steps of 0.35 seconds make a round of 1.4: no dots at 0, one at 0.35, two
    // at 0.7, three at 1.05.
    for (const char* shown : {"", ".", "..", "..."}) dots.Texts.push_back(FormatText(loading, {shown}));
    // Pushed in the order of LanguagesArray, so a place in this list stands for the same language
    // there. The counter restarts when its object is enabled, so a text switched on later begins
    // without dots.
    language.LoadingText.push_back(text.Self().SetActive(false));
  }
  return corner;
}

/// A shade over the start, with stars drifting across it.
Object& AddStarryCover(Object& canvas, std::string name) {
  Object& cover = AddBackdrop(canvas, std::move(name), 0.55f);
  cover.Add<ScrollingImage>("start/pattern");
  return cover;
}

void AddPolicyPanel(Object& canvas, Intro& intro) {
  Object& cover = AddStarryCover(canvas, "PolicyPanel");
  Object& panel = AddPanel(cover, "Panel", {{0, -10}, {1240, 880}});
  AddRibbon(panel, "Title", {0, 400}, 900, "policy.title");
  Object& well = AddWell(panel, "Well", {{0, 140}, {1100, 360}});
  AddLabel(well, "Question", {{0, 120}, {900, 80}}, "policy.age", {.size = 60});
  intro.AgeText = AddText(well, "AgeText", {{0, 20}, {300, 130}}, "-", {.size = 120, .color = Theme::kGold});
  Slider& slider = AddSlider(well, "AgeSlider", {{0, -110}, {900, 110}}, 0, kOldest);
  // The age moves in steps of one, from 0 to 99.
  slider.WholeNumbers = true;
  // Nothing here links the slider to AgeText, which still shows its dash; Intro is given both.
  intro.AgeSlider = slider;

  AddPolicyNotice(panel, {0, -140});
  Button& confirm = AddButton(panel, "Confirm", {{0, -320}, {260, 140}}, {Theme::kGreen, "ui/icon_check"});
  confirm.IsDefault = true;
  confirm.Clicked.Subscribe(intro, &Intro::Confirm);
  intro.ConfirmButton = confirm;
  // The cover and not the inner panel is handed over, so switching it takes the shade and the
  // stars along.
  intro.PolicyPanel = cover;
}

void AddAdsRequestPanel(Object& canvas, Intro& intro) {
  Object& cover = AddStarryCover(canvas, "AdsRequestPanel");
  Object& panel = AddPanel(cover, "Panel", {{0, -10}, {1160, 720}});
  AddRibbon(panel, "Title", {0, 320}, 820, "consent.title");
  AddLabel(panel, "Question", {{0, 170}, {1000, 90}}, "consent.allow", {.size = 60});
  AddLabel(panel, "Explanation", {{0, -10}, {1000, 230}}, "consent.explanation", {.size = 38, .wrap = true});
  // Both answers reach Intro through their clicks alone; unlike the confirm button, they are not
  // stored in it.
  AddButton(panel, "AdsYes", {{-220, -240}, {360, 140}}, {Theme::kGreen, "ui/icon_check", "consent.yes"})
      .Clicked.Subscribe(intro, &Intro::AdsYes);
  AddButton(panel, "AdsNO", {{220, -240}, {360, 140}}, {Theme::kRed, "ui/icon_close", "consent.no"})
      .Clicked.Subscribe(intro, &Intro::AdsNO);
  intro.AdsRequestPanel = cover;
}

}  // namespace

void BuildClassicStartScene(Scene& scene) {
  AddLastingObjects(scene);
  AddAchievementsManager(scene);
  scene.Add("OptionsIntro").With<OptionsIntro>();
  // Asked now, so that the older leaderboard has its answer by the menu.
  if (!WorldTimeAPI::Instance()) scene.Add("WorldTime").Add<WorldTimeAPI>();
  AddIntroReward(scene.Add("IntroReward"));

  Object& canvas = AddCanvas(scene, "Start");
  AddStretched(canvas, "Sky").Add<Image>("start/sky").Cover = true;
  AddRays(canvas, {0, 150}, 2900, kWhite.WithAlpha(0.16f));

  // Has to exist before the panels are built, as their builders fill its fields and subscribe its
  // methods.
  Intro& intro = scene.Add("Intro").Add<Intro>();
  Object& introPanel = AddStretched(canvas, "IntroPanel");
  intro.IntroPanel = introPanel;
  intro.IntroAnim = AddIntroShow(introPanel);
  intro.FlagAnim = AddIntroFlags(introPanel);
  // Placed on the canvas beside IntroPanel and not inside it, as are the two question panels, so
  // each can be switched without the others.
  intro.LoadingText = AddLoadingTexts(canvas);
  AddPolicyPanel(canvas, intro);
  AddAdsRequestPanel(canvas, intro);
}

}  // namespace tumbrelin
