/*
 * Plays the microphone minigame through a simulated stick and clock, and checks who holds the
 * microphone, who sings, what the seats score and how a finished round is paid. A test starts a
 * round, teleports bodies into place and lets the driver's waits move them, so that touches come
 * from walking. Picking up the microphone comes first; after that the holder's RunTimer, set
 * against kStealAfter, tells whether a bump takes it away.
 */
#include <gmock/gmock.h>

#include <set>

#include "core/session/achievement_gate.h"
#include "minigames/aiming/music/music_game_controller.h"
#include "minigames/aiming/music/music_player.h"
#include "minigames/aiming/music/spot_light_target_move.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;

MusicGameController& Game() { return RoundController::Current<MusicGameController>(); }
MusicPlayer& Singer(Seat seat) { return PlayerOf<MusicPlayer>(seat); }
Object& Mic() { return *Scene::Current().Find("SpotLight"); }
SpotLightTargetMove& Spotlight() { return Mic().Require<SpotLightTargetMove>(); }

void Put(Seat seat, Vec2 place) { Singer(seat).Self().Require<Body>().Teleport(place); }

// Returns the first active seat with the microphone, or nothing while it lies free, in which case
// ChaseTheMic heads for the microphone itself.
std::optional<Seat> Holder() {
  for (Seat seat : Game().ActivePlayers()) {
    if (Singer(seat).IsHaveMic) return seat;
  }
  return std::nullopt;
}

/// Walks one seat into another, which stands still, until they touch.
void Bump(Driver& drive, Seat from, Seat into) {
  Object& walker = Singer(from).Self();
  // Copied before the walker moves. It starts one unit to the left and is pushed right, so contact
  // comes from movement and not from the teleport.
  const Vec2 target = Singer(into).Self().Position();
  walker.Require<Body>().Teleport(target + Vec2(-1, 0));
  drive.Stick(from, {1, 0});
  drive.Wait(0.35f);
  drive.Release(from);
}

/// Notes what is unlocked.
struct Unlocks : AchievementHost {
  // Repeats are kept, so ElementsAre with a single number also proves that it was not unlocked
  // twice.
  std::vector<int> numbers;
  bool UnlockAchievement(int number) override {
    numbers.push_back(number);
    Prefs::Set(Keys::Achive(number), 1);
    return true;
  }
};

Unlocks& NoteUnlocks() {
  // The downcast relies on Provide handing back the very object passed in, whose real type is
  // Unlocks.
  return static_cast<Unlocks&>(Services::Provide<AchievementHost>(std::make_shared<Unlocks>()));
}

/// Red makes for the microphone, or for whoever holds it, and once it sings runs from the nearest of the others.
void ChaseTheMic(Driver& drive) {
  while (!Game().IsGameOver()) {
    MusicPlayer& red = Singer(Red);
    const Vec2 at = red.Self().Position();
    Vec2 way{0};
    // While Red is knocked down, way stays zero and the stick is centred.
    if (!red.Self().IsActive()) {
    } else if (!red.IsHaveMic) {
      const std::optional<Seat> holder = Holder();
      way = (holder ? Singer(*holder).Self().Position() : Mic().Position()) - at;
    } else {
      for (Seat seat : Game().ActivePlayers()) {
        const Object& other = Singer(seat).Self();
        if (seat == Red || !other.IsActive()) continue;
        const Vec2 from = at - other.Position();
        // Dividing by the squared distance makes nearer seats push harder: one 2 units away adds a
        // vector of length 0.5, one 4 away 0.25. The floor of 0.1 prevents a division by zero when
        // two overlap.
        way += from / std::max(0.1f, Dot(from, from));
      }
      // Back towards the middle when near an edge, so that it circles the stage rather than hiding in a corner.
      if (std::abs(at.x) > 6) way.x -= at.x;
      // The pull is towards y = -0.4: at y = 3 it adds -3.4, at y = -4 it adds 3.6.
      if (at.y > 2 || at.y < -3) way.y -= at.y + 0.4f;
    }
    // A zero vector has no direction to normalize, so it is passed on as it is.
    drive.Stick(Red, way == Vec2(0) ? way : Normalized(way));
    drive.Wait(0.05f);
  }
}

TEST(MusicRounds, BotsChaseTheMicrophoneAndAHumanWhoDoesTooWinsSome) {
  ExpectFairRounds("MusicGame", 65, [](Driver& drive, std::uint64_t) { ChaseTheMic(drive); });
}

