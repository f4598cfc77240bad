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
  PerSeat<float> progress{};

 private:
  float ProgressOf(Seat seat) const override { return progress[seat]; }
};

/// Rounds in which nothing happens but what a test does.
class Round : public testing::Test {
 protected:
  template <class Controller>
  static void BuildEmptyRound(Scene& scene) {
    RoundKit kit(scene, {.game = "sumo", .goal = "sumo.goal", .music = "dojo"});
    kit.AddController<Controller>();
    kit.AddPlayers({CornerPlaces({2, 1})},
                   [](Object& object, Seat) -> SeatPlayer& { return object.Add<SeatPlayer>(); });
    if (std::is_same_v<Controller, TimedScoreController>) kit.AddTutorial({"Lesson"}, [](Object&) {});
  }

  Round() {
    Scenes::Register({"Standing", BuildEmptyRound<LastStandingController>});
    Scenes::Register({"Timed", BuildEmptyRound<TimedScoreController>});
    Scenes::Register({"Finishing", BuildEmptyRound<Finishing>});
  }

  static LastStandingController& Standing() { return RoundController::Current<LastStandingController>(); }
  static TimedScoreController& Timed() { return RoundController::Current<TimedScoreController>(); }

  void KnockOut(std::initializer_list<Seat> seats) {
    for (Seat seat : seats) {
      Standing().AddName(seat);
      PlayerOf(seat).Self().Destroy();
    }
    drive.Wait(0.1f);
  }

  Driver drive;
};

TEST_F(Round, SeatsHumansFirstAndBotsWhenAskedOrAlone) {
  const struct {
    Match match;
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
  KnockOut({Green, Green});
  KnockOut({Red});
  KnockOut({Yellow});
  EXPECT_THAT(ShownWinners(), ElementsAre(Blue));
  EXPECT_EQ(RoundPoints(), (Points{1, 3, 0, 2}));
  EXPECT_EQ(drive.Get(Keys::Score(Blue)), 50);

  drive.Wait(2.7f);
  EXPECT_FALSE(IsShown("EndGameSeries"));
  EXPECT_TRUE(drive.Until("EndGameSeries", 0.4f));
}

TEST_F(Round, TheLastTwoOutTogetherIsATie) {
  StartRound(drive, "Standing", {.humans = 3, .bots = false, .mode = MatchMode::Board});
  KnockOut({Green});
  KnockOut({Red, Blue});
  EXPECT_TRUE(IsShown("GameOverTie"));
  EXPECT_EQ(RoundPoints(), Points{});
}

TEST_F(Round, AFinishingOrderEndsAQuickGameAtTheFirstArrivalAndASeriesWhenAllButOneOfThoseLeftAreIn) {
  const struct {
    MatchMode mode;
    std::optional<Seat> dropped;
    std::vector<Seat> arrivals, order;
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
  EXPECT_FALSE(drive.Until("EndGameCanvas", 4));
  // Red has reported, but its object is still there: it must not be drawn as the winner.
  Standing().AddName(Red);
  ASSERT_TRUE(drive.Until("EndGameCanvas", 3.1f));
  drive.Wait(0.5f);
  drive.Tap("EndGameRound");
  const Points points = RoundPoints();
  EXPECT_THAT(points, testing::AnyOf(Points{1, 0, 2, 3}, Points{1, 0, 3, 2}));

  Standing().EndGameRound();
  EXPECT_EQ(RoundPoints(), points);
  EXPECT_EQ(ShownWinners().size(), 1u);
}

TEST_F(Round, TheTutorialHoldsTheClockAndComesOnce) {
  drive.Set(Keys::kPlayerNumers, 1);
  drive.Load("Timed");
  drive.Wait(5);
  EXPECT_FALSE(IsShown("PlayerRed"));
  drive.Tap("CloseTutorial");
  drive.Wait(1.1f);
  EXPECT_FALSE(PlayerOf(Red).IsMove);
  EXPECT_EQ(Timed().Board->TimerText->Value(), "60");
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
  EXPECT_FALSE(Timed().AddScore(Blue, 9));
  EXPECT_THAT(ShownWinners(), ElementsAre(Red, Yellow));
  EXPECT_EQ(RoundPoints(), Points{});
  EXPECT_FALSE(IsShown("JoystickRed"));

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
  const Vec2 one = Screen::PixelOf(object, local.min), other = Screen::PixelOf(object, local.max);
  return {glm::min(one, other), glm::max(one, other)};
}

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
    const float music = Mixer::Level(MixerGroup::Music);
    drive.Tap("PauseGame");
    const float left = Timed().Clock.time;
    drive.Wait(2);
    EXPECT_EQ(Timed().Clock.time, left);
    EXPECT_EQ(Mixer::Level(MixerGroup::Music), Mixer::kSilence);

    drive.Tap("Panel/RestartButton");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Mixer::Level(MixerGroup::Music), music);
    EXPECT_EQ(Prefs::Has(Keys::PlayerCount(Red)), mode == MatchMode::Quick);
    EXPECT_EQ(drive.Get(Keys::kNeedCupCount), 3);
  }
}

TEST_F(Round, TheSideSwitchMirrorsPlayersAndControls) {
  drive.Set(Keys::kUseRightSide, 1);
  StartRound(drive, "Standing", {.humans = 2, .bots = false});
  EXPECT_EQ(PlayerOf(Red).Self().Position(), Vec2(2, -1));
  EXPECT_EQ(PlayerOf(Blue).Self().Position(), Vec2(-2, 1));
  EXPECT_LT(PlayerOf(Red).Heading().x, 0);
  EXPECT_GT(Screen::PixelOf(*Standing().Buttons[Red]).x, Screen::Size().x / 2);
  EXPECT_LT(Screen::PixelOf(*Standing().Buttons[Blue]).x, Screen::Size().x / 2);
}

}  // namespace
}  // namespace tumbrelin
