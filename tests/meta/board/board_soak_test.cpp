#include <gmock/gmock.h>

#include "core/session/match.h"
#include "meta/board/board_hud.h"
#include "meta/board/board_inventory.h"
#include "support/board_hands.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

/// What must survive a mini-game.
struct Holdings {
  PerSeat<int> keys, cups;
  PerSeat<float> health;
  PerSeat<Vec2> places;
  std::vector<std::optional<Seat>> traps;
  std::vector<bool> chests;

  static Holdings Now() {
    Holdings now;
    for (Seat seat : kSeats) {
      now.keys[seat] = Piece(seat).KeysCount;
      now.cups[seat] = Piece(seat).CupCount;
      now.health[seat] = Piece(seat).Health;
      now.places[seat] = PlaceOf(seat);
    }
    for (auto* trap : Board().Tiles->Self().GetAllInChildren<TrapGroupScript>()) now.traps.push_back(trap->Owner());
    for (const ChestPlace& chest : Layout().chests) now.chests.push_back((*Board().Tiles)[chest.tile].IsReady);
    return now;
  }
  bool operator==(const Holdings&) const = default;
};

/// Watches every frame: that a move covers as many tiles as were thrown, and that a turn is always announced.
class Referee : public Component {
 public:
  int moves = 0;

 private:
  void OnLateFrame() override {
    if (!Board().CurentPlayer) return;
    const BoardPlayer& piece = Piece(*Board().CurentPlayer);
    EXPECT_TRUE(Board().Prompt->IsLive());
    if (thrown_ == 0 && piece.Steps > 0) {
      thrown_ = piece.Steps;
      cups_ = piece.CupCount;
      visited_.clear();
    }
    if (thrown_ == 0) return;
    if (const auto tile = Layout().TileAt(piece.Self().Position())) visited_.insert(*tile);
    if (piece.Steps > 0) return;
    if (piece.CupCount == cups_) {
      EXPECT_EQ(std::ssize(visited_) - 1, thrown_) << NameOf(piece.Owner);
    }
    thrown_ = 0;
    ++moves;
  }

  int thrown_ = 0, cups_ = 0;
  std::set<int> visited_;
};

/// An adventure of three bots and a human who plays at random.
class Adventure {
 public:
  Adventure(int board, std::uint64_t seed, bool playsMiniGames, int cups = 1)
      : drive_({.seed = seed}), hands_(drive_, static_cast<Device>(seed % 3)), whim_(seed), plays_(playsMiniGames) {
    drive_.Set(Keys::kPlayerNumers, 1);
    drive_.Set(Keys::kIsCups, static_cast<int>(MatchMode::Board));
    drive_.Set(Keys::kAdventureMap, board);
    drive_.Set(Keys::kNeedCupCount, cups);
    drive_.Load(scene_ = board == 1 ? "BoardGame" : "BoardGame2");
    for (const char* button : {"StartGame", "StartCubeRed"}) {
      drive_.Wait(2);
      drive_.Tap(button);
    }
  }

  void Play(int mostRounds) {
    while (rounds++ < mostRounds && !testing::Test::HasFailure()) {
      PlayTurns();
      if ((over = Board().GameOverPanel->IsActive())) return;
      PlayMiniGame();
    }
  }

  int rounds = 0, moves = 0;
  bool over = false;  ///< A seat bought the cup before the last round.
  BonusStock used{};

 private:
  void PlayTurns() {
    const Referee& referee = Board().Self().Add<Referee>();
    const auto isOver = [] { return Board().LoadMiniGame->IsActive() || Board().GameOverPanel->IsActive(); };
    ASSERT_TRUE(hands_.Until([&] { return isOver() || Board().Seats[Seat::Red].cube->IsActive(); }, 120));
    if (!isOver()) PlayRed();
    ASSERT_TRUE(hands_.Until(isOver, 120));
    moves += referee.moves;
  }

