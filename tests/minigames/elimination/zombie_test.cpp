/*
 * Checks the round in which zombies climb out of holes and a caught seat comes back as a zombie
 * itself. The tests need particular zombies at exact places, so Hold keeps the rest still frame by
 * frame and Raise opens a hole and hands back what came out of it. A test then moves that zombie
 * next to a seat and lets time run until the catch. The last test plays twenty seeds with an idle
 * Red and twenty with one steered by RunAsRed, and compares the wins.
 */
#include <gmock/gmock.h>

#include "core/session/keys.h"
#include "minigames/elimination/zombie/zombie_game_controller.h"
#include "minigames/elimination/zombie/zombie_player.h"
#include "minigames/elimination/zombie/zombie_script.h"
#include "minigames/kit/arena.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

using enum Seat;
using testing::ElementsAre;

ZombieGameController& Controller() { return RoundController::Current<ZombieGameController>(); }
Object& SeatObject(Seat seat) { return PlayerOf<ZombiePlayer>(seat).Self(); }

/// Holds every zombie still, so that a round goes on as long as a test likes.
void Hold(Driver& drive, float seconds) {
  // A zombie starts to hunt by itself half a second after it comes out, so clearing IsMove once
  // would not do; it is cleared again before each frame. Nothing here sets it back: tests that
  // want a held zombie to move do so themselves.
  for (float time = 0; time < seconds; time += Time::kFrame) {
    for (const Ref<ZombieScript1>& zombie : Controller().Zombies) {
      if (zombie) zombie->IsMove = false;
    }
    drive.Wait(Time::kFrame);
  }
}

/// Opens a hole at `at` and waits, holding the other zombies still, until its zombie has climbed out; that one hunts
/// half a second later, by itself.
ZombieScript1& Raise(Driver& drive, Vec2 at) {
  Scene::Current().Spawn(Controller().GroundHole, at);
  // The zombie is out 0.55 s after its hole opens, and the extra frame makes sure of it.
  Hold(drive, 0.55f + Time::kFrame);
  // A hole of the round's own may have let one out meanwhile.
  const auto& zombies = Controller().Zombies;
  // Takes the zombie nearest to the hole rather than the last in the list. Zombies that are gone
  // count as 1e9 units away, so a living one is preferred. The first star gives the Ref, the
  // second the zombie.
  return **std::ranges::min_element(zombies, {}, [at](const Ref<ZombieScript1>& zombie) {
    return zombie ? Distance(zombie->Self().Position(), at) : 1e9f;
  });
}

// Caught seats come back under names such as "ZombieRed". Gives nullptr if no living zombie has
// the name, so callers check before using it.
const ZombieScript1* ZombieNamed(std::string_view name) {
  for (const Ref<ZombieScript1>& zombie : Controller().Zombies) {
    if (zombie && zombie->Self().Name() == name) return &*zombie;
  }
  return nullptr;
}

TEST(Zombie, PlayStartsAtOneAndAHalfSecondsAndHolesOpenOnTheirClock) {
  for (MatchMode mode : {MatchMode::Quick, MatchMode::Tournament, MatchMode::Board}) {
    Driver drive;
    LoadRound(drive, "ZombieGame", {.humans = 2, .bots = false, .mode = mode});
    // Ends one frame before 1.5 s, so that the next single frame has to be the one in which play
    // starts.
    drive.Wait(1.5f - Time::kFrame - Time::SinceSceneStart());
    EXPECT_FALSE(PlayerOf(Red).IsMove);
    drive.Wait(Time::kFrame);
    EXPECT_TRUE(PlayerOf(Red).IsMove);
  }

  Driver drive;
  LoadRound(drive, "ZombieGame", {.humans = 2, .bots = false});
  // Each hole lets out one zombie, 0.55 s after it opens.
  std::vector<float> opened;
  while (Time::SinceSceneStart() < 70) {
    const std::size_t zombies = Controller().Zombies.size();
    // Steps one frame while keeping all zombies still, so that nobody is caught and the round
    // lasts the whole 70 s. A longer list means that a zombie has just come out, and its hole
    // opened 0.55 s before.
    Hold(drive, Time::kFrame);
    if (Controller().Zombies.size() > zombies) opened.push_back(Time::SinceSceneStart() - 0.55f);
  }
  // The tenth hole opens at 9.85 + 5.5 * 8 = 53.85 s. An eleventh on the same clock would come at
  // 59.35 s, well within the 70 s, so a count of ten also shows that the holes stop.
  ASSERT_EQ(opened.size(), 10u);
  EXPECT_NEAR(opened[0], 2.35f, 1.5f * Time::kFrame);
  for (int wave = 0; wave < 9; ++wave) {
    EXPECT_NEAR(opened[wave + 1], 9.85f + 5.5f * wave, 1.5f * Time::kFrame) << wave;
  }
}

