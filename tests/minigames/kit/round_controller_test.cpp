/*
 * Drives rounds without any game content through seating, reports, scores, pausing and ending, and
 * checks what the controller makes of them. The fixture registers four scenes, each with its own
 * pairing of controller and player; a test starts one by name, acts on the current controller and
 * lets the driver pass time. It then reads points, winners and panels. Tests that time play with
 * PlayTo must start with Begin, because the two share the tally of seconds played.
 */
#include <gmock/gmock.h>

#include "core/session/wallet.h"
#include "minigames/kit/finishing_order_controller.h"
#include "minigames/kit/round_kit.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;

/// A finishing order whose seats a test may take out, and move on by hand.
class Finishing : public FinishingOrderController {
 public:
  using FinishingOrderController::Drop;
  // Higher is further. The base class reads it through ProgressOf, to place seats that have not
  // arrived and to tell whether anybody still moves on.
  PerSeat<float> progress{};

 private:
  float ProgressOf(Seat seat) const override { return progress[seat]; }
};

/// A player with lives that a test sets.
class Hearty : public SeatPlayer {
 public:
  int lives = 0;
  int LivesLeft() const override { return lives; }
};

/// Rounds in which nothing happens but what a test does.
class Round : public testing::Test {
 protected:
  template <class Controller, class Player = SeatPlayer>
  static void BuildEmptyRound(Scene& scene) {
    RoundKit kit(scene, {.game = "sumo", .goal = "sumo.goal", .music = "dojo"});
    kit.AddController<Controller>();
    kit.AddPlayers({CornerPlaces({2, 1})}, [](Object& object, Seat) -> SeatPlayer& { return object.Add<Player>(); });
    // The tutorial test needs a lesson in the timed scene; the others go without. A plain if will
    // do, since the call compiles for each controller used here.
    if (std::is_same_v<Controller, TimedScoreController>) kit.AddTutorial({"Lesson"}, [](Object&) {});
  }

  Round() {
    Scenes::Register({"Standing", BuildEmptyRound<LastStandingController>});
    Scenes::Register({"Timed", BuildEmptyRound<TimedScoreController>});
    Scenes::Register({"Finishing", BuildEmptyRound<Finishing>});
    Scenes::Register({"Lives", BuildEmptyRound<LastStandingController, Hearty>});
  }

  /// Runs play to `seconds` after its start, in half seconds.
  void PlayTo(float seconds) {
    // The quarter second makes the half steps stop at the one nearest the target: 20 stops at 20,
    // 20.2 also at 20, and 20.3 at 20.5. A target already passed does nothing. Time spent in
    // drive.Wait elsewhere is not in the tally.
    while (played_ + 0.25f < seconds) {
      drive.Wait(0.5f);
      played_ += 0.5f;
    }
  }

  // Starting a second round without resetting the tally would make PlayTo count from the end of
  // the first and run too short.
  void Begin(std::string_view scene, Match match) {
    StartRound(drive, scene, match);
    played_ = 0;
  }

  static LastStandingController& Standing() { return RoundController::Current<LastStandingController>(); }
  static TimedScoreController& Timed() { return RoundController::Current<TimedScoreController>(); }

  // The seats of one call report before any time passes, so they go out together. Separate calls
  // are at least a tenth of a second apart and give an order.
  void KnockOut(std::initializer_list<Seat> seats) {
    for (Seat seat : seats) {
      Standing().AddName(seat);
      PlayerOf(seat).Self().Destroy();
    }
    drive.Wait(0.1f);
  }

  Driver drive;
  float played_ = 0;
};