TEST(MusicRounds, EveryBotSingsAndScoresAndNoTwoSeatsShareASong) {
  for (std::uint64_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = seed});
    StartRound(drive, "MusicGame");
    std::set<std::string> songs;
    for (Seat seat : kSeats) songs.insert(Game().SongOf(seat));
    EXPECT_EQ(songs.size(), 4u);
    ASSERT_TRUE(drive.Until("GameOverPanel", 62));
    // Red is left out because nobody steers it here.
    for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(Game().ScoreOf(bot), 0) << NameOf(bot);
    for (Seat seat : kSeats) EXPECT_FALSE(Singer(seat).SingSource->IsPlaying()) << NameOf(seat);
    for (Seat seat : kSeats) EXPECT_FALSE(Game().Buttons[seat]->IsActive());
  }
}

TEST(Music, TheFirstTouchPicksUpTheMicrophoneAndItsSeatScoresFourPointsASecond) {
  Driver drive;
  StartRound(drive, "MusicGame", {.humans = 2, .bots = false});
  Put(Blue, {5, 2});
  drive.Wait(1);
  EXPECT_EQ(Game().ScoreOf(Red) + Game().ScoreOf(Blue), 0) << "scored before the pickup";

  Put(Red, Mic().Position() + Vec2(-1, 0));
  drive.Stick(Red, {1, 0});
  drive.Wait(0.3f);
  drive.Release(Red);
  ASSERT_TRUE(Singer(Red).IsHaveMic);
  EXPECT_TRUE(Spotlight().IsActive);
  EXPECT_TRUE(Singer(Red).SingSource->IsPlaying());
  EXPECT_TRUE(Singer(Red).MyMic->IsActive());
  // Read after the pickup, since the walk may already have earned points. Two seconds at four a
  // second give 8, or 7 when one falls just outside the window.
  const int before = Game().ScoreOf(Red);
  drive.Wait(2);
  EXPECT_THAT(Game().ScoreOf(Red) - before, testing::AllOf(testing::Ge(7), testing::Le(8)));
  EXPECT_EQ(Game().ScoreOf(Blue), 0);
  EXPECT_LT(Distance(Mic().Position(), Singer(Red).Self().Position()), 0.1f) << "the spotlight stayed behind";
}

TEST(Music, ABumpTakesTheMicrophoneOnlyFromAHolderOfAThirdOfASecondAndKnocksItDown) {
  Driver drive;
  StartRound(drive, "MusicGame", {.humans = 2, .bots = false});
  // A start this close and a short push keep the hold brief, so that Red is still within its grace
  // when Blue arrives.
  Put(Red, Mic().Position() + Vec2(-0.7f, 0));
  drive.Stick(Red, {1, 0});
  drive.Wait(0.15f);
  drive.Release(Red);
  ASSERT_TRUE(Singer(Red).IsHaveMic);

  // At once: both are pushed apart, and nothing changes hands.
  Put(Blue, Singer(Red).Self().Position() + Vec2(-0.7f, 0));
  drive.Stick(Blue, {1, 0});
  drive.Wait(0.1f);
  drive.Release(Blue);
  // Checks the test's own timing: with the grace already over, the next two expectations would be
  // about another case.
  EXPECT_LT(Singer(Red).RunTimer, MusicPlayer::kStealAfter);
  EXPECT_TRUE(Singer(Red).IsHaveMic);
  EXPECT_FALSE(Singer(Blue).IsHaveMic);
  // Lets Red's hold outlast kStealAfter, so that the next touch can take the microphone.
  drive.Wait(0.5f);

  // The holder walks into the other: it loses the microphone all the same.
  Bump(drive, Red, Blue);
  EXPECT_TRUE(Singer(Blue).IsHaveMic);
  EXPECT_FALSE(Singer(Red).IsHaveMic);
  EXPECT_FALSE(Singer(Red).Self().IsActive()) << "not knocked down";
  EXPECT_FALSE(Singer(Red).SingSource->IsPlaying());
  EXPECT_TRUE(Singer(Blue).SingSource->IsPlaying());
  EXPECT_EQ(Spotlight().PlayerCount, Blue);

  // Brings Red back and also carries Blue past its own grace, which the second bump needs.
  // RunTimer at 0 shows that Red's earlier hold is not carried over.
  drive.Wait(1.6f);
  EXPECT_TRUE(Singer(Red).Self().IsActive());
  EXPECT_EQ(Singer(Red).RunTimer, 0);
  // And back the other way, walking into the holder.
  Bump(drive, Red, Blue);
  EXPECT_TRUE(Singer(Red).IsHaveMic);
  EXPECT_FALSE(Singer(Blue).Self().IsActive());
}