TEST(Zombie, AZombieHuntsAfterHalfASecondAndACaughtSeatComesBackAsItsOwnZombie) {
  Driver drive;
  StartRound(drive, "ZombieGame", {.humans = 3, .bots = false, .mode = MatchMode::Tournament});
  const Vec2 red = SeatObject(Red).Position();
  ZombieScript1& zombie = Raise(drive, red + Vec2(3, 0));
  // Put next to Red before it hunts: after 0.4 s it must still do nothing, and after 0.6 s in all
  // it must have caught Red.
  zombie.Self().SetPosition(red + Vec2(0.5f, 0));
  drive.Wait(0.4f);
  EXPECT_FALSE(zombie.IsMove);
  EXPECT_FALSE(Controller().IsOut(Red)) << "within its first half second";
  drive.Wait(0.2f);
  EXPECT_TRUE(Controller().IsOut(Red));
  EXPECT_FALSE(Controller().Player[Red]);
  zombie.Self().SetPosition(red + Vec2(0, 3));

  // Red's zombie is a human one, steered by Red's stick.
  const ZombieScript1* redZombie = ZombieNamed("ZombieRed");
  ASSERT_TRUE(redZombie);
  EXPECT_FALSE(redZombie->IsAiPlayer);
  // Red's zombie has its own half second to stand before the stick can move it.
  drive.Wait(0.6f);
  const Vec2 from = redZombie->Self().Position();
  drive.Stick(Red, {0.7f, 0.7f});
  drive.Wait(0.3f);
  EXPECT_GT(Distance(redZombie->Self().Position(), from), 0.3f);
}

TEST(Zombie, ASeatComesBackAsAHumansOrABotsZombieByTheNumberOfHumans) {
  struct Case {
    int humans;
    Seat seat;
    bool human;
  };
  // Humans take the seats in the order Red, Blue, Green, Yellow. With two humans Blue is therefore
  // a human's and Green a bot's; with three, Green is a human's too.
  for (const Case& c : {Case{1, Blue, false}, Case{1, Green, false}, Case{1, Yellow, false}, Case{2, Blue, true},
                        Case{2, Green, false}, Case{3, Green, true}, Case{3, Yellow, false}, Case{4, Yellow, true}}) {
    Driver drive;
    StartRound(drive, "ZombieGame", {.humans = c.humans, .bots = true});
    ZombieScript1& zombie = Raise(drive, SeatObject(c.seat).Position() + Vec2(2, 0));
    // Lets the half second pass away from the seat, so that the zombie is already hunting when it
    // is moved. The seat's place is read again afterwards, because a bot may have moved meanwhile.
    drive.Wait(0.5f);
    // Overlapping, or the bot's blower and legs would take it away.
    zombie.Self().SetPosition(SeatObject(c.seat).Position() + Vec2(0.25f, 0));
    drive.Wait(0.1f);
    const ZombieScript1* replacement = ZombieNamed("Zombie" + NameOf(c.seat));
    ASSERT_TRUE(replacement) << c.humans << ' ' << NameOf(c.seat);
    EXPECT_EQ(replacement->IsAiPlayer, !c.human) << c.humans << ' ' << NameOf(c.seat);
  }
}