TEST_F(Round, SeatsHumansFirstAndBotsWhenAskedOrAlone) {
  const struct {
    Match match;
    // One letter per seat, in the order Red, Blue, Green, Yellow: H for a human, B for a bot, -
    // for an empty seat. A lone human gets bots even when the match asks for none, hence HBBB; two
    // humans without bots leave HH--.
    std::string seats;
  } cases[] = {{{1, false}, "HBBB"}, {{2, true}, "HHBB"},  {{2, false}, "HH--"},
               {{3, true}, "HHHB"},  {{3, false}, "HHH-"}, {{4, true}, "HHHH"}};
  for (const auto& [match, expected] : cases) {
    LoadRound(drive, "Timed", match);
    std::string seats;
    for (Seat seat : kSeats) {
      const bool inPlay = IsShown(ObjectNameOf(seat));
      seats += !inPlay ? '-' : PlayerOf(seat).IsAIPlayer ? 'B' : 'H';
      EXPECT_EQ(IsShown("Joystick" + NameOf(seat)), seats.back() == 'H');
      EXPECT_EQ(IsShown("Score" + NameOf(seat)), inPlay);
    }
    EXPECT_EQ(seats, expected);
  }
}

TEST_F(Round, NobodySeatedIsATie) {
  StartRound(drive, "Standing", {.humans = 0});
  EXPECT_TRUE(drive.Until("GameOverTie", 0.1f));
}

TEST_F(Round, ASeatIsOutOnceHoweverOftenItReports) {
  StartRound(drive, "Standing", {.humans = 4, .mode = MatchMode::Tournament});
  // Green's second report must not use up another place. Green, Red and Yellow leave in that order
  // and earn 0, 1 and 2, and Blue, still standing, earns 3.
  KnockOut({Green, Green});
  KnockOut({Red});
  KnockOut({Yellow});
  EXPECT_THAT(ShownWinners(), ElementsAre(Blue));
  EXPECT_EQ(RoundPoints(), (Points{1, 3, 0, 2}));
  EXPECT_EQ(drive.Get(Keys::Score(Blue)), 50);

  // The last KnockOut has already waited 0.1 seconds, so the series panel is due between 2.8 and
  // 3.2 seconds after the round was decided.
  drive.Wait(2.7f);
  EXPECT_FALSE(IsShown("EndGameSeries"));
  EXPECT_TRUE(drive.Until("EndGameSeries", 0.4f));
}

TEST_F(Round, TheLastTwoOutTogetherIsATie) {
  StartRound(drive, "Standing", {.humans = 3, .bots = false, .mode = MatchMode::Board});
  KnockOut({Green});
  // Red's report alone would leave Blue as the last one standing. The controller may not settle on
  // a winner before Blue's report, made at the same moment, has been heard.
  KnockOut({Red, Blue});
  EXPECT_TRUE(IsShown("GameOverTie"));
  EXPECT_EQ(RoundPoints(), Points{});
}

TEST_F(Round, AFinishingOrderEndsAQuickGameAtTheFirstArrivalAndASeriesWhenAllButOneOfThoseLeftAreIn) {
  const struct {
    MatchMode mode;
    std::optional<Seat> dropped;
    std::vector<Seat> arrivals, order;
    // In the board case Green is dropped, so its arrival is ignored and Yellow and Red are two of
    // the three left, which ends the round. Blue follows as last. The places pay 3, 2 and 0, as
    // the last of three gets nothing.
    Points points;
  } cases[] = {
      {MatchMode::Quick, {}, {Green}, {Green, Blue, Yellow, Red}, {}},
      {MatchMode::Tournament, {}, {Blue, Blue, Yellow, Red}, {Blue, Yellow, Red, Green}, {1, 3, 0, 2}},
      {MatchMode::Board, Green, {Green, Yellow, Red}, {Yellow, Red, Blue}, {2, 0, 0, 3}},
  };
  for (const auto& [mode, dropped, arrivals, order, points] : cases) {
    StartRound(drive, "Finishing", {.humans = 4, .mode = mode});
    auto& round = RoundController::Current<Finishing>();
    // Those that have not arrived are placed by how far they got.
    round.progress = {{0, 2.5f, 1, 2.2f}};
    if (dropped) round.Drop(*dropped);
    for (Seat seat : arrivals) {
      // Checked before each arrival, so the last one listed has to be the one that ends the round.
      EXPECT_FALSE(round.IsGameOver());
      round.AddName(seat);
    }
    ASSERT_TRUE(round.IsGameOver());
    EXPECT_EQ(round.Names(), order);
    EXPECT_THAT(ShownWinners(), ElementsAre(order.front()));
    EXPECT_EQ(RoundPoints(), points);
    EXPECT_FALSE(round.AddName(order.back())) << "an arrival after the end";
  }
}

