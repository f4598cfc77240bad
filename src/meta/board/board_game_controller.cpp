/*
 * Runs a visit of the board as a chain of delayed calls and routines. A new game goes through the
 * tutorial and the opening throws to RevealChest, a running one through PayPrizes; both set order_
 * before the first PlayerMove. Each PlayerMove starts one turn, and the call after the last turn
 * brings up the mini-game. Current() reads CurentPlayer unchecked, so what uses it may run only
 * while a seat has the turn.
 */
#include "meta/board/board_game_controller.h"

#include "core/minigame/bots/game_object_sens.h"
#include "core/minigame/player_switcher.h"
#include "core/save/game_data.h"
#include "core/save/payment.h"
#include "core/session/match.h"
#include "core/session/seat_corners.h"
#include "meta/board/board_chest.h"
#include "meta/board/board_hud.h"
#include "meta/board/board_inventory.h"
#include "meta/board/board_results.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kBeforeATurn = 2, kBannerTime = 2;  // seconds

}  // namespace

std::vector<Seat> BoardGameController::SeatsInPlay() const {
  std::vector<Seat> seats;
  for (const Ref<BoardPlayer>& piece : ActivePlayers) seats.push_back(piece->Owner);
  return seats;
}

void BoardGameController::OnStart() {
  if (Prefs::Has(Keys::kBoardGame)) {
    StartRoutine(PayPrizes());
  } else {
    TutorialCanvas->SetActive(true);
  }
}

void BoardGameController::StartGame() {
  constexpr float kLookAround = 1.35f;  // seconds
  TutorialCanvas->SetActive(false);
  PlaySound("ui/button");
  CallAfter(kLookAround, [this] { StartCubesCanvas->SetActive(true); });
}

void BoardGameController::AddStartCount(Seat seat, int thrown) {
  ColorCount[seat] = thrown;
  // This counts throws and not seats, so each seat must report once. With four pieces the fourth
  // throw starts the reveal.
  if (++CurValue == std::ssize(ActivePlayers)) StartRoutine(RevealChest());
}

Routine BoardGameController::RevealChest() {
  order_ = Ranked(SeatsInPlay(), ColorCount);
  co_await Wait(1.5f);
  StartCubesCanvas->SetActive(false);
  ChestPos = Random().Int(0, kChestPlaces - 1);
  View->ZoomIn();
  ShowChestPlace(ChestPos);
  co_await Wait(1);
  InstansiateChest(ChestPos);
  PlaySound("ui/reward");
  CallAfter(kBeforeATurn, &BoardGameController::PlayerMove);
}

Routine BoardGameController::PayPrizes() {
  constexpr float kShown = 4;  // seconds
  // The saved number indexes the layout's chest places, so one out of range is pulled back to a
  // valid place.
  ChestPos = std::clamp(Prefs::Get(Keys::kChestPos), 0, kChestPlaces - 1);
  InstansiateChest(ChestPos);

  PerSeat<int> points;
  for (Seat seat : kSeats) points[seat] = Prefs::Get(Keys::NewCount(seat));
  order_ = Ranked(SeatsInPlay(), points);
  // Here order_ gives the seat for each place: if it begins with seat 2, the row of seat 2 gets
  // place 0.
  for (int place = 0; place < std::ssize(order_); ++place) Seats[order_[place]].resultRow->Place(place);
  WinMiniGamesCanvas->SetActive(true);
  PlaySound("board/keys-won");
  co_await Wait(kShown);

  // The whole board stays in view for a moment, so that everyone can plan a way to the chest.
  WinMiniGamesCanvas->SetActive(false);
  Tell("board.chest");
  co_await Wait(kBeforeATurn);
  View->ZoomIn();
  PlayerMove();
}

void BoardGameController::ShowChestPlace(int place) {
  // With no seat on turn, Tell still works because it passes the empty optional on, but Advise
  // would not.
  CurentPlayer.reset();
  View->m_Target = (*Tiles)[Tiles->Layout.chests[place].tile].Self();
  Tell("board.chest");
}

void BoardGameController::InstansiateChest(int place) {
  const ChestPlace& where = Tiles->Layout.chests[place];
  Object& chest = Scene::Current().Spawn([](Object& object) { object.Add<BoardGameChestScript>(); }, where.position);
  ActiveChest = chest.Get<BoardGameChestScript>();
  (*Tiles)[where.tile].IsReady = true;
  // Saved so that PayPrizes can put the chest back here on the next visit.
  Prefs::Set(Keys::kChestPos, place);
}