TEST(Zombie, ManyZombiesMakeOneOfASeatAndTheLastTwoCaughtTogetherTie) {
  Driver drive;
  StartRound(drive, "ZombieGame", {.humans = 2, .bots = false, .mode = MatchMode::Tournament});
  const Vec2 red = SeatObject(Red).Position(), blue = SeatObject(Blue).Position();
  std::vector<Ref<ZombieScript1>> pack;
  const std::array around{Vec2(0.3f, 0), Vec2(-0.3f, 0), Vec2(0, 0.3f)};
  // Six times the offset puts the holes 1.8 units from Red, clear of it while the zombies come out
  // one after another. They are moved in to 0.3 units only when all are ready.
  for (Vec2 offset : around) pack.push_back(Raise(drive, red + 6.f * offset));
  ZombieScript1& other = Raise(drive, blue + Vec2(0, 2));
  Hold(drive, 0.5f);
  for (std::size_t i = 0; i < pack.size(); ++i) {
    pack[i]->Self().SetPosition(red + around[i]);
    // Their half second ran out while they were held, so they are set going by hand. No time
    // passes until all four are in place, which is what makes the catches of Red and Blue fall
    // together.
    pack[i]->IsMove = true;
  }
  other.Self().SetPosition(blue + Vec2(0, 0.3f));
  other.IsMove = true;
  drive.Wait(Time::kStep * 2);
  int redZombies = 0;
  for (const Ref<ZombieScript1>& zombie : Controller().Zombies)
    redZombies += zombie && zombie->Self().Name() == "ZombieRed";
  // Three zombies touched Red, but it must turn into one zombie and not three.
  EXPECT_EQ(redZombies, 1);
  ASSERT_TRUE(drive.Until("GameOverPanel", 1));
  EXPECT_THAT(ShownWinners(), testing::IsEmpty());
  EXPECT_EQ(RoundPoints(), (Points{0, 0, 0, 0}));
}

TEST(Zombie, OnceTheRoundIsOverNoHoleOpensAndNoZombieMovesEvenTheLastBorn) {
  Driver drive;
  StartRound(drive, "ZombieGame", {.humans = 2, .bots = false});
  ZombieScript1& zombie = Raise(drive, SeatObject(Blue).Position() + Vec2(2, 0));
  Hold(drive, 0.5f);
  zombie.Self().SetPosition(SeatObject(Blue).Position() + Vec2(0.3f, 0));
  zombie.IsMove = true;
  ASSERT_TRUE(drive.Until("GameOverPanel", 1));
  EXPECT_THAT(ShownWinners(), ElementsAre(Red));

  // Longer than the half second after which Blue's new zombie would otherwise begin to hunt.
  drive.Wait(1);
  const ZombieScript1* blueZombie = ZombieNamed("ZombieBlue");
  ASSERT_TRUE(blueZombie);
  EXPECT_FALSE(blueZombie->IsMove) << "born of the last infection";
  EXPECT_FALSE(zombie.IsMove);
  // Pushed against the winner, a zombie still takes nobody.
  zombie.Self().SetPosition(SeatObject(Red).Position() + Vec2(0.5f, 0));
  const std::size_t zombies = Controller().Zombies.size();
  // Long enough for several more holes on the 5.5 s clock, had the round still been running.
  drive.Wait(60);
  EXPECT_TRUE(Controller().Player[Red]);
  EXPECT_FALSE(IsShown("GroundHole"));
  EXPECT_EQ(Controller().Zombies.size(), zombies);
}

TEST(Zombie, RedsInfectionsAloneCountUpToTheirAchievement) {
  // Each call has a Driver of its own and sets the count it starts from. The result, the count and
  // whether its key is set, is read before that Driver goes.
  const auto infectRed = [](int humans, int before) {
    Driver drive;
    drive.Set(Keys::kZombieAchieve, before);
    StartRound(drive, "ZombieGame", {.humans = humans, .bots = true});
    ZombieScript1& zombie = Raise(drive, SeatObject(Red).Position() + Vec2(2, 0));
    drive.Wait(0.5f);
    zombie.Self().SetPosition(SeatObject(Red).Position() + Vec2(0.5f, 0));
    drive.Wait(0.1f);
    EXPECT_TRUE(Controller().IsOut(Red));
    return std::pair(Prefs::Get(Keys::kZombieAchieve), Prefs::IsSet(Keys::Achive(36)));
  };
  EXPECT_EQ(infectRed(2, 98), std::pair(98, false)) << "two humans";
  // One catch takes 98 to 99, which is not enough, and 99 to 100, which is.
  EXPECT_EQ(infectRed(1, 98), std::pair(99, false));
  EXPECT_EQ(infectRed(1, 99), std::pair(100, true));
}