TEST_F(Round, OffersToEndOnceBothHumansAreOut) {
  StartRound(drive, "Standing", {.humans = 2, .mode = MatchMode::Tournament});
  KnockOut({Blue});
  // One human out is not enough: Red still plays, so four seconds must pass without the offer.
  EXPECT_FALSE(drive.Until("EndGameCanvas", 4));
  // Red has reported, but its object is still there: it must not be drawn as the winner.
  Standing().AddName(Red);
  ASSERT_TRUE(drive.Until("EndGameCanvas", 3.1f));
  drive.Wait(0.5f);
  drive.Tap("EndGameRound");
  const Points points = RoundPoints();
  // Blue went first and gets 0, Red gets 1. The two bots are still in, and the test leaves open
  // which of them is placed first.
  EXPECT_THAT(points, testing::AnyOf(Points{1, 0, 2, 3}, Points{1, 0, 3, 2}));

  // Ending a round that is over must change neither the points nor the single winner.
  Standing().EndGameRound();
  EXPECT_EQ(RoundPoints(), points);
  EXPECT_EQ(ShownWinners().size(), 1u);
}

// Seconds without progress before the end is offered: kHeldUp when those still on the way are all
// human, kStandstill when a bot is among them.
constexpr float kHeldUp = RoundController::kHeldUp, kStandstill = RoundController::kStandstill;

TEST_F(Round, OffersTheEndOnceNothingMovesOrOnlyHumansWhoHaveNotMovedOnHoldItUp) {
  const struct {
    std::string why;
    Match match;
    std::vector<Seat> arrivals;  // at the start
    /// Each seat's progress from that second of play on.
    std::vector<std::pair<float, PerSeat<float>>> progress;
    // The second of play at which the offer is due. Progress restarts the wait when it beats the
    // seat's own best by enough: up at 10, back at 15 and up again at 20 still gives 10 + kHeldUp,
    // and gains of 0.2 and 0.3 do not count.
    float offerAt;
  } cases[] = {
      {"the bots are home and the humans never drove", {2, true, MatchMode::Tournament}, {Green, Yellow}, {}, kHeldUp},
      {"bots on their way, however slow", {1, true, MatchMode::Tournament}, {}, {}, kStandstill},
      {"a human who moves on", {2, false, MatchMode::Tournament}, {}, {{20, {{1, 0, 0, 0}}}}, 20 + kHeldUp},
      {"a bot that moves on",
       {1, true, MatchMode::Tournament},
       {},
       {{25, {{0, 0, 1, 0}}}, {50, {{0, 0, 2, 0}}}},
       50 + kStandstill},
      {"back and forth over a checkpoint",
       {2, false, MatchMode::Tournament},
       {},
       {{10, {{1, 0, 0, 0}}}, {15, {{0, 0, 0, 0}}}, {20, {{1, 0, 0, 0}}}},
       10 + kHeldUp},
      {"rolling on within a step", {2, false, MatchMode::Quick}, {}, {{10, {{0.2f, 0.3f, 0, 0}}}}, kHeldUp},
  };
  for (const auto& [why, match, arrivals, progress, offerAt] : cases) {
    SCOPED_TRACE(why);
    Begin("Finishing", match);
    auto& round = RoundController::Current<Finishing>();
    for (Seat seat : arrivals) round.AddName(seat);
    for (const auto& [from, standing] : progress) {
      PlayTo(from);
      round.progress = standing;
    }
    // PlayTo is exact to a quarter second, so a second on either side is margin enough to bracket
    // the offer.
    PlayTo(offerAt - 1);
    EXPECT_FALSE(IsShown("EndGameCanvas"));
    PlayTo(offerAt + 1);
    EXPECT_TRUE(IsShown("EndGameCanvas"));
    EXPECT_FALSE(round.IsGameOver()) << "the offer ends nothing by itself";
  }
}