void BoardGameController::InstansiateNextChest() {
  // The offset starts at 1 and stays below the number of places, so the result is never ChestPos.
  // With five places and ChestPos 3, offsets 1 to 4 give 4, 0, 1 and 2.
  const int place = (ChestPos + Random().Int(1, kChestPlaces - 1)) % kChestPlaces;
  ShowChestPlace(place);
  InstansiateChest(place);
  PlaySound("ui/reward");
  CallAfter(kBeforeATurn, &BoardGameController::PlayerMove);
}

void BoardGameController::PlayerMove() {
  // Countindex counts turns already begun, so with four seats the fifth call ends up here.
  if (Countindex >= order_.size()) {
    CurentPlayer.reset();
    Prompt->Hide();
    LoadMiniGame->SetActive(true);
    return;
  }
  CurentPlayer = order_[Countindex++];
  View->m_Target = Current().piece->Self();
  Current().banner->SetActive(true);
  Advise("board.ready");
  PlaySound("board/turn");
  CallAfter(kBannerTime, &BoardGameController::PlayerUiActive);
}

void BoardGameController::PlayerUiActive() {
  const BoardSeat& seat = Current();
  BoardPlayer& piece = *seat.piece;
  seat.banner->SetActive(false);
  if (!piece.IsAIPlayer) {
    // The side switch trades the sticks of the left and the right.
    const float side = kSeatCorners[*CurentPlayer].x * (PlayerSwitcher::UseSwitch() ? -1.f : 1.f);
    // A positive side is the right one, which is tray 1; a negative one is tray 0.
    ControlTrays[side > 0]->SetActive(true);
    // A signed share of the canvas width: a tray of 300 on a canvas of 1500 gives 0.2 on the right
    // and -0.2 on the left.
    View->Aside = side * kControlTrayWidth / Screen::CanvasSize().x;
    seat.joystick->SetActive(true);
    seat.inventoryButton->SetActive(true);
  } else if (const auto bonus =
                 ChooseBotBonus(piece.Inventory->BonusCount(), piece.Health, bool(piece.CheckTarget->Puck))) {
    // Leaves before ActivateCube, so the die is not brought up here while the bot uses its bonus.
    return piece.Inventory->Use(*bonus);
  }
  ActivateCube();
}

void BoardGameController::ActivateCube() {
  const BoardSeat& seat = Current();
  seat.cube->SetActive(true);
  // A bot has no bag button, hence the null test first. Once DeactivateInventoryButtons has hidden
  // a human's button, the advice no longer mentions the bag.
  Advise(seat.inventoryButton && seat.inventoryButton->IsActive() ? "board.throw" : "board.throw-only");
}

void BoardGameController::DisableCube() { Current().cube->SetActive(false); }

void BoardGameController::MoveBy(int thrown) {
  Effects::Confetti(Current().cube->Position());
  DisableCube();
  DeactivateInventoryButtons();
  Current().piece->AddSteps(thrown);
}

void BoardGameController::DeactivateInventoryButtons() {
  if (Current().inventoryButton) Current().inventoryButton->SetActive(false);
}

// Safe to call for a bot, whose stick is null. Aside goes back to 0 together with the trays that
// it makes room for.
void BoardGameController::DeactivateJoystick() {
  if (Current().joystick) Current().joystick->SetActive(false);
  for (const Ref<Object>& tray : ControlTrays) tray->SetActive(false);
  View->Aside = 0;
}

void BoardGameController::Tell(std::string term) { Prompt->Show(CurentPlayer, std::move(term)); }

void BoardGameController::Advise(std::string term) {
  Tell(Current().piece->IsAIPlayer ? "board.wait" : std::move(term));
}

void BoardGameController::GameOver(Seat winner) {
  // Lives to the end of the function, so the awards at the bottom are made while it exists.
  const Payment payment;
  constexpr int kScore = 500;
  constexpr float kProfilePoints = 75;
  CurentPlayer.reset();
  Prompt->Hide();
  // DeactivateJoystick needs a seat on turn, and CurentPlayer has just been cleared, so all seats
  // are gone through instead. Bots and empty seats have no stick.
  for (Seat seat : kSeats) {
    if (Seats[seat].joystick) Seats[seat].joystick->SetActive(false);
  }
  for (const Ref<Object>& tray : ControlTrays) tray->SetActive(false);
  View->Aside = 0;
  PauseButton->SetActive(false);
  Seats[winner].winObject->SetActive(true);
  GameOverPanel->SetActive(true);
  Scene::Current().Find("BGMusic")->SetActive(false);
  PlaySound("round/win");
  CallAfter(2, [this] { GameOverButtons->SetActive(true); });

  AddSeatScore(winner, kScore);
  AddProfilePoints(kProfilePoints);
  Prefs::Add(Keys::kCompletedAdventure, 1);
}

}  // namespace tumbrelin
