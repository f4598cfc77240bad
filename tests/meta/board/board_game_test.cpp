/*
 * Plays the board mode through its scene: throwing, walking, paying tiles, traps, chests, bonuses,
 * a bot and the end of the game. The BoardGame fixture sets up two players who need two cups,
 * BeginTurn places the pieces and waits for Red's die, and BoardHands does the steering and
 * tapping. Preferences carry the state into a scene, so positions, places and health are set
 * before a load, while Piece and Board give the live objects after it. Tests that need their own
 * screen size or data folder make a Driver of their own. BoardByDevice repeats the turns that
 * depend on input by touch, mouse and keyboard.
 */
#include <gmock/gmock.h>
#include <numeric>

#include "core/save/game_data.h"
#include "core/session/match.h"
#include "core/session/seat_corners.h"
#include "engine/prefs/storage.h"
#include "engine/ui/hit_test.h"
#include "meta/board/air_bomb.h"
#include "meta/board/board_chest.h"
#include "meta/board/board_hud.h"
#include "meta/board/board_inventory.h"
#include "meta/board/bomb_car.h"
#include "meta/board/portal_target.h"
#include "support/board_hands.h"
#include "support/by_hand.h"
#include "support/rounds.h"
#include "support/temp_folder.h"

namespace tumbrelin {
namespace {

using enum Seat;

class BoardGame : public testing::Test {
 protected:
  // These keys are in place before any test loads the board. A test that needs another number of
  // players sets it again before its own load.
  explicit BoardGame(Device device = Device::Touch) : hands_(drive_, device) {
    drive_.Set(Keys::kPlayerNumers, 2);
    drive_.Set(Keys::kIsCups, static_cast<int>(MatchMode::Board));
    drive_.Set(Keys::kNeedCupCount, 2);
  }

  // If the island had no such tile this would be the number of tiles, which is no valid index, so
  // callers may ask only for kinds that the island has.
  int FirstOf(TileKind kind) const {
    return static_cast<int>(std::ranges::find(island_.tiles, kind, &Tile::kind) - island_.tiles.begin());
  }
  // One step away from the tile, but simply the first neighbour listed, which need not be the one
  // that leads to it in the direction of play.
  int Before(int tile) const { return island_.tiles[tile].neighbours.front(); }
  Vec2 At(int tile) const { return island_.tiles[tile].position; }

  /// Comes back from a drawn mini-game, and waits for Red's die.
  void BeginTurn(int redTile, int blueTile) {
    for (auto [seat, tile] : {std::pair(Red, redTile), std::pair(Blue, blueTile)}) {
      drive_.Set(Keys::PositionX(seat), At(tile).x);
      drive_.Set(Keys::PositionY(seat), At(tile).y);
    }
    drive_.Set(Keys::kBoardGame, 1);
    drive_.Load("BoardGame");
    ASSERT_TRUE(hands_.UntilDie());
    // Overwrites what the load left, so tests count from 40 keys. A Keys tile then ends between 41
    // and 45.
    Piece(Red).KeysCount = Piece(Blue).KeysCount = 40;
  }
  void BeginBefore(TileKind kind) { BeginTurn(Before(FirstOf(kind)), kFarAway); }
  /// Gives Red its steps, and walks it straight at a tile until they are spent.
  void Move(int steps, int towards) {
    // The steps are given without a throw, so that the number is known. The walk is told the same
    // tile whenever it asks where to go.
    Board().MoveBy(steps);
    ASSERT_TRUE(hands_.Walk([&](auto&) { return towards; }));
  }
  // Adds to Red's stock in the preferences, which works before a turn is begun and also during it.
  void Give(BonusKind kind) { AddByHand(Keys::BoardBonus(static_cast<int>(kind), Red), 1); }
  static int Bonuses(Seat seat) {
    const BonusStock stock = Piece(seat).Inventory->BonusCount();
    return std::accumulate(stock.begin(), stock.end(), 0);
  }

  /// Tiles of the island, whose first five lie in a row from the start to a fork, with no trap among them.
  static constexpr int kFork = 4, kFarAway = 20;

