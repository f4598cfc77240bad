/*
 * Builds the main page: three large cards for the ways to play, two side buttons, the reward
 * badges, the leaderboard button, the level badge and the coin counter. Presses on the cards, side
 * buttons and leaderboard go to the menu controller, while the rewards bring their own behaviour
 * and get callbacks here. The rewards are built before the level badge whose profile they refresh,
 * so those callbacks are joined up at the end. The page stays hidden until the controller shows it
 * on starting.
 */
#include "economy/achievements/older_level.h"
#include "economy/rewards/gift_chest.h"
#include "economy/rewards/legacy_notifications.h"
#include "economy/rewards/older_daily.h"
#include "economy/rewards/older_free_coins.h"
#include "economy/rewards/older_pinata.h"
#include "economy/rewards/older_wheel.h"
#include "economy/wallet/coin_counter.h"
#include "engine/anim/animator.h"
#include "menus/classic/menu/panels.h"
#include "menus/decor/backgrounds.h"
#include "menus/decor/card.h"
#include "menus/decor/card_scenes.h"
#include "menus/decor/decorations.h"

namespace tumbrelin {
namespace {

// Leaves a gap of 26 between cards. The side buttons below use the same two numbers, which keeps
// them in line with the cards.
constexpr float kCardPitch = 466, kCardWidth = 440;

}  // namespace

void AddMainPanel(const PanelBuild& build) {
  MenuController& menu = build.menu;
  Object& page = AddStretched(build.canvas, "FirstCamera");
  // The place stays at its default of zero, so coming back to this page brings the background
  // home.
  page.Add<PanelPlace>();
  page.SetActive(false);
  menu.FirstCamera = page;
  AddFestivities(page);
  AddTitle(AddStage(page, "Title", {0, 328}, 0.53f));

  // One row for each card: its object is named after the handler it calls, and the last function
  // draws the picture on the card's stage.
  struct Mode {
    const char* name;
    void (MenuController::*handler)();
    CardStyle style;
    void (*scene)(Object&);
  };
  const Mode modes[] = {
      {"AdventureButton",
       &MenuController::AdventureButton,
       {.color = Theme::kGreen, .term = "specials.adventure"},
       CardScenes::Adventure},
      {"QuiqGameButton",
       &MenuController::QuiqGameButton,
       {.color = Theme::kBlue, .term = "menu.quick", .delay = 0.05f},
       CardScenes::Scuffle},
      {"TournamentButton",
       &MenuController::TournamentButton,
       {.color = Theme::kCoral, .term = "menu.tournament", .delay = 0.1f},
       CardScenes::Podium},
  };
  for (int index = 0; const Mode& mode : modes) {
    const float x = InRow(index++, std::ssize(modes), kCardPitch);
    const Card card = AddCard(page, mode.name, {{x, 38}, {kCardWidth, 500}}, mode.style);
    mode.scene(card.stage);
    card.button.Clicked.Subscribe(menu, mode.handler);
  }

  struct Side {
    const char* name;
    void (MenuController::*handler)();
    ButtonFace face;
  };
  const Side sides[] = {{"CustomScreen", &MenuController::CustomScreen, {.icon = "menu/shop", .term = "menu.shop"}},
                        {"AchivScreen", &MenuController::AchivScreen, {.icon = "menu/medal", .term = "menu.awards"}}};
  for (int index = 0; const Side& side : sides) {
    // Laid out as the first two of three columns, so each button stands under a card and the third
    // column stays free.
    Button& button = AddButton(page, side.name, {{InRow(index++, 3, kCardPitch), -298}, {kCardWidth, 132}}, side.face);
    button.Clicked.Subscribe(menu, side.handler);
    button.Self().With<PopIn>(0.15f);
  }

  // The sticker hangs on the shop button, which is found by the name given in the table above, so
  // the two names must change together.
  Object& sticker =
      AddImage(page.At("CustomScreen"), "NewSticker", {{-70, -4}, {160, 62}, Anchor::kTopRight}, "ui/pill", Theme::kRed)
          .Self();
  AddLabel(sticker, "Label", {.size = {124, 44}}, "menu.new", {.size = 34});
  Throb(sticker.SetLocalRotation(-7));
  menu.NewSticker = sticker;

  // The rewards down the left edge, the leaderboard at the right, as the newer menu has its rewards and settings.
  constexpr float kInset = 140;  // of the badges' middles from the edges
  // The rows are 215 apart, which leaves 55 between badges 160 high. The right edge uses the first
  // two, level with the wheel and the chest.
  constexpr float kRows[] = {225, 10, -205};
  constexpr Vec2 kBadge{160, 160};
  FortuneWheelManager& wheel = AddOlderWheel(page, {{kInset, kRows[0]}, kBadge, Anchor::kLeft}, build.canvas);
  // The reminders are optional and sit on the menu's own object; without them the wheel's callback
  // is left unset. The handler holds a Ref and tests it on each call, as the component may be gone
  // by then.
  if (TumbrelinNotifications* notifications = menu.Self().Get<TumbrelinNotifications>()) {
    wheel.WheelNotification = [reminders = Ref(*notifications)] {
      if (reminders) reminders->WheelNotification();
    };
  }
  // The chest pays into the wallet only, and refreshes nothing.
  AddGiftChest(page, {{kInset, kRows[1]}, kBadge, Anchor::kLeft}, build.canvas);
  GetFreeCoins& freeCoins = AddOlderFreeCoins(page, {{kInset, kRows[2]}, kBadge, Anchor::kLeft}, build.canvas);
  MenuReward& daily = AddOlderDailyReward(page, {{-kInset, kRows[1]}, kBadge, Anchor::kRight}, build.canvas);
  Button& leaders = AddBadgeButton(page, "LeaderScreen", {{-kInset, kRows[0]}, kBadge, Anchor::kRight},
                                   {Theme::kGreen, "menu/leaders", "menu.leaders", 36});
  leaders.Clicked.Subscribe(menu, &MenuController::LeaderScreen);

  // The older level badge, with its level-up and the profile, which every payment here refreshes.
  const OlderLevel level = AddOlderLevel(page, {{270, -85}, {390, 110}, Anchor::kTopLeft}, build.canvas);
  // Each reward gets its own copy of this handler, which does nothing once the profile is gone.
  const auto refresh = [profile = Ref(level.profile)] {
    if (profile) profile->UpdateCoins();
  };
  wheel.UpdateCoins = refresh;
  freeCoins.UpdateCoins = refresh;
  daily.UpdateCoins = refresh;
  // The pinata is not built here but looked up on the canvas, so it has to be there before this
  // function runs to get the refresh.
  if (GiftController* pinata = build.canvas.GetInChildren<GiftController>()) pinata->UpdateCoins = refresh;
  AddCoinCounter(page);
}

}  // namespace tumbrelin
