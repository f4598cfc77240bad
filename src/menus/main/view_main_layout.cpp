/*
 * Builds the home screen's objects and binds their clicks to ViewMain's handlers. BuildViewMain
 * adds the backgrounds first, then a page that holds the title, three columns of cards, the
 * rewards on the left and the options on the right. The helpers also store in the view's public
 * fields the objects that its refresh methods later switch on and off, so each of those fields
 * must be filled before the view is first shown.
 */
#include "core/widgets/widgets.h"
#include "economy/achievements/level_badge.h"
#include "economy/wallet/coin_counter.h"
#include "engine/anim/animator.h"
#include "foundation/ui/effects/tween_animation.h"
#include "menus/decor/backgrounds.h"
#include "menus/decor/card.h"
#include "menus/decor/card_scenes.h"
#include "menus/decor/decorations.h"
#include "menus/main/view_main.h"
#include "menus/setup/availability.h"

namespace tumbrelin {
namespace {

using Handler = void (ViewMain::*)();

// The pitch less the width leaves a gap of 26 between neighbouring columns.
constexpr float kColumnPitch = 466, kColumnWidth = 440;  // of the cards and the buttons under them
constexpr float kSideInset = 140;                        // of the round buttons from the edges
// Heights shared by both sides: rewards use all three rows, options the first two.
constexpr float kSideRows[] = {225, 10, -205};

void AddColumns(ViewMain& view, Object& page) {
  struct Column {
    const char* cardName;
    Handler play;
    CardStyle card;
    void (*scene)(Object&);
    const char* buttonName;
    Handler open;
    ButtonFace button;
  };
  // CanPlay is asked while the layout is built, so a card's availability is fixed from then on;
  // showing the screen again does not renew it.
  const Column columns[] = {
      {"OnAdventureGame",
       &ViewMain::OnAdventureGame,
       {.color = Theme::kGreen, .term = "specials.adventure", .available = CanPlay(GameState::Adventure)},
       CardScenes::Adventure,
       "OnCustomize",
       &ViewMain::OnCustomize,
       {.icon = "menu/shop", .term = "menu.shop"}},
      {"OnQuickGame",
       &ViewMain::OnQuickGame,
       {.color = Theme::kBlue, .term = "menu.quick", .delay = 0.05f, .available = CanPlay(GameState::Quick)},
       CardScenes::Scuffle,
       "OnAchievements",
       &ViewMain::OnAchievements,
       {.icon = "menu/medal", .term = "menu.awards"}},
      {"OnTournamentGame",
       &ViewMain::OnTournamentGame,
       {.color = Theme::kCoral, .term = "menu.tournament", .delay = 0.1f, .available = CanPlay(GameState::Tournament)},
       CardScenes::Podium,
       "OnLeaders",
       &ViewMain::OnLeaders,
       {.icon = "menu/leaders", .term = "menu.leaders"}}};

  for (int index = 0; const Column& column : columns) {
    const float x = InRow(index++, std::ssize(columns), kColumnPitch);
    const Card card = AddCard(page, column.cardName, {{x, 38}, {kColumnWidth, 500}}, column.card);
    column.scene(card.stage);
    card.button.Clicked.Subscribe(view, column.play);
    Button& button = AddButton(page, column.buttonName, {{x, -298}, {kColumnWidth, 132}}, column.button);
    button.Clicked.Subscribe(view, column.open);
    // The lower button follows its card by 0.1, so the third column's card comes at 0.1 and its
    // button at 0.2.
    button.Self().With<PopIn>(column.card.delay + 0.1f);
  }

  // Looks up the shop's button by name, so this must come after the loop that creates it and must
  // change along with that name.
  Object& sticker =
      AddImage(page.At("OnCustomize"), "CustomStick", {{-70, -4}, {160, 62}, Anchor::kTopRight}, "ui/pill", Theme::kRed)
          .Self();
  AddLabel(sticker, "Label", {.size = {124, 44}}, "menu.new", {.size = 34});
  Throb(sticker.SetLocalRotation(-7));
  view.CustomStick = sticker;
}

// Puts a throbbing red disc with an exclamation mark on the button's corner and returns the disc,
// so that a caller can hide it apart from the button.
Object& AddBadge(Object& button) {
  Object& badge = AddImage(button, "Badge", {{62, 62}, Vec2(62)}, "ui/knob", Theme::kRed).Self();
  Object& mark = AddText(badge, "Mark", {{0, 2}, Vec2(50)}, "!", {.size = 40}).Self();
  Throb(badge);
  // The mark wags as the badge comes up.
  PunchTweenAnimation& wag = mark.Add<PunchTweenAnimation>();
  // The wag turns the mark while the throb is on its parent, so the two motions do not drive the
  // same object.
  wag.Steps = {{.type = PunchTweenAnimation::Type::Rotation, .value = {28, 0}, .vibration = 6, .elasticity = 0.6f}};
  wag.Duration = 0.7f;  // seconds
  wag.StartOnAwake = true;
  return badge;
}

/// A picture that moves on a square button, with a word across its foot.
Object& AddReward(Object& page, std::string name, int row, const ButtonFace& face, Clip motion, Callback<> open) {
  Button& button = AddBadgeButton(page, std::move(name), {{kSideInset, kSideRows[row]}, Vec2(160), Anchor::kLeft},
                                  {face.color, face.icon, face.term, 36});
  button.Clicked.Subscribe(std::move(open));
  // The looping clip sits on the icon and PopIn on the whole button, which lets the entrance and
  // the loop run without disturbing each other.
  button.Self().At("Face/Icon").With<Animator>(std::move(motion.Looping()));
  return button.Self().With<PopIn>(0.15f + 0.05f * row);
}

void AddRewards(ViewMain& view, Object& page) {
  // Still for the first 1.8 of its 2.4 seconds, then a short shake that ends at 0, where the next
  // loop starts.
  const Clip rattle = Clip("Rattle", 2.4f).Rotation("", {{1.8f, 0}, {1.9f, 9}, {2.05f, -9}, {2.2f, 6}, {2.4f, 0}});
  // A full turn at an even pace ends in the pose it began with, so the loop shows no jump.
  const Clip turn = Clip("Turn", 5).Rotation("", {{0, 0}, {5, -360, Ease::Linear}});
  const Clip bob = Clip("Bob", 1.4f).Y("", Swing(-2, 6, 1.4f));
  // Only the badge is kept here, so the daily button stays in place after its gift is collected.
  // The wheel and the free coins keep the whole button, which disappears when nothing is due.
  view.DailyBadge = AddBadge(AddReward(page, "OnDailyReward", 0, {Theme::kViolet, "menu/gift", "menu.daily"}, rattle,
                                       {view, &ViewMain::OnDailyReward}));
  view.SpinGameObject =
      AddReward(page, "OnSpin", 1, {Theme::kPink, "menu/wheel", "menu.wheel"}, turn, {view, &ViewMain::OnSpin});
  AddBadge(*view.SpinGameObject);
  view.FreeCoinsButton =
      AddReward(page, "OnFreeCoins", 2, {Theme::kGreen, "ui/coins", "menu.free"}, bob, {view, &ViewMain::OnFreeCoins});
  AddImage(*view.FreeCoinsButton, "Advert", {{62, 62}, Vec2(66)}, "ui/icon_video");
}

void AddOptions(ViewMain& view, Object& page) {
  const auto add = [&](std::string name, int row, const ButtonFace& face) -> Button& {
    Button& button = AddButton(page, std::move(name), {{-kSideInset, kSideRows[row]}, Vec2(140), Anchor::kRight}, face);
    button.Self().With<PopIn>(0.15f + 0.05f * row);
    return button;
  };
  add("OnSettings", 0, {Theme::kViolet, "ui/icon_gear"}).Clicked.Subscribe(view, &ViewMain::OnSettings);
  // Both buttons take the same place and name, since RefreshSocial shows just one of them. The
  // order matters: index 0 is the one for Russian.
  for (int index = 0; const std::string_view social : {"vk", "facebook"}) {
    Button& button = add("OnSocial", 1, {Theme::kBlue, "menu/community"});
    // The captured view points at a string literal, so it stays valid for as long as the button
    // does.
    button.Clicked.Subscribe(view, [&view, social] { view.OnSocial(social); });
    view.SocialButtons[index++] = button.Self();
  }
}

}  // namespace

void BuildViewMain(ViewMain& view) {
  view.Backgrounds = AddMenuPlaces(view.Self());
  AddFestivities(view.Self());

  Object& page = AddStretched(view.Self(), "Page");
  view.SafeEdges = View::SafeArea::LeftAndRight;
  // Only the page is listed for the safe area; the backgrounds and festivities hang on the view
  // itself, outside the page.
  view.ChildSafeArea = {page.Require<UiRect>()};
  AddTitle(AddStage(page, "Title", {0, 328}, 0.53f));
  AddColumns(view, page);
  AddRewards(view, page);
  AddOptions(view, page);
  AddLevelBadge(page, "OnNewLevel").Clicked.Subscribe(view, &ViewMain::OnNewLevel);
  AddCoinCounter(page);
}

}  // namespace tumbrelin