TEST_F(Round, TheOfferTakenPlacesThoseOnTheWayByHowFarTheyGot) {
  Begin("Finishing", {2, true, MatchMode::Tournament});
  auto& round = RoundController::Current<Finishing>();
  round.AddName(Yellow);
  round.AddName(Green);
  // Yellow and Green are home and keep their places. Blue's 0.5 puts it before Red's 0, for 1
  // point against none.
  round.progress = {{0, 0.5f, 0, 0}};
  ASSERT_TRUE(drive.Until("EndGameCanvas", kHeldUp + 1));
  drive.Wait(0.5f);
  drive.Tap("EndGameRound");
  EXPECT_EQ(round.Names(), (std::vector{Yellow, Green, Blue, Red}));
  EXPECT_EQ(RoundPoints(), (Points{0, 1, 2, 3}));
  EXPECT_FALSE(IsShown("EndGameCanvas"));
}

TEST_F(Round, ALastStandingRoundWaitsOnThoseStillInAndPlacesThemByTheirLives) {
  Begin("Lives", {4, false, MatchMode::Tournament});
  const PerSeat<int> lives{{3, 4, 0, 1}};
  for (Seat seat : kSeats) PlayerOf<Hearty>(seat).lives = lives[seat];
  KnockOut({Green});
  PlayTo(20);
  // Losing a life counts as something happening, so the wait starts again at 20 seconds.
  PlayerOf<Hearty>(Red).lives = 2;
  PlayTo(20 + kHeldUp - 1);
  EXPECT_FALSE(IsShown("EndGameCanvas"));
  PlayTo(20 + kHeldUp + 1);
  ASSERT_TRUE(IsShown("EndGameCanvas"));
  drive.Tap("EndGameRound");
  EXPECT_THAT(ShownWinners(), ElementsAre(Blue));
  // Blue has 4 lives, Red 2 and Yellow 1, which pays 3, 2 and 1. Green was knocked out and gets 0.
  EXPECT_EQ(RoundPoints(), (Points{2, 3, 0, 1}));
}

TEST_F(Round, TheTutorialHoldsTheClockAndComesOnce) {
  drive.Set(Keys::kPlayerNumers, 1);
  drive.Load("Timed");
  // However long the lesson stays open, no player appears behind it.
  drive.Wait(5);
  EXPECT_FALSE(IsShown("PlayerRed"));
  drive.Tap("CloseTutorial");
  drive.Wait(1.1f);
  EXPECT_FALSE(PlayerOf(Red).IsMove);
  EXPECT_EQ(Timed().Board->TimerText->Value(), "60");
  // Play starts between 1.1 and 1.3 seconds after the lesson is closed. The timer rounds down, so
  // it reads 59 as soon as a fraction of a second has gone.
  drive.Wait(0.2f);
  EXPECT_TRUE(PlayerOf(Red).IsMove);
  EXPECT_EQ(Timed().Board->TimerText->Value(), "59");

  drive.Load("Timed");
  EXPECT_FALSE(drive.Until("TutorialPanel", 1));
}

TEST_F(Round, AQuickGameShowsAllTopScorersPaysCoinsAndWritesNoPoints) {
  StartRound(drive, "Timed");
  Timed().AddScore(Red, 5);
  Timed().AddScore(Yellow, 5);
  ASSERT_TRUE(drive.Until("GameOverPanel", 60.1f));
  // The controller refuses scores once the round is over; 9 points for Blue would otherwise
  // overturn the shared win.
  EXPECT_FALSE(Timed().AddScore(Blue, 9));
  EXPECT_THAT(ShownWinners(), ElementsAre(Red, Yellow));
  EXPECT_EQ(RoundPoints(), Points{});
  EXPECT_FALSE(IsShown("JoystickRed"));
  // Each winner leans its own way, and its name with it.
  for (Seat winner : {Red, Yellow}) {
    Object& shown = *RoundController::Current().WinObject[winner];
    const Object& stage = shown.At("Stage");
    EXPECT_NE(stage.Rotation(), 0);
    EXPECT_FLOAT_EQ(shown.At("Plate").Rotation(), stage.Rotation());
  }

  ASSERT_TRUE(drive.Until("EndGameQuick", 2.1f));
  EXPECT_THAT(Wallet::Coins(), testing::AllOf(testing::Ge(15), testing::Le(49)));
  EXPECT_EQ(drive.Get("SumoPlayed"), 1);
  EXPECT_EQ(drive.Get(Keys::kCurPoints), 25);
}

