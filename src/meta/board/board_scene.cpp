/*
 * Builds the scene of the board game, for either of two boards that differ in the data they are
 * read from. BuildBoard makes the controller first and stores in it the parts that the game works
 * with: tiles, view, pieces, dice, controls and panels. Later parts find earlier ones through the
 * controller, above all through Tiles, ActivePlayers and Seats, so the order of the calls matters:
 * the tiles come before what reads their layout, and the pieces before the controls and panels
 * made for them.
 */
#include "meta/board/board_scene.h"

#include "core/figure/figure_clips.h"
#include "core/minigame/bots/game_object_sens.h"
#include "core/minigame/hit_controller.h"
#include "core/minigame/pause_script.h"
#include "core/minigame/player_switcher.h"
#include "core/session/match.h"
#include "core/widgets/widgets.h"
#include "economy/customization/worn_effect.h"
#include "meta/board/board_dice.h"
#include "meta/board/board_effects.h"
#include "meta/board/board_hud.h"
#include "meta/board/board_inventory.h"
#include "meta/board/board_play_mini_game.h"
#include "meta/board/board_results.h"
#include "meta/board/board_scenery.h"
#include "meta/board/board_signposts.h"
#include "meta/board/board_tutorial.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/round_banners.h"
#include "minigames/kit/seat_controls.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

// Units.
constexpr float kOverview = 13.5f;  // half the height of the view that holds the whole board
constexpr float kPieceRadius = 0.35f;
// A punch lands at up to 0.5 + 0.35 = 0.85 between centres, while two bodies touch at 0.7.
constexpr float kPunchRadius = 0.5f;
constexpr float kBotSight = 8;

constexpr int kPieceLayer = 8;

// Sits on a figure within a hidden object and starts the tumble afresh each time that object is
// shown.
class FallsWhenShown : public Component {
  void OnEnabled() override { Self().Require<Figure>().Anim().Restart(FigureClips::kTumble); }
};

// CamMove sits on the controller's own object and the camera hangs from it, so moving that object
// moves the view. The limits lie 3 units inside the left and right edges of the board and 1 above
// its top.
void AddCamera(Scene& scene, BoardGameController& game) {
  const Bounds board = game.Tiles->Layout.Extent();
  Object& camera = AddGameCamera(scene, kOverview).SetParent(&game.Self(), false);
  game.View = game.Self().SetPosition(board.Centre() + Vec2(0, 1)).Add<CamMove>();
  game.View->MyCamera = camera.Require<CameraManager>();
  game.View->Limits = {board.min + Vec2(3, 0), board.max + Vec2(-3, 1)};
}

/// Planes come from well outside the board, so that there is always a whole run to the target.
void AddAirfields(Scene& scene, const Bounds& board) {
  // On a board 20 by 10, a corner of (1, 1) gives a point 22 to the right of the centre and 9
  // above it.
  for (Vec2 corner : kSeatCorners) {
    scene.Add("Spawnpoint", board.Centre() + corner * (board.Size() / 2.f + Vec2(12, 4))).SetTag("Spawnpoint");
  }
}

// Links the two both ways: the piece reaches its HitController through Hits when damage knocks it
// down, and the HitController gives the piece its health back through the callback.
void AddKnockDown(Scene& scene, BoardPlayer& piece, Vec2 cemetery) {
  Object& holder = scene.Add("HitController" + NameOf(piece.Owner));
  Object& limp = holder.AddChild("Stickman").SetOrder(Order::kActors).SetScale(kPieceScale).SetActive(false);
  AddDressedFigure(limp, piece.Owner).Self().With<FallsWhenShown>();
  Effects::AddDizzyStars(limp, {-0.5f, 0.75f}).SetActive(true);

  HitController& hits = holder.Add<HitController>();
  hits.Player = piece.Self();
  hits.StickmanPrefab = limp;
  hits.IsBoardGame = true;
  hits.CemeteryTransform = holder.AddChild("Cemetery", cemetery);
  hits.RestoreHealth = {piece, &BoardPlayer::RestoreHealth};
  piece.Hits = hits;
}

BoardPlayer& AddPiece(Scene& scene, BoardGameController& game, Seat seat, bool isBot) {
  const BoardLayout& layout = game.Tiles->Layout;
  Object& object = scene.Add(ObjectNameOf(seat)).SetTag("Player").SetLayer(kPieceLayer).SetOrder(Order::kActors);
  BoardPlayer& piece = object.With<Body>(BodySettings{.type = BodyType::Kinematic}).Add<BoardPlayer>(seat);
  piece.Game = game;
  piece.IsAIPlayer = isBot;
  piece.StartPos = layout.tiles[layout.start].position + kSharedSpots[seat];
  piece.MyCollider = object.Add<Collider>(ColliderShape::Circle(kPieceRadius), true);
  // Kept apart from MyCollider, so that OnTriggerEnter can tell a blow received from one dealt: it
  // ignores contacts of any collider but MyCollider.
  piece.HitCollider = object.AddChild("HitCollider").SetTag(Harm::kPunch).CircleTrigger(kPunchRadius).SetActive(false);
  piece.Look = object.AddChild("Look").Add<PieceLook>(seat);
  object.AddChild("Effect").With<PlayerParticlesEffect>(seat);
  piece.Inventory = scene.Add("Bonus" + NameOf(seat)).Add<BordBonusController>(piece);
  AddKnockDown(scene, piece, layout.cemetery);
  if (isBot) {
    piece.CheckTarget = object.Add<GameObjectSens>();
    piece.CheckTarget->checkRadius = kBotSight;
    piece.CheckTarget->CheckLayers = MaskOf(kPieceLayer);
    // The piece lies on the very layer that it searches and would otherwise find itself.
    piece.CheckTarget->IgnoreOwnBody = true;
  }
  return piece;
}

