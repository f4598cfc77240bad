/*
 * Checks DesertGame, in which players walk about and pass a burning stick on by touching one
 * another, while cars leave those they hit dizzy. The tests set players down next to each other or
 * before a car, push their control sticks, and then read who holds the dynamite. Time rules the
 * order of steps: a holder cannot pass the stick on until it has held it for a second, and the
 * fuse runs on meanwhile. The last test lets bots play several seeded rounds and infers passes
 * from changes of holder.
 */
#include <gmock/gmock.h>

#include "minigames/elimination/desert/desert_game_controller.h"
#include "minigames/elimination/desert/desert_player.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

DesertGameController& Controller() { return RoundController::Current<DesertGameController>(); }

/// The seats that hold a stick now.
std::vector<Seat> Holders() {
  std::vector<Seat> holders;
  for (Seat seat : Controller().Players()) {
    if (PlayerOf<DesertPlayer>(seat).HoldsStick()) holders.push_back(seat);
  }
  return holders;
}

// Idle humans never meet, so nobody hands the stick on and the fuse alone decides.
TEST(Desert, OneStickAtAFewTenthsAfterTheStartAndTheNextASecondAfterItsHolderBlowsUp) {
  for (MatchMode mode : {MatchMode::Quick, MatchMode::Tournament, MatchMode::Board}) {
    SCOPED_TRACE(static_cast<int>(mode));
    Driver drive;
    LoadRound(drive, "DesertGame", {.humans = 4, .mode = mode});
    // The stick arrives between 1.68 and 1.72 s, its holder goes between 12.18 and 12.23 s, and
    // the next stick arrives a second later.
    drive.Wait(1.68f - Time::SinceSceneStart());
    EXPECT_THAT(Holders(), testing::IsEmpty());
    drive.Wait(0.04f);
    const std::vector<Seat> first = Holders();
    ASSERT_EQ(first.size(), 1u);
    drive.Wait(0.6f);
    EXPECT_EQ(Holders(), first) << "a second stick at 2.2 s";
    // The stick came at about 1.7 s and it is now about 2.32 s, so 0.62 s have burned. Had the
    // fuse been lit anew at 2.2 s, only 0.12 s would be gone and the check would fail.
    EXPECT_NEAR(Controller().BombTimer, DesertGameController::kFuse - 0.62f, 0.05f) << "the fuse was lit again";

    drive.Wait(12.18f - Time::SinceSceneStart());
    EXPECT_THAT(Controller().Names(), testing::IsEmpty());
    drive.Wait(0.05f);
    EXPECT_THAT(Controller().Names(), testing::ElementsAre(first[0]));
    drive.Wait(13.18f - Time::SinceSceneStart());
    EXPECT_THAT(Holders(), testing::IsEmpty());
    drive.Wait(0.05f);
    EXPECT_EQ(Holders().size(), 1u);
  }
}

TEST(Desert, ATouchHandsTheStickOnOnlyOnceItsHolderHasHeldItASecond) {
  Driver drive;
  StartRound(drive, "DesertGame", {.humans = 2, .bots = false});
  drive.Wait(0.55f);
  ASSERT_EQ(Holders().size(), 1u);
  const Seat holder = Holders()[0], other = holder == Red ? Blue : Red;
  // Puts the other player 0.8 to the right of the holder and walks the holder into it, then lets
  // go and gives both time to settle. It takes 0.6 s in all, which counts towards the holder's
  // second.
  const auto touch = [&] {
    PlayerOf(other).Self().SetPosition(PlayerOf(holder).Self().Position() + Vec2(0.8f, 0));
    drive.Stick(holder, {1, 0.01f});
    drive.Wait(0.3f);
    drive.Stick(holder, {0, 0});
    drive.Wait(0.3f);
  };
  touch();
  EXPECT_THAT(Holders(), testing::ElementsAre(holder)) << "handed on too soon";
  // They started 0.8 apart and the holder walked towards the other, so a gap still above 0.75
  // means that they were pushed apart.
  EXPECT_GT(Length(PlayerOf(holder).Self().Position() - PlayerOf(other).Self().Position()), 0.75f) << "no recoil";
  // With the 0.6 s of the first touch, the holder has now had the stick for more than a second.
  drive.Wait(0.5f);
  touch();
  EXPECT_THAT(Holders(), testing::ElementsAre(other));
  EXPECT_FALSE(PlayerOf<DesertPlayer>(holder).IsHaveBomb);
}