  void PlayRed() {
    const int kind = whim_.Int(0, Keys::kBoardBonusKinds - 1);
    if (Piece(Seat::Red).Inventory->BonusCount()[kind] > 0) {
      ++used[kind];
      UseBonus(static_cast<BonusKind>(kind));
      ASSERT_TRUE(hands_.Until([] { return !InputFeed::StickOf(0) || Board().Seats[Seat::Red].cube->IsActive(); }, 15));
      if (!InputFeed::StickOf(0)) return;
    }
    drive_.Wait(whim_.Float(0.4f, 1));
    hands_.TapStick();
    ASSERT_TRUE(hands_.Walk([&](std::vector<int> ways) {
      // Mostly onwards, and now and then back.
      const auto isNew = [](int way) { return !(*Board().Tiles)[way].IsCountedBy(Seat::Red); };
      if (std::ranges::any_of(ways, isNew) && whim_.Chance(0.9f)) std::erase_if(ways, std::not_fn(isNew));
      return whim_.Pick(ways);
    }));
  }

  void UseBonus(BonusKind kind) {
    hands_.Use(kind);
    const Vec2 victim = PlaceOf(whim_.Pick({Seat::Blue, Seat::Green, Seat::Yellow}));
    if (kind == BonusKind::Teleport || kind == BonusKind::AirBomb) {
      hands_.Steer(Board().View->m_Target, victim);
    } else {
      hands_.Tilt(victim - PlaceOf(Seat::Red));
      drive_.Wait(1);
      hands_.LetGo();
    }
    hands_.TapStick();
  }

  void PlayMiniGame() {
    drive_.Wait(2.9f);
    Holdings expected = Holdings::Now();
    if (plays_) {
      ASSERT_TRUE(hands_.Until([&] { return Scenes::ActiveName() != scene_; }, 1));
      const std::string game = Scenes::ActiveName();
      drive_.Monkey(MonkeyMode::Seats);
      SkipTutorial(drive_);
      PlayToGameOver(drive_);
      ASSERT_TRUE(drive_.Until(scene_, 30)) << game;
      drive_.Monkey(MonkeyMode::Off);
    } else {
      for (Seat seat : kSeats) drive_.Set(Keys::NewCount(seat), whim_.Int(0, 3));
      drive_.Load(scene_);
    }
    drive_.Wait(0.5f);

    PerSeat<int> points;
    for (Seat seat : kSeats) points[seat] = Prefs::Get(Keys::NewCount(seat));
    int place = 0;
    for (Seat seat : Ranked({kSeats.begin(), kSeats.end()}, points)) {
      expected.keys[seat] = KeysAfterPayment(expected.keys[seat], kPlacePrizes[place++].keys);
    }
    EXPECT_TRUE(Holdings::Now() == expected) << "after round " << rounds;
  }

  Driver drive_;
  BoardHands hands_;
  RandomStream whim_;
  bool plays_;
  std::string scene_;
};

TEST(BoardSoak, MovesAreExactAndHoldingsSurviveTheMiniGames) {
  for (int board : {1, 2}) {
    Adventure adventure(board, board, false);
    adventure.Play(4);
    // Three rounds of four seats, less the odd turn lost to a trap; fewer if the cup is bought on the way.
    EXPECT_GE(adventure.moves, adventure.over ? 3 * (adventure.rounds - 1) : 12) << "board " << board;
  }
}

// Takes minutes. Run it after changing a board or its rules, with --gtest_also_run_disabled_tests.
TEST(BoardSoak, DISABLED_TwentyWholeGamesOnEachBoard) {
  // A bot uses only some kinds of bonus, so the others come from the player's whims, somewhere in the forty games. Bots
  // go for the chest once they have the keys, so it takes three cups for the games to last long enough.
  BonusStock used{};
  for (int board : {1, 2}) {
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
      Adventure adventure(board, seed, true, 3);
      adventure.Play(60);
      ASSERT_TRUE(!HasFailure() && IsShown("GameOverPanel")) << "board " << board << ", seed " << seed;
      fmt::print("board {} seed {}: {} rounds, {} moves\n", board, seed, adventure.rounds, adventure.moves);
      std::ranges::transform(used, adventure.used, used.begin(), std::plus());
    }
  }
  EXPECT_THAT(used, testing::Each(testing::Gt(0)));
}

}  // namespace

}  // namespace tumbrelin