// The die is a child of the piece and so moves along with it. A throw goes to MoveBy. What is
// returned is the hidden holder, not the die inside, because showing the holder shows both.
Object& AddMoveDie(BoardGameController& game, BoardPlayer& piece) {
  Object& holder = piece.Self().AddChild("Cube" + NameOf(piece.Owner), {0, 3}).SetOrder(Order::kLabels);
  Object& die = AddRect(AddPixelSpace(holder.SetActive(false).With<PopIn>(), "Pixels"), "OpenCube", {{}, Vec2(260)});
  die.Add<CubeScript>(piece.Owner, piece.IsAIPlayer).Thrown.Subscribe(game, &BoardGameController::MoveBy);
  return holder;
}

void AddControls(Object& hud, BoardGameController& game, const Lineup& lineup) {
  PerSeat<Ref<Object>> sticks;
  for (Seat seat : kSeats) {
    // Unused sticks too: the side switch trades places with them.
    sticks[seat] = AddSeatStick(hud, seat).Self().SetActive(false);
    // The bag rides beside the stick. Grown from the stick's centre it would slide out of it, away from a thumb that
    // taps where it is due: each grows in its own place instead.
    sticks[seat]->Require<PopIn>().SetEnabled(false);
    for (const char* part : {"Base", "Knob"}) sticks[seat]->At(part).With<PopIn>();
    // A bot's seat or an empty one keeps its stick hidden, and the controller gets no joystick for
    // it.
    if (!lineup.IsHuman(seat)) continue;
    BoardSeat& parts = game.Seats[seat];
    parts.joystick = sticks[seat];
    parts.inventoryButton = AddInventoryButton(hud, *parts.joystick, *parts.piece->Inventory, game);
  }
  PlayerSwitcher& switcher = hud.Add<PlayerSwitcher>();
  switcher.redGreenControllers = {sticks[Seat::Red], sticks[Seat::Green]};
  switcher.blueYellowControllers = {sticks[Seat::Blue], sticks[Seat::Yellow]};
}

void BuildBoard(Scene& scene, std::string_view board) {
  constexpr int kOverlayOrder = 10;
  BoardGameController& game = scene.Add("BoardGameController").Add<BoardGameController>();
  game.Tiles = scene.Add("Tiles").Add<BoardTiles>(BoardLayout::Read(board));
  AddBoardScenery(scene, board, game.Tiles->Layout);
  AddCamera(scene, game);
  AddAirfields(scene, game.Tiles->Layout.Extent());
  AddWayMarks(scene, game);

  Object& hud = AddCanvas(scene, "Hud");
  game.PauseButton = AddPause(scene, hud);
  AddChestPointer(hud, game);
  const Lineup lineup = Lineup::Current();
  for (Seat seat : lineup.SeatsInPlay()) {
    BoardPlayer& piece = AddPiece(scene, game, seat, lineup.IsBot(seat));
    game.ActivePlayers.push_back(piece);
    // Replaces the whole entry of the seat, so it has to come before AddControls and the panels,
    // which fill in further fields of the same entry.
    game.Seats[seat] = {.piece = piece, .cube = AddMoveDie(game, piece), .banner = AddTurnBanner(hud, seat)};
  }
  AddSeatCards(hud, game);
  game.Prompt = AddPromptLine(hud);
  game.ControlTrays = AddControlTrays(hud);
  AddControls(hud, game, lineup);

  Object& overlay = AddCanvas(scene, "Overlay", kOverlayOrder);
  AddBoardTutorial(overlay, game);
  AddTurnOrderPanel(overlay, game);
  AddPrizePanel(overlay, game);
  game.LoadMiniGame =
      AddBackdrop(overlay, "LoadMiniGame").SetActive(false).With<FadeIn>().With<BoardPlayMiniGame>(game);
  AddGameOverPanel(overlay, game);
  AddCurtain(scene);
}

}  // namespace

// Nothing is built here: each entry pairs a scene's name with the function that builds its board
// when called.
std::vector<SceneEntry> BoardScenes() {
  return {{"BoardGame", [](Scene& scene) { BuildBoard(scene, "island"); }},
          {"BoardGame2", [](Scene& scene) { BuildBoard(scene, "peaks"); }}};
}

}  // namespace tumbrelin