TEST(Desert, ACarLeavesAPlayerDizzyAndItsStickBurnsOn) {
  Driver drive;
  StartRound(drive, "DesertGame", {.humans = 2, .bots = false});
  drive.Wait(0.55f);
  const Seat holder = Holders().at(0);
  DesertPlayer& player = PlayerOf<DesertPlayer>(holder);
  ASSERT_TRUE(drive.Until("Car", 8));
  Object& car = *Scene::Current().Find("Car");
  // The car travels along its Up direction, so this spot is right in its way.
  player.Self().SetPosition(car.Position() + car.Up() * 1.2f);
  drive.Wait(0.4f);
  EXPECT_TRUE(player.IsStunned());
  EXPECT_THAT(Holders(), testing::ElementsAre(holder));
  const Vec2 dazed = player.Self().Position();
  drive.Stick(holder, {0.01f, 1});
  drive.Wait(1);
  EXPECT_LT(Length(player.Self().Position() - dazed), 0.3f) << "walked while dizzy";
  // The control stick has stayed pushed since the daze was measured. The first second moved the
  // player less than 0.3, and in this one it walks off without new input.
  drive.Wait(1);
  EXPECT_GT(Length(player.Self().Position() - dazed), 1.f);
}

TEST(Desert, NothingThatWasPendingMovesASeatOnceTheRoundIsOver) {
  Driver drive;
  LoadRound(drive, "DesertGame", {.humans = 2, .bots = false});
  // Close to the end of the first fuse at about 12.2 s, so that the round ends while both seats
  // still have a stun and a pushed stick pending.
  drive.Wait(11.4f);
  for (Seat seat : {Red, Blue}) {
    ASSERT_TRUE(PlayerOf<DesertPlayer>(seat).Stun(DesertPlayer::kDizzy));
    drive.Stick(seat, {1, 0.01f});
  }
  ASSERT_TRUE(drive.Until("GameOverPanel", 2));
  const Seat survivor = Controller().Players().at(0);
  const Vec2 place = PlayerOf(survivor).Self().Position();
  drive.Wait(3);
  EXPECT_LT(Length(PlayerOf(survivor).Self().Position() - place), 0.05f);
}

TEST(Desert, TenHandOversBySoloRedInARoundUnlockTheirAchievement) {
  Driver drive;
  StartRound(drive, "DesertGame");
  for (Seat bot : {Blue, Green, Yellow}) PlayerOf(bot).SetEnabled(false);
  drive.Wait(0.6f);
  for (int pass = 1; pass <= DesertPlayer::kPassesNeeded; ++pass) {
    // Clears the stick from every seat first, so that Red's is the only one whatever the game or
    // the last pass left behind.
    for (Seat seat : kSeats) PlayerOf<DesertPlayer>(seat).BombPrefab->SetActive(false);
    PlayerOf<DesertPlayer>(Red).DynamiteOn();
    // Relit for each pass, because ten passes of more than a second each would outlast one fuse
    // and end the round.
    Controller().BombTimer = DesertGameController::kFuse;
    drive.Wait(1.05f);
    PlayerOf(Blue).Self().SetPosition(PlayerOf(Red).Self().Position() + Vec2(0.85f, 0));
    drive.Stick(Red, {1, 0.01f});
    drive.Wait(0.25f);
    drive.Stick(Red, {0, 0});
    ASSERT_EQ(PlayerOf<DesertPlayer>(Red).BombCount, pass);
    // The key may not exist yet, which counts as locked. It must stay locked through the ninth
    // pass and open on the tenth.
    EXPECT_EQ(drive.Get(Keys::Achive(DesertPlayer::kPassAchievement)).value_or(0) != 0,
              pass == DesertPlayer::kPassesNeeded);
  }
}

TEST(Desert, BotsHandTheStickOnAndDodgeIt) {
  PerSeat<int> wins{};
  PerSeat<int> passes{};
  for (std::uint64_t seed = 1; seed <= 8; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "DesertGame");
    std::optional<Seat> last;
    while (!Controller().IsGameOver() && Time::SinceSceneStart() < 60) {
      drive.Wait(0.1f);
      const std::optional<Seat> holder = Controller().BombPlayerName;
      // A change of holder counts as a pass by `last` unless `last` was the latest to go out,
      // since then the game has dealt a new stick. If Blue's stick turns up with Green while
      // Yellow is the latest out, Blue passed it; if Blue is the latest out, it blew up. Changes
      // before the first seat is out are not counted.
      if (holder && last && holder != last && !Controller().Names().empty() && Controller().Names().back() != *last) {
        ++passes[*last];
      }
      // Set to empty when nobody holds the stick, so a holder seen after such a gap is not taken
      // for a pass.
      last = holder;
    }
    ASSERT_TRUE(Controller().IsGameOver()) << "seed " << seed;
    for (Seat winner : ShownWinners()) ++wins[winner];
  }
  EXPECT_EQ(wins[Red], 0) << "an idle human won";
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(passes[bot], 0) << NameOf(bot) << " never handed the stick on";
  EXPECT_GT(wins[Blue] + wins[Green] + wins[Yellow], 0);
}

}  // namespace
}  // namespace tumbrelin