  // Declared before the hands, which are built on it and must be destroyed first.
  Driver drive_;
  BoardHands hands_;
  BoardLayout island_ = BoardLayout::Read("island");
};

TEST_F(BoardGame, ANewGameTeachesThrowsForTheOrderAndPlacesTheChest) {
  drive_.Load("BoardGame2");
  drive_.Wait(0.5f);
  for (int page = 0; page < 5; ++page) drive_.Tap("BtnNext");
  drive_.Tap("StartGame");
  // Long enough for a throw to happen by itself. No chest may be out, as both seats are human and
  // neither has thrown.
  drive_.Wait(10);
  EXPECT_FALSE(Board().ActiveChest) << "the humans have not thrown";

  for (auto [die, face] : {std::pair("StartCubeRed", 2), std::pair("StartCubeBlue", 9)}) {
    Die& cube = Scene::Current().Find(die)->Require<Die>();
    // The finger stays on the die until the wanted face is up and lifts then, which fixes the
    // throw. With 2 against 9, Blue begins.
    drive_.Touch(0, Screen::PixelOf(cube.Self()));
    drive_.Wait(0.1f);
    ASSERT_TRUE(hands_.Until([&] { return cube.Face() == face; }, 2));
    drive_.Lift(0);
    drive_.Wait(0.1f);
  }
  EXPECT_EQ(drive_.Until("TurnRed|TurnBlue", 10), "TurnBlue");
  // The stored chest position is an index into the list of chest places, not a tile number, so the
  // tile is looked up through that list.
  EXPECT_TRUE((*Board().Tiles)[Layout().chests[Prefs::Get(Keys::kChestPos)].tile].IsReady);
  EXPECT_EQ(Board().ActivePlayers.size(), 2u);
}

TEST_F(BoardGame, PlacesPayKeysAndBonusesAndSetTheOrderWithTiesInSeatOrder) {
  drive_.Set(Keys::kPlayerNumers, 4);
  drive_.Set(Keys::kBoardGame, 1);
  // The 3 points bring 10 keys and the first turn. The two seats with 2 points get 8 and 6 in seat
  // order, so 98 becomes 106 and 0 becomes 6. The seat with 0 points goes from 103 down to 99 and
  // gets no bonus.
  const PerSeat<int> points{{0, 2, 3, 2}}, held{{103, 98, 30, 0}}, paid{{99, 106, 40, 6}}, bonuses{{0, 1, 1, 0}};
  for (Seat seat : kSeats) {
    drive_.Set(Keys::NewCount(seat), points[seat]);
    drive_.Set(Keys::KeysCount(seat), held[seat]);
  }
  drive_.Load("BoardGame");
  ASSERT_TRUE(drive_.Until("TurnGreen", 7));
  for (Seat seat : kSeats) {
    EXPECT_EQ(Piece(seat).KeysCount, paid[seat]) << NameOf(seat);
    EXPECT_EQ(Bonuses(seat), bonuses[seat]) << NameOf(seat);
  }
}

TEST_F(BoardGame, NeitherTheFirstTileNorOneWalkedTwiceTakesAStep) {
  BeginTurn(1, kFarAway);
  Board().MoveBy(5);
  // Only the first visits to 2 and 3 count. The second visit to 2 and the return to the starting
  // tile 1 are free, so 5 steps leave 3.
  for (int tile : {2, 3, 2, 1}) ASSERT_TRUE(hands_.Steer(Piece(Red).Self(), At(tile)));
  drive_.Wait(1);
  EXPECT_EQ(Piece(Red).Steps, 3);
}

TEST_F(BoardGame, APieceHalfwayToATileRingsThatTileAsItsNextStep) {
  // Gives the tile nearest to each way mark that is active now.
  const auto rings = [] {
    std::vector<int> ringed;
    for (const Object* way : Scene::Current().Find("WayMarks")->Children()) {
      if (way->IsActive()) ringed.push_back(Layout().Nearest(way->Position()));
    }
    return ringed;
  };
  BeginTurn(1, kFarAway);
  Board().MoveBy(2);
  drive_.Wait(0.1f);
  EXPECT_THAT(rings(), testing::Contains(2));

  // Past tile 2, and stopped short of tile 3 but nearer to it than to 2.
  const Vec2 between = Lerp(At(2), At(3), 0.55f);
  // The point must lie on no tile, or the piece would already have counted tile 3.
  ASSERT_FALSE(Board().Tiles->At(between));
  ASSERT_TRUE(hands_.Steer(Piece(Red).Self(), between, 0.05f));
  drive_.Wait(1);
  // Tile 2 was counted on the way and took one of the two steps. The last one is still to be spent
  // on tile 3.
  ASSERT_EQ(Piece(Red).Steps, 1);
  EXPECT_THAT(rings(), testing::ElementsAre(3));
  ASSERT_TRUE(hands_.Steer(Piece(Red).Self(), At(3)));
  drive_.Wait(1);
  EXPECT_EQ(Piece(Red).Steps, 0);
  EXPECT_EQ(Layout().Nearest(PlaceOf(Red)), 3);
}

TEST_F(BoardGame, KeyHealthAndBonusTilesPayWhoStopsOnThem) {
  BeginBefore(TileKind::Keys);
  Move(1, FirstOf(TileKind::Keys));
  EXPECT_THAT(Piece(Red).KeysCount, testing::AllOf(testing::Ge(41), testing::Le(45)));

  // Set before the load that reads it. The tile adds 40, so 30 becomes 70.
  drive_.Set(Keys::Health(Red), 30);
  BeginBefore(TileKind::Health);
  Move(1, FirstOf(TileKind::Health));
  EXPECT_EQ(Piece(Red).Health, 70);

  BeginBefore(TileKind::Bonus);
  // Counted after the load, because coming back to the board can itself bring a bonus.
  const int bonuses = Bonuses(Red);
  Move(1, FirstOf(TileKind::Bonus));
  EXPECT_EQ(Bonuses(Red), bonuses + 1);
}

TEST_F(BoardGame, AFreeTrapIsClaimedAndAnothersTakesAWholeTollOrExplodes) {
  const int trap = FirstOf(TileKind::Trap);
  // The owner is stored for the trap's group, not for the single tile.
  const StringKey owner = Keys::BoardHazardTrap(island_.tiles[trap].trapGroup);
  BeginBefore(TileKind::Trap);
  Move(1, trap);
  EXPECT_EQ(Prefs::Get(owner), "PlayerRed");

  drive_.Set(owner, "PlayerBlue");
  bool paid = false, exploded = false;
  // Whether the trap takes a toll or explodes is left to chance, so it is visited until both have
  // been seen, 30 times at most.
  for (int visit = 0; visit < 30 && !(paid && exploded); ++visit) {
    BeginBefore(TileKind::Trap);
    Piece(Red).KeysCount = 2;
    Move(1, trap);
    ASSERT_TRUE(drive_.Until("TurnBlue", 3)) << "also when the piece is down";
    const bool pays = Piece(Red).Health == 100;
    (pays ? paid : exploded) = true;
    // A toll takes both of Red's keys, yet Blue rises from 40 to at least 43, more than Red had to
    // give. An explosion leaves the keys alone and takes 30 health.
    EXPECT_EQ(Piece(Red).KeysCount, pays ? 0 : 2);
    EXPECT_EQ(Piece(Red).Health, pays ? 100 : 70);
    EXPECT_EQ(Piece(Blue).KeysCount >= 43, pays);
  }
  EXPECT_TRUE(paid && exploded);
}

TEST_F(BoardGame, APieceOutOfHealthWakesInTheCemeteryWithThirtyKeys) {
  BeginTurn(0, kFarAway);
  Piece(Blue).TakeDamage(100);
  drive_.Wait(3.5f);
  EXPECT_TRUE(Piece(Blue).IsLive());
  EXPECT_EQ(island_.TileAt(PlaceOf(Blue)), island_.TileAt(island_.cemetery));
  EXPECT_EQ(Piece(Blue).Health, 100);
  // BeginTurn had given it 40.
  EXPECT_EQ(Piece(Blue).KeysCount, 30);
}

TEST_F(BoardGame, APieceInTheWayIsPunchedDownOrIfShieldedSqueezedPast) {
  for (bool shielded : {false, true}) {
    BeginTurn(0, 1);
    Piece(Blue).IsShield = shielded;
    Board().MoveBy(3);
    // Pushes against Blue for a second. Red must still be more than 0.7 short of the tile, so
    // walking alone does not get past.
    hands_.Tilt(At(1) - At(0));
    drive_.Wait(1);
    hands_.LetGo();
    EXPECT_GT(Distance(PlaceOf(Red), At(1)), 0.7f);
    hands_.TapStick();
    drive_.Wait(0.9f);
    // The same tap knocks down a piece without a shield and leaves a shielded one standing. Either
    // way Red can then reach tile 2, and Blue loses no health.
    EXPECT_EQ(Piece(Blue).IsLive(), shielded);
    EXPECT_TRUE(hands_.Steer(Piece(Red).Self(), At(2)));
    EXPECT_EQ(Piece(Blue).Health, 100);
  }
}

TEST_F(BoardGame, TheChestSellsACupForFiftyKeysInPassingAndMovesOn) {
  const int chest = island_.chests[0].tile;
  for (int keys : {49, 50}) {
    BeginTurn(Before(chest), kFarAway);
    Piece(Red).KeysCount = keys;
    Board().MoveBy(4);
    hands_.Steer(Piece(Red).Self(), At(chest));
    drive_.Wait(0.5f);
    // With 49 keys the chest is a tile like any other and takes one of the 4 steps. With 50 the
    // purchase ends the walk, leaving 0 steps, 0 keys and one cup.
    EXPECT_EQ(Piece(Red).Steps, keys == 50 ? 0 : 3);
    EXPECT_EQ(Piece(Red).KeysCount, keys % 50);
    EXPECT_EQ(Prefs::Get(Keys::CupCount(Red)), keys / 50);
  }
  EXPECT_TRUE(drive_.Until("TurnBlue", 7));
  // The last round of the loop made the purchase, so the chest must have left place 0.
  EXPECT_NE(Prefs::Get(Keys::kChestPos), 0);
}

TEST_F(BoardGame, TheLastCupWinsPaysAndSavesAndARestartKeepsTheCupsToWin) {
  const int chest = island_.chests[0].tile;
  // One cup is held and the fixture asks for two, so the next one wins.
  drive_.Set(Keys::CupCount(Red), 1);
  BeginTurn(Before(chest), kFarAway);
  Piece(Red).KeysCount = 60;
  // Read before the win, since the score and the number of saves are checked as differences.
  const int score = Prefs::Get(Keys::Score(Red)), saves = GameData::Instance()->SaveNum();
  Give(BonusKind::Rocket);
  hands_.Use(BonusKind::Rocket);
  hands_.Steer(Piece(Red).Self(), At(chest));
  ASSERT_TRUE(drive_.Until("GameOverPanel", 5));
  EXPECT_EQ(Prefs::Get(Keys::kCompletedAdventure), 1);
  // One save, and it is already made when the panel appears.
  EXPECT_EQ(GameData::Instance()->SaveNum(), saves + 1);
  drive_.Wait(3);
  EXPECT_EQ(Prefs::Get(Keys::Score(Red)), score + 500);
  EXPECT_EQ(Prefs::Get(Keys::kCurPoints), 75);

  drive_.Tap("GameOverButtons/RestartButton");
  EXPECT_TRUE(drive_.Until("TutorialCanvas", 1));
  // The restart clears the cups held but not the number needed to win.
  EXPECT_EQ(Prefs::Get(Keys::kNeedCupCount), 2);
  EXPECT_EQ(Piece(Red).CupCount, 0);
  EXPECT_EQ(island_.TileAt(PlaceOf(Red)), island_.start);
}

TEST_F(BoardGame, ABotWithTheKeysTurnsBackForTheChestAlsoOnATileItCountedBefore) {
  // Blue starts one tile beyond the chest, along the direction of play, so it can reach it quickly
  // only by turning back.
  const int chest = island_.chests[0].tile, past = island_.tiles[chest].next.front();
  drive_.Set(Keys::kPlayerNumers, 1);
  drive_.Set(Keys::kBoardGame, 1);
  // Having the most points gives Blue the first turn. With only one human player, Blue is a bot.
  drive_.Set(Keys::NewCount(Blue), 3);
  drive_.Set(Keys::KeysCount(Blue), 60);
  drive_.Set(Keys::PositionX(Blue), At(past).x);
  drive_.Set(Keys::PositionY(Blue), At(past).y);
  drive_.Load("BoardGame");
  (*Board().Tiles)[chest].MarkFor(Blue);
  // Blue came first and may have been given a bonus. With an empty bag it has to walk to the
  // chest.
  for (int kind = 0; kind < Keys::kBoardBonusKinds; ++kind) Prefs::Delete(Keys::BoardBonus(kind, Blue));
  ASSERT_TRUE(drive_.Until("TurnBlue", 8));
  EXPECT_TRUE(hands_.Until([] { return Piece(Blue).CupCount == 1; }, 20));
}

TEST(BoardView, StandsAHumansControlsOnATrayBesideTheBoardAndKeepsThePieceAndItsRoadInView) {
  constexpr float kAround = 4, kTileRadius = 0.8f;  // units
  const BoardLayout island = BoardLayout::Read("island");
  // A wide screen and a narrower one, 16:9 and 4:3.
  for (Vec2 size : {Vec2(1280, 720), Vec2(1024, 768)}) {
    for (Seat seat : {Red, Blue}) {
      Driver drive({.size = size});
      drive.Set(Keys::kPlayerNumers, 2);
      drive.Set(Keys::kIsCups, static_cast<int>(MatchMode::Board));
      drive.Set(Keys::kBoardGame, 1);
      // The most points give this seat the first turn, so its controls are the ones on show.
      drive.Set(Keys::NewCount(seat), 3);
      // The tile furthest into the controls' corner, where the view stops at the board's edge.
      const Vec2 corner = std::ranges::max(island.tiles, {}, [&](const Tile& tile) {
                            return Dot(tile.position, kSeatCorners[seat]);
                          }).position;
      drive.Set(Keys::PositionX(seat), corner.x);
      drive.Set(Keys::PositionY(seat), corner.y);
      drive.Load("BoardGame");
      BoardHands hands(drive);
      ASSERT_TRUE(hands.Until([&] { return Board().Seats[seat].cube->IsActive(); }, 10));
      drive.Wait(3);

      const BoardSeat& controls = Board().Seats[seat];
      const Object* tray = Scene::Current().Find(kSeatCorners[seat].x > 0 ? "TrayRight" : "TrayLeft");
      ASSERT_TRUE(tray) << NameOf(seat);
      for (const Tile& tile : island.tiles) {
        // Only tiles within 4 units of the piece have to be clear of the tray. Those further off
        // may lie behind it.
        const bool near = Distance(tile.position, PlaceOf(seat)) <= kAround;
        // The centre and four points on the rim stand for the whole tile.
        for (Vec2 edge :
             {Vec2(0), Vec2(kTileRadius, 0), Vec2(-kTileRadius, 0), Vec2(0, kTileRadius), Vec2(0, -kTileRadius)}) {
          const Vec2 pixel = Screen::WorldToPixels().Point(tile.position + edge);
          const std::string where =
              fmt::format("{} {}: {}, {}", NameOf(seat), size.x, tile.position.x, tile.position.y);
          EXPECT_FALSE(near && HitTest::Touches(*tray, pixel)) << where;
          for (const Object* control : {&controls.joystick->At("Base"), controls.inventoryButton.Get()}) {
            // A control may cover part of a tile only where the tray already covers it, so none
            // reaches out over the open board.
            EXPECT_TRUE(!HitTest::Touches(*control, pixel) || HitTest::Touches(*tray, pixel)) << where;
          }
        }
      }
    }
  }
}

TEST_F(BoardGame, NeverDrawsTheMiniGameItPlayedLastNorATeamGame) {
  std::string last;
  // The game is drawn by chance, so many visits are needed to catch a repeat or a team game.
  for (int visit = 0; visit < 60; ++visit) {
    drive_.Set(Keys::kBoardGame, 1);
    drive_.Load("BoardGame");
    // Showing this object is what draws the next game and stores its name.
    Board().LoadMiniGame->SetActive(true);
    drive_.Wait(0.1f);
    const std::string drawn = Prefs::Get(Keys::kBoardLastGame);
    EXPECT_NE(drawn, last);
    EXPECT_THAT(drawn, testing::Not(testing::AnyOf("pie", "market", "soccer", "")));
    last = drawn;
  }
}

TEST(BoardGameOver, CountsTheAdventureBeforeItSaves) {
  const TempFolder data, crashed;
  {
    Driver drive({.data = data.Path()});
    drive.Set(Keys::kPlayerNumers, 2);
    drive.Set(Keys::kIsCups, static_cast<int>(MatchMode::Board));
    drive.Set(Keys::kBoardGame, 1);
    drive.Load("BoardGame");
    drive.Wait(1);
    Board().GameOver(Blue);
    ASSERT_TRUE(drive.Until("GameOverButtons", 3));
    Storage::Flush();
    // Copied while the first driver is still running, so nothing that it writes on closing can
    // reach the copy. The adventure must already be counted in what was flushed.
    std::filesystem::copy(data.Path(), crashed.Path(), std::filesystem::copy_options::recursive);
  }
  Driver drive({.data = crashed.Path()});
  drive.Load("MenuScene");
  EXPECT_EQ(drive.Get(Keys::kCompletedAdventure), 1);
}

TEST_F(BoardGame, AShieldTakesOneBlastOrOneSwapInItsOwnersPlace) {
  for (BonusKind kind : {BonusKind::BombCar, BonusKind::Teleport}) {
    Give(kind);
    BeginTurn(0, 1);
    Piece(Blue).IsShield = true;
    hands_.Use(kind);
    hands_.Steer(Board().View->m_Target, At(1));
    hands_.TapStick();
    drive_.Wait(3);
    EXPECT_FALSE(Piece(Blue).IsShield);
    EXPECT_EQ(Piece(Blue).Health, 100);
    // Blue is still on its tile, so the swap did not happen. The shield is used up by a blast and
    // by a swap alike.
    EXPECT_EQ(PlaceOf(Blue), At(1));
  }
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one that BoardGame already has.
class BoardByDevice : public BoardGame, public testing::WithParamInterface<Device> {
 protected:
  BoardByDevice() : BoardGame(GetParam()) {}

  /// Begins a turn with Blue two tiles to Red's left, and one of everything in the bag.
  void Use(BonusKind kind) {
    // Low enough for healing to show, and set before the load that reads it.
    drive_.Set(Keys::Health(Red), 10);
    BeginTurn(3, 1);
    for (int number = 0; number < Keys::kBoardBonusKinds; ++number) drive_.Set(Keys::BoardBonus(number, Red), 1);
    hands_.Use(kind);
    // Using a bonus takes that one from the bag and no other.
    ASSERT_EQ(Prefs::Get(Keys::BoardBonus(static_cast<int>(kind), Red)), 0);
    ASSERT_EQ(Bonuses(Red), Keys::kBoardBonusKinds - 1);
  }
  void AimAtBlueAndTap(BonusKind kind) {
    Use(kind);
    ASSERT_TRUE(hands_.Steer(Board().View->m_Target, PlaceOf(Blue)));
    hands_.TapStick();
  }
};

TEST_F(BoardGame, TheBagOpensAtTheFirstTapAsItAppearsAndAnEmptyOneKeepsTheDie) {
  const auto prompt = [] { return Board().Prompt->Self().At("Line").Require<InTextLanguageBase>().Id; };
  BeginTurn(0, kFarAway);
  // There is no wait between the die's arrival and this tap.
  drive_.Tap("JoystickRed/Inventory");
  EXPECT_TRUE(Scene::Current().Find("ItemsRed")) << "tapped in the frame that the bag appeared";

  BeginTurn(0, kFarAway);
  for (int kind = 0; kind < Keys::kBoardBonusKinds; ++kind) Prefs::Delete(Keys::BoardBonus(kind, Red));
  drive_.Tap("JoystickRed/Inventory");
  EXPECT_EQ(prompt(), "board.empty");
  // An empty bag must not cost the turn: the die stays, and the tap below still throws it.
  EXPECT_TRUE(Board().Seats[Red].cube->IsActive());
  hands_.TapStick();
  EXPECT_GE(Piece(Red).Steps, 1);
}

TEST_P(BoardByDevice, ThrowsAndTakesEitherWayAtAFork) {
  // Each way starts from a fresh turn on the fork, so both are tried with a full throw.
  for (int way : island_.tiles[kFork].next) {
    BeginTurn(kFork, kFarAway);
    hands_.TapStick();
    const int thrown = Piece(Red).Steps;
    ASSERT_GE(thrown, 1);
    hands_.Steer(Piece(Red).Self(), At(way));
    drive_.Wait(0.4f);
    EXPECT_EQ(island_.TileAt(PlaceOf(Red)), way);
    // Whatever was thrown, the first tile along the way costs one step.
    EXPECT_EQ(Piece(Red).Steps, thrown - 1);
  }
}

TEST_P(BoardByDevice, HealsShieldsAndFliesAndThenThrows) {
  Use(BonusKind::Health);
  EXPECT_EQ(Piece(Red).Health, 100);
  EXPECT_TRUE(hands_.UntilDie(2));

  Use(BonusKind::Shield);
  EXPECT_TRUE(Piece(Red).IsShield);
  EXPECT_TRUE(hands_.UntilDie(2.5f));

  Use(BonusKind::Rocket);
  // Red flies from tile 3 to tile 0, past Blue on tile 1, and has its die again afterwards.
  hands_.Steer(Piece(Red).Self(), At(0));
  EXPECT_TRUE(hands_.UntilDie(7));
  EXPECT_EQ(island_.TileAt(PlaceOf(Red)), 0) << "over Blue's head";
}

TEST_P(BoardByDevice, ShootsDrivesAndBombsAndThenThrows) {
  Use(BonusKind::Launcher);
  // The stick is held towards Blue to aim, and the tap after letting go fires. The hit takes 20 of
  // Blue's 100.
  hands_.Tilt(PlaceOf(Blue) - PlaceOf(Red));
  drive_.Wait(1.5f);
  hands_.LetGo();
  hands_.TapStick();
  EXPECT_TRUE(hands_.UntilDie(2));
  EXPECT_EQ(Piece(Blue).Health, 80);

  for (BonusKind kind : {BonusKind::BombCar, BonusKind::AirBomb}) {
    AimAtBlueAndTap(kind);
    EXPECT_TRUE(hands_.UntilDie(10));
    // Both bombs leave 60, so the damage of the first does not carry over into the second round.
    // Red keeps its 10 and is not hurt by its own bomb.
    EXPECT_EQ(Piece(Blue).Health, 60);
    EXPECT_EQ(Piece(Red).Health, 10);
  }
}

TEST_P(BoardByDevice, SwapsPlacesWhichEndsTheTurn) {
  AimAtBlueAndTap(BonusKind::Teleport);
  // Waits for whichever comes first. Red's die must not come back, as it does after the other
  // bonuses.
  EXPECT_EQ(drive_.Until("TurnBlue|CubeRed", 8), "TurnBlue");
  EXPECT_EQ(island_.TileAt(PlaceOf(Red)), 1);
  EXPECT_EQ(island_.TileAt(PlaceOf(Blue)), 3);
}

INSTANTIATE_TEST_SUITE_P(, BoardByDevice, testing::Values(Device::Touch, Device::Mouse, Device::Keyboard));

}  // namespace

}  // namespace tumbrelin
