/*
 * Builds the maze scene in one pass. BuildMaze picks a map, sets up the kit, camera and path grid,
 * then places the landscape, the treasure's trigger, the chest, the waypoints and each seat's mat
 * before the players are added. The order matters at the end: a seeker is built with the chest,
 * and it gets its mat and its rivals only once all seekers exist. From then on MazePlayer runs on
 * the references set here.
 */
#include "minigames/racing/maze/maze_scene.h"

#include "core/session/palette.h"
#include "core/widgets/theme.h"
#include "minigames/kit/round_kit.h"
#include "minigames/racing/maze/maze_chest.h"
#include "minigames/racing/maze/maze_game_controller.h"
#include "minigames/racing/maze/maze_landscape.h"
#include "minigames/racing/maze/maze_player.h"
#include "minigames/racing/maze/maze_points_script.h"
#include "minigames/racing/maze/maze_tags.h"

namespace tumbrelin {
namespace {

/// Figures pass through each other: in a corridor one cell wide, two who meet could not get by.
constexpr int kFiguresLayer = 9;

// Units.
constexpr float kFigureRadius = 0.27f;
constexpr float kFigureScale = 0.8f;
/// How far inside the room's walls a figure counts as there.
constexpr float kRoomMargin = MazeMap::kWall / 2 + 0.2f;

// Units a second.
constexpr float kHumanSpeed = 3.3f;
// Holds for a bot until it arrives; MazePlayer::Arrive then raises the agent's limit to MoveSpeed.
constexpr float kBotSpeed = 2.3f;

/// The one of the cells that lies in a seat's corner of the maze.
Vec2 InCornerOf(Seat seat, const std::vector<Vec2>& cells) {
  // Only the signs count: the top left cell at (-7.84, 3.36) matches the corner with negative x
  // and positive y. A cell on a middle line has a coordinate of 0 and matches no corner.
  const Vec2 corner = CornerPlaces(Vec2(1))[seat];
  for (Vec2 cell : cells) {
    if (cell.x * corner.x > 0 && cell.y * corner.y > 0) return cell;
  }
  // Without a match the seat gets the first cell, so the list must not be empty.
  return cells.front();
}

Object& AddChest(Scene& scene, Vec2 place, MazeGameController& controller) {
  Object& chest = scene.Add("Chest", place).SetOrder(Order::kActors).Box({0.9f, 0.55f}, {0, 0.1f});
  chest.AddChild("Shadow", {0, -0.05f}).SetOrder(Order::kShadows).Sprite("fx/shadow").SetScale({1.4f, 0.6f});
  chest.AddChild("Box").Sprite("maze/chest");
  Object& lid = chest.AddChild("Lid", {0, 0.42f}).Sprite("maze/lid");
  // Gold and glow start inactive; the script receives references to both, and to the lid, below.
  Object& gold = chest.AddChild("Gold", {0, 0.42f}).Sprite("maze/gold").SetActive(false);
  // clang-format off
  Object& glow = chest.AddChild("Glow", {0, 0.45f}).SetOrder(Order::kEffects).SetActive(false).With<Particles>(
      ParticleStyle{.picture = "fx/spark", .colors = {Theme::kGold, kWhite}, .rate = 9, .life = {0.5f, 0.9f},
                    .speed = {0.6f, 1.4f}, .direction = 90, .spread = 70, .area = {0.7f, 0.1f}, .size = {0.4f, 0.7f},
                    .endSize = 0.2f, .spin = {-180, 180}});
  // Active from the start and not handed to the script.
  chest.AddChild("Twinkle", {0, 0.35f}).SetOrder(Order::kEffects).With<Particles>(
      ParticleStyle{.picture = "fx/star", .colors = {Theme::kGold}, .rate = 2.5f, .life = {0.6f, 1},
                    .speed = {0}, .area = {1.1f, 0.6f}, .size = {0.3f, 0.5f}, .endSize = 0.1f, .fadeIn = 0.4f});
  // clang-format on
  MazeChest& script = chest.Add<MazeChest>();
  script.Lid = lid;
  script.Gold = gold;
  script.Glow = glow;
  controller.Chest = script;
  return chest;
}

MazePlayer& BuildSeeker(Object& object, Seat seat, Object& chest) {
  // MazePlayer::Steered looks for obstacles on layer 0 alone, so on this layer a figure blocks
  // neither its own way nor another's there.
  object.SetLayer(kFiguresLayer);
  MazePlayer& player = AddWalker<MazePlayer>(object, seat, kFigureRadius);
  player.MoveSpeed = kHumanSpeed;
  // Steered tests for free space with this radius, so it has to match the body's.
  player.Radius = kFigureRadius;
  player.Look->Self().SetScale(kFigureScale);
  player.ChestTarget = chest;
  PathAgent& agent = object.Add<PathAgent>();
  agent.MaxSpeed = kBotSpeed;
  // MazePlayer switches the agent on when play starts for a bot, but only on arrival for a human,
  // whom it would otherwise lead about against the stick.
  agent.SetEnabled(false);
  player.PathScript = agent;
  return player;
}

void BuildMaze(Scene& scene) {
  const std::vector<MazeMap>& mazes = MazeMaps::Instance().All();
  // SetMaze is given the number of mazes and its result is used as an index; at() throws if that
  // is out of range.
  const MazeMap& map = mazes.at(MazeGameController::SetMaze(static_cast<int>(mazes.size())));
  RoundKit kit(scene, {.game = "maze",
                       .goal = "maze.goal",
                       .music = "treasure",
                       .ambience = map.theme.ambience,
                       .halfHeight = MazeMap::kViewHalfHeight,
                       .wintry = map.theme.isWintry});
  MazeGameController& controller = kit.AddController<MazeGameController>();
  kit.CameraObject().Require<Camera>().Background = map.theme.outside;
  Physics::SetLayersCollide(kFiguresLayer, kFiguresLayer, false);

  const Bounds field{-MazeMap::kHalfSize - 0.5f, MazeMap::kHalfSize + 0.5f};
  // A corridor is 1.12 - 0.28 = 0.84 wide. A clearance of 0.3 on both sides leaves a strip of 0.24
  // for a figure's middle, still wider than a grid cell of 0.14.
  scene.Add("NavGrid").Add<NavGrid>(NavSettings{.area = field, .clearance = kFigureRadius + 0.03f, .cell = 0.14f});
  AddMazeLandscape(scene, map);

  const Bounds room = map.Room();
  // The room's box runs along the middles of its walls, so 0.14 + 0.2 = 0.34 comes off each side
  // and a figure in the corridor outside does not set off the trigger.
  scene.Add("Treasure", room.Centre()).SetTag(MazeTags::kRocket).BoxTrigger(room.Size() - 2 * kRoomMargin);
  Object& chest = AddChest(scene, map.CellsOf(std::string(1, MazeMap::kChest)).front(), controller);

  MazePointsScript& points = scene.Add("Maze").Add<MazePointsScript>();
  // The waypoints inside the room are what draws a wandering bot through the treasure's trigger.
  for (Vec2 cell : map.CellsOf(std::string{MazeMap::kWaypoint, MazeMap::kRoomWaypoint})) {
    points.MyPoints.push_back(points.Self().AddChild("Waypoint", cell));
  }

  PerSeat<Ref<MazePlayer>> seekers;
  PerSeat<Ref<Object>> places;
  PerSeat<Vec2> starts;
  const std::vector<Vec2> startCells = map.CellsOf(std::string(1, MazeMap::kStart));
  const std::vector<Vec2> placeCells = map.CellsOf(std::string(1, MazeMap::kPlace));
  for (Seat seat : kSeats) {
    starts[seat] = InCornerOf(seat, startCells);
    places[seat] = scene.Add("Place" + NameOf(seat), InCornerOf(seat, placeCells)).SetOrder(Order::kDecals);
    places[seat]->Sprite("maze/mat", ColorOf(seat));
    kit.ShowWithSeat(seat, *places[seat]);
  }
  kit.AddPlayers({.positions = starts, .markerHeight = 1.3f}, [&](Object& object, Seat seat) -> SeatPlayer& {
    return *(seekers[seat] = BuildSeeker(object, seat, chest));
  });
  kit.SwitchWithSeats(places);
  // Waits for AddPlayers, whose callback fills `seekers`; before that the references would be
  // empty.
  for (Seat seat : kSeats) {
    seekers[seat]->MyPoint = places[seat];
    // Only seats in play are listed, so an arrival never spends its random picks on an absent
    // figure.
    for (Seat other : controller.ActivePlayers()) {
      if (other != seat) seekers[seat]->OtherPlayers.push_back(seekers[other]);
    }
  }
}

}  // namespace

std::vector<SceneEntry> MazeScenes() { return {{"MazeGame", BuildMaze}}; }

}  // namespace tumbrelin