TEST(Music, OneWhoKeepsPressingAgainstANewHolderTakesTheMicrophoneOnceItsGraceIsOver) {
  Driver drive;
  StartRound(drive, "MusicGame", {.humans = 2, .bots = false});
  Put(Red, Mic().Position() + Vec2(-0.7f, 0));
  drive.Stick(Red, {1, 0});
  drive.Wait(0.15f);
  drive.Release(Red);
  ASSERT_TRUE(Singer(Red).IsHaveMic);
  Put(Blue, Singer(Red).Self().Position() + Vec2(-0.7f, 0));
  drive.Stick(Blue, {1, 0});
  drive.Wait(0.1f);
  ASSERT_TRUE(Singer(Red).IsHaveMic);
  // The stick is still held, so the steal has to come out of lasting contact, without a fresh
  // approach.
  drive.Wait(MusicPlayer::kStealAfter);
  EXPECT_TRUE(Singer(Blue).IsHaveMic);
  EXPECT_FALSE(Singer(Red).Self().IsActive());
}

TEST(Music, NobodyAtTheMicrophoneIsATieWithNoPointsInASeries) {
  Driver drive;
  for (Seat seat : kSeats) drive.Set(Keys::NewCount(seat), 9);
  StartRound(drive, "MusicGame", {.humans = 4, .bots = false, .mode = MatchMode::Tournament});
  ASSERT_TRUE(drive.Until("GameOverPanel", 62));
  EXPECT_TRUE(IsShown("GameOverTie"));
  EXPECT_THAT(ShownWinners(), testing::IsEmpty());
  EXPECT_EQ(RoundPoints(), (Points{0, 0, 0, 0}));
}

TEST(Music, TheTopSingersWinAndTheOthersArePaidByPlaceInASeries) {
  // Scores and points are listed by seat. In the first row 105 earns 3, both seats on 70 earn 2
  // and 35 earns nothing; a quick match pays nobody.
  const struct {
    Match match;
    Points scores, points;
  } cases[] = {
      {{4, false, MatchMode::Tournament}, {105, 70, 70, 35}, {3, 2, 2, 0}},
      {{3, false, MatchMode::Board}, {70, 35, 0, 0}, {3, 1, 0, 0}},
      {{2, true, MatchMode::Quick}, {30, 60, 0, 90}, {0, 0, 0, 0}},
  };
  Driver drive;
  for (const auto& [match, scores, points] : cases) {
    SCOPED_TRACE(testing::PrintToString(scores));
    StartRound(drive, "MusicGame", match);
    // Adds just the difference, so points already scored do not matter: a seat on 2 that should
    // have 70 gets 68.
    for (Seat seat : Game().ActivePlayers()) Game().AddScore(seat, scores[Index(seat)] - Game().ScoreOf(seat));
    Game().GameOver();
    EXPECT_EQ(RoundPoints(), points);
  }
}

TEST(MusicAchievement, TenSecondsOfUnbrokenSingingBySoloRedUnlockIt) {
  Driver drive;
  const Unlocks& unlocks = NoteUnlocks();
  StartRound(drive, "MusicGame");
  // Keeps the bots from bumping Red, so that the test alone breaks the hold.
  for (Seat bot : {Blue, Green, Yellow}) Singer(bot).IsMove = false;
  Put(Red, Mic().Position() + Vec2(-0.7f, 0));
  drive.Stick(Red, {1, 0});
  drive.Wait(0.15f);
  drive.Release(Red);
  ASSERT_TRUE(Singer(Red).IsHaveMic);
  drive.Wait(MusicPlayer::kAchievementHold - 1);
  // Each stretch of singing is a second short of kAchievementHold, but both together exceed it. An
  // unlock before the last wait would mean that the count survived this break.
  Singer(Red).RemoveNotes();
  drive.Wait(2);
  Singer(Red).SetNotes();
  drive.Wait(MusicPlayer::kAchievementHold - 1);
  EXPECT_THAT(unlocks.numbers, testing::IsEmpty()) << "counted across a loss";
  drive.Wait(1.1f);
  EXPECT_THAT(unlocks.numbers, testing::ElementsAre(MusicPlayer::kAchievement));
}

}  // namespace
}  // namespace tumbrelin