/// Runs from the zombies it sees, clear of the fence, as a player who watches the churchyard would.
void RunAsRed(Driver& drive, float seconds) {
  constexpr float kStep = 1.f / 30, kSight = 4.5f, kMargin = 1.5f;  // seconds, units
  for (float time = 0; time < seconds && !Controller().IsGameOver() && Controller().Player[Red]; time += kStep) {
    const Vec2 place = SeatObject(Red).Position();
    Vec2 away{0};
    for (const Ref<ZombieScript1>& zombie : Controller().Zombies) {
      if (!zombie) continue;
      const Vec2 from = place - zombie->Self().Position();
      // Nearer zombies push harder: one at 1 unit adds 3.5, one at 4 units only 0.5, and one
      // beyond 4.5 nothing.
      if (Length(from) < kSight) away += Normalized(from) * (kSight - Length(from));
    }
    const Bounds field = kWalkingField;
    // Pushes back once Red is within 1.5 units of a side, growing to 4.5 at the fence itself. At a
    // gap of 0.5 it is 3, about as much as a zombie 1.5 units away.
    const auto fence = [](float gap) { return gap < kMargin ? (kMargin - gap) * 3 : 0.f; };
    away += Vec2(fence(place.x - field.min.x) - fence(field.max.x - place.x),
                 fence(place.y - field.min.y) - fence(field.max.y - place.y));
    // With nothing to run from there is no direction to normalize, so the stick is let go and Red
    // stands.
    if (away == Vec2(0)) {
      drive.Release(Red);
    } else {
      drive.Stick(Red, Normalized(away));
    }
    drive.Wait(kStep);
  }
}

TEST(Zombie, BotsWinInTurnAndAHumanWhoRunsOutlastsThemSometimes) {
  constexpr float kLongest = 240;  // seconds
  PerSeat<int> wins{}, ran{};
  std::vector<float> lengths;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Driver drive({.seed = seed});
    LoadRound(drive, "ZombieGame");
    ASSERT_TRUE(drive.Until("GameOverPanel", kLongest)) << "seed " << seed;
    for (Seat winner : ShownWinners()) ++wins[winner];
    lengths.push_back(Time::SinceSceneStart());
  }
  for (Seat bot : {Blue, Green, Yellow}) EXPECT_GT(wins[bot], 0) << NameOf(bot);
  // Of 20 rounds an idle Red may win two at most; the runner below has to win more than one, but
  // not all.
  EXPECT_LE(wins[Red], 2) << "an idle human";
  std::vector<float> played;
  std::ranges::nth_element(lengths, lengths.begin() + lengths.size() / 2);
  EXPECT_THAT(lengths[lengths.size() / 2], testing::AllOf(testing::Ge(20), testing::Le(90)));

  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    Driver drive({.seed = seed});
    StartRound(drive, "ZombieGame");
    RunAsRed(drive, kLongest);
    // RunAsRed can return with the stick still pushed, and a caught human's zombie obeys that
    // stick. Letting go leaves Red's zombie unsteered while the bots finish the round.
    drive.Release(Red);
    ASSERT_TRUE(drive.Until("GameOverPanel", kLongest)) << "seed " << seed;
    for (Seat winner : ShownWinners()) ++ran[winner];
    played.push_back(Time::SinceSceneStart());
  }
  // The middle of `played` is worked out within the output: the comma puts the element in its
  // place first and reads it afterwards.
  std::cout << "zombie wins, idle human: " << wins[Red] << ' ' << wins[Blue] << ' ' << wins[Green] << ' '
            << wins[Yellow] << "; running human: " << ran[Red] << ' ' << ran[Blue] << ' ' << ran[Green] << ' '
            << ran[Yellow] << "; median seconds, idle " << lengths[lengths.size() / 2] << ", scripted "
            << (std::ranges::nth_element(played, played.begin() + played.size() / 2), played[played.size() / 2])
            << '\n';
  EXPECT_GT(ran[Red], 1);
  EXPECT_LT(ran[Red], 20);
}

}  // namespace
}  // namespace tumbrelin