/// Where a piece of the interface lies on the screen, in pixels.
Bounds OnScreen(std::string_view name, std::string_view child = "") {
  Object* found = Scene::Current().Find(name);
  const Object& object = child.empty() ? *found : *found->Find(child);
  const Bounds local = object.Require<UiRect>().Local();
  // Projecting to pixels may swap which corner is the lower one, so the smaller and larger
  // coordinates are sorted out again below.
  const Vec2 one = Screen::PixelOf(object, local.min), other = Screen::PixelOf(object, local.max);
  return {glm::min(one, other), glm::max(one, other)};
}

// Pieces that merely share an edge do not overlap: one ending at x = 10 and one starting at 10
// pass as apart.
bool Overlap(const Bounds& one, const Bounds& other) {
  return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

TEST_F(Round, TheScoresMakeWayForTheGoalAndStayInViewOverTheResult) {
  LoadRound(drive, "Timed");
  Object& scores = *Scene::Current().Find("Scoreboard");
  drive.Wait(0.8f);
  EXPECT_EQ(scores.Opacity(), 0);
  EXPECT_FALSE(Overlap(OnScreen("GoalLine"), OnScreen("TimerAnimation", "Ready")));
  drive.Wait(4);
  EXPECT_EQ(scores.Opacity(), 1);

  Timed().AddScore(Blue, 3);
  ASSERT_TRUE(drive.Until("GameOverPanel", 60));
  EXPECT_TRUE(scores.GetInParents<ResultPanel>()) << "the scores would lie under the dimmed field";
  EXPECT_EQ(scores.Opacity(), 1);
  EXPECT_FALSE(Overlap(OnScreen("Scoreboard"), OnScreen("Celebration", "Ribbon")));
}

TEST_F(Round, PauseFreezesAndSilencesAndItsRestartWipesOnlyASeriesTotals) {
  for (MatchMode mode : {MatchMode::Quick, MatchMode::Board}) {
    drive.Set(Keys::PlayerCount(Red), 7);
    drive.Set(Keys::kNeedCupCount, 3);
    StartRound(drive, "Timed", {.mode = mode});
    // Read before the pause silences the group, as this is the level the restart has to bring
    // back.
    const float music = Mixer::Level(MixerGroup::Music);
    drive.Tap("PauseGame");
    const float left = Timed().Clock.time;
    drive.Wait(2);
    EXPECT_EQ(Timed().Clock.time, left);
    EXPECT_EQ(Mixer::Level(MixerGroup::Music), Mixer::kSilence);

    drive.Tap("Panel/RestartButton");
    // Time scale and mixer levels are global and would outlast the paused round, leaving the next
    // one frozen and silent.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Mixer::Level(MixerGroup::Music), music);
    // A quick game keeps the stored 7, while restarting a board round removes the key. The number
    // of cups needed survives both.
    EXPECT_EQ(Prefs::Has(Keys::PlayerCount(Red)), mode == MatchMode::Quick);
    EXPECT_EQ(drive.Get(Keys::kNeedCupCount), 3);
  }
}

TEST_F(Round, TheSideSwitchMirrorsPlayersAndControls) {
  drive.Set(Keys::kUseRightSide, 1);
  StartRound(drive, "Standing", {.humans = 2, .bots = false});
  EXPECT_EQ(PlayerOf(Red).Self().Position(), Vec2(2, -1));
  EXPECT_EQ(PlayerOf(Blue).Self().Position(), Vec2(-2, 1));
  // Standing on the right, Red has to face left, into the field.
  EXPECT_LT(PlayerOf(Red).Heading().x, 0);
  EXPECT_GT(Screen::PixelOf(*Standing().Buttons[Red]).x, Screen::Size().x / 2);
  EXPECT_LT(Screen::PixelOf(*Standing().Buttons[Blue]).x, Screen::Size().x / 2);
}

}  // namespace
}  // namespace tumbrelin
