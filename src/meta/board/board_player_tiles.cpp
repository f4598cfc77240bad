/*
 * Counts the tiles that a piece stays on and applies the one where its steps run out. OnStep times
 * the stay and calls CountTile, which marks the tile, sells a cup if it can, and otherwise takes
 * off a step. At the last step StopOn gives or takes what the tile holds and returns the key of
 * the message to tell. A cup goes through TakeCup instead, which ends the move whatever steps are
 * left.
 */
#include "core/figure/figure_clips.h"
#include "meta/board/board_chest.h"
#include "meta/board/board_effects.h"
#include "meta/board/board_game_controller.h"
#include "meta/board/board_inventory.h"
#include "meta/board/board_player.h"

namespace tumbrelin {
namespace {

// Seconds on a tile until it counts.
constexpr float kStay = 0.33f, kStayAtChest = 0.31f, kStayInFlight = 0.2f;

/// How often a hazard or a trap takes keys, where it would otherwise explode.
constexpr float kTollOdds = 0.3f;

}  // namespace

void BoardPlayer::OnStep() {
  const bool isFlying = mode_ == Mode::Rocket;
  if (!IsCanMove && !isFlying) return;
  BoardCircleScript* tile = Tiles().At(Self().Position());
  if (!tile) IsNewMove = true;
  // The chest sells a cup to whoever has the keys, also on a tile that the buyer counted before.
  if (!tile || !IsNewMove || (!CanBuyCup(*tile) && (isFlying || tile->IsCountedBy(Owner)))) return;

  Staytimer += Time::Delta();
  if (Staytimer < (isFlying ? kStayInFlight : tile->Kind == TileKind::Chest ? kStayAtChest : kStay)) return;
  Staytimer = 0;
  CountTile(*tile);
}

bool BoardPlayer::CanBuyCup(const BoardCircleScript& tile) const { return tile.IsReady && KeysCount >= kCupPrice; }

void BoardPlayer::CountTile(BoardCircleScript& tile) {
  tile.ChangeColor();
  tile.MarkFor(Owner);
  // OnStep lets a flying piece through only where a cup can be bought, so the step count below is
  // for walkers.
  if (CanBuyCup(tile)) return TakeCup(tile);
  Look->ShowSteps(--Steps);
  if (Steps > 0) return;
  StandPlayer();
  Game->Tell(StopOn(tile));
}

std::string BoardPlayer::StopOn(BoardCircleScript& tile) {
  constexpr float kHealing = 40;
  const Vec2 at = tile.Self().Position();
  switch (tile.Kind) {
    case TileKind::Bonus:
      ShowBonusWon(at, Inventory->AddBonus());
      return "board.got-bonus";
    case TileKind::Health:
      if (Health < kFullHealth) ShowHealing(at);
      AddHealth(kHealing);
      return "board.healed";
    case TileKind::Keys: {
      const int found = Random().Int(1, 5);
      KeysCount += found;
      ShowKeysWon(at, found);
      return "board.got-keys";
    }
    case TileKind::Hazard:
      if (!Random().Chance(kTollOdds)) return StepOnMine(at);
      // A shield averts the toll but not the explosion, which is drawn first: about seven stops in
      // ten explode.
      if (IsShield) break;
      LoseKeys(at);
      return "board.lost-keys";
    case TileKind::Trap:
      return StopOnTrap(*tile.TrapScript, at);
    case TileKind::Chest:
      // CountTile has already sold a cup to whoever could pay, so here the piece holds fewer than
      // 50 keys.
      if (tile.IsReady) return "board.chest";
      break;
    case TileKind::Start:
    case TileKind::Plain:
      break;
  }
  return "board.stopped";
}

std::string BoardPlayer::StopOnTrap(TrapGroupScript& trap, Vec2 at) {
  const std::optional<Seat> owner = trap.Owner();
  if (!owner) {
    trap.SetHazard(Owner);
    return "board.claimed";
  }
  if (owner == Owner) return "board.stopped";
  // Unlike on a hazard tile, a shield turns the toll into an explosion, which TakeHit can then
  // absorb.
  if (!Random().Chance(kTollOdds) || IsShield) return StepOnMine(at);
  const int toll = LoseKeys(at);
  // The owner is credited with the sum asked: if 8 are asked of a piece with 5 keys, it loses 5,
  // and 8 go to AddKeys.
  if (const Ref<BoardPlayer>& landlord = Game->Seats[*owner].piece) landlord->AddKeys(toll);
  return "board.lost-keys";
}

std::string BoardPlayer::StepOnMine(Vec2 at) {
  Explode(at, 1, Harm::kMine, Owner);
  return "board.boom";
}

/// Returns what was asked for, which may be more than the piece had.
int BoardPlayer::LoseKeys(Vec2 at) {
  const int asked = Random().Int(3, 10);
  const int lost = std::min(asked, KeysCount);
  KeysCount -= lost;
  ShowKeysLost(at, lost);
  Look->Play(FigureClips::kSulk);
  CallAfter(2, [this] { Look->Play(PieceLook::kStop); });
  return asked;
}

void BoardPlayer::TakeCup(BoardCircleScript& tile) {
  constexpr float kToTheChest = 0.8f, kAdmiring = 3;  // seconds
  if (mode_ == Mode::Rocket) Land();
  tile.IsReady = false;
  IsCanMove = false;
  Look->ShowSteps(Steps = 0);
  KeysCount -= kCupPrice;
  Prefs::Set(Keys::CupCount(Owner), ++CupCount);
  Settle();
  Look->Face(Game->ActiveChest->Self().Position() - Self().Position());
  Look->Play(FigureClips::kCheer);
  Game->DeactivateJoystick();
  Game->Tell("board.cup");

  CallAfter(kToTheChest, [this] { Game->ActiveChest->OpenChest(); });
  CallAfter(kToTheChest + kAdmiring, [this] {
    // Runs at 3.8 seconds, 3 after the chest was told to open. The count raised above decides
    // between the end of the game and another chest.
    if (CupCount >= Prefs::Get(Keys::kNeedCupCount)) return Game->GameOver(Owner);
    Look->Play(PieceLook::kStop);
    Game->InstansiateNextChest();
  });
}

}  // namespace tumbrelin
