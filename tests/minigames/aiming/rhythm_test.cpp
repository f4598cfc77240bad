/*
 * Checks rhythm rounds in which notes slide down one lane per seat and a press scores by the
 * window the note is in. The tests step a Driver frame by frame and read each seat's current
 * window, its note and its score. The timing tests find the moment a note crosses its ring and
 * compare it with the half-second beat, by the scene's clock or by the tune's own position. Two
 * made-up players, one on the beat and one at random, press their seats directly, so their Frame
 * has to be called once before each frame's wait. The rest covers the lock after a press, the
 * stage's colours and words, the achievement and the charts.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <random>
#include <set>

#include "core/figure/figure.h"
#include "core/session/achievement_gate.h"
#include "engine/audio/voices.h"
#include "engine/base/services.h"
#include "engine/input/input_feed.h"
#include "minigames/aiming/rhythm/rhythm_tags.h"
#include "minigames/aiming/rhythm/rytm_game_controller.h"
#include "minigames/aiming/rhythm/rytm_line_script.h"
#include "minigames/aiming/rhythm/rytm_note_script.h"
#include "minigames/aiming/rhythm/rytm_player.h"
#include "minigames/aiming/rhythm/rytm_spawner.h"
#include "support/rounds.h"
#include "support/unlocks.h"

namespace tumbrelin {
namespace {

using enum Seat;

constexpr std::string_view kScene = "RythmGame";
constexpr float kFrame = 1.f / 60;
constexpr float kBeat = 0.5f;  // seconds, of the tune

RytmGameController& Game() { return RoundController::Current<RytmGameController>(); }
RytmPlayer& Seated(Seat seat) { return PlayerOf<RytmPlayer>(seat); }
int Score(Seat seat) { return Game().ScoreOf(seat); }

/// Four humans, so that nobody presses but the test.
void StartQuiet(Driver& drive) { StartRound(drive, kScene, {.humans = 4, .bots = false}); }

// The wait between hold and release gives the game a frame with the button down, so each call also
// moves the round on by one frame.
void Press(Driver& drive, Seat seat) {
  drive.Hold(seat);
  drive.Wait(kFrame);
  drive.Release(seat);
}

/// Runs frames until the seat's window is `window`. False if it is not within `seconds`.
bool UntilWindow(Driver& drive, Seat seat, int window, float seconds = 4) {
  // The window is read before waiting, so one that is already open returns at once and no frame is
  // lost.
  for (float waited = 0; waited < seconds; waited += kFrame) {
    // NoteCount is a window and not a number of notes: 0 with no note to play, 1 early, 2 nice and
    // 3 late.
    if (Seated(seat).NoteCount == window) return true;
    drive.Wait(kFrame);
  }
  return false;
}

/// The active notes in a seat's lane, which lies straight below its player.
std::vector<Ref<Object>> NotesOf(Seat seat) {
  const float x = Seated(seat).Self().Position().x;
  // The notes of all lanes share this tag, so the lane is told by x: a note more than 0.5 units to
  // the side of the player is dropped.
  std::vector<Ref<Object>> notes = Scene::Current().FindAllWithTag(RhythmTags::kFinish);
  std::erase_if(notes, [x](const Ref<Object>& note) { return std::abs(note->Position().x - x) > 0.5f; });
  return notes;
}

/// The ring at the foot of a seat's lane, in the middle of the nice window: where a note is played best.
float TargetY(Seat seat) { return Scene::Current().Find("Lane" + NameOf(seat))->Find("ColorLine")->Position().y; }

TEST(RythmWindows, APressInTheEarlyNiceAndLateWindowsScoresOneThreeAndOneAndTakesTheNote) {
  for (const auto& [window, points] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 1}}) {
    SCOPED_TRACE(window);
    // A new round for each window starts the score at 0, so it can be compared with the points of
    // one press.
    Driver drive;
    StartQuiet(drive);
    ASSERT_TRUE(UntilWindow(drive, Red, window));
    // Kept from before the press, because the check that the note is gone needs the note itself,
    // whatever the seat points to by then.
    const Ref<Object> note = Seated(Red).NoteTarget;
    Press(drive, Red);
    EXPECT_EQ(Score(Red), points);
    EXPECT_FALSE(note->IsActive());
    EXPECT_EQ(Seated(Red).NoteCount, 0);
    EXPECT_EQ(Score(Blue), 0) << "a lane of its own";
  }
}

TEST(RythmWindows, AnEmptyPressScoresNothingAndLocksTheSeatSoThatANoteInTheLockIsLost) {
  Driver drive;
  StartQuiet(drive);
  // No note is near its ring at the very start, so this press is an empty one.
  Press(drive, Red);
  EXPECT_FALSE(Seated(Red).IsCanPlay);
  ASSERT_TRUE(UntilWindow(drive, Red, 2, 3));
  // The first note reaches the nice window 2.3 s into play, long after the lock: press again now, then twice.
  Press(drive, Red);
  // Comes one frame after the press that hit. A press that scores locks the seat as well, so the 3
  // points are the first one's alone.
  Press(drive, Red);
  EXPECT_EQ(Score(Red), 3) << "the second press fell in the lock";

  drive.Wait(0.3f);
  EXPECT_FALSE(Seated(Red).IsCanPlay);
  // The lock is still on after 0.3 s. A whole kLockTime more must end it, with those 0.3 s to
  // spare.
  drive.Wait(RytmPlayer::kLockTime);
  EXPECT_TRUE(Seated(Red).IsCanPlay);
}

TEST(RythmWindows, AHumanWhoHoldsOffLosesTheNoteWhichSlidesOnAndShrinks) {
  Driver drive;
  StartQuiet(drive);
  ASSERT_TRUE(UntilWindow(drive, Red, 3));
  const Ref<Object> note = Seated(Red).NoteTarget;
  // The extra 0.05 s, three frames, keeps the check clear of the exact moment the note is given
  // up.
  drive.Wait(RytmLineScript::kMissedAfter + 0.05f);
  EXPECT_EQ(Seated(Red).NoteCount, 0);
  EXPECT_FALSE(Seated(Red).NoteTarget);
  drive.Wait(0.6f);
  // A lost note stays active while it slides on, so being active does not mean that it can still
  // be played.
  EXPECT_TRUE(note->IsActive());
  EXPECT_EQ(note->Require<RytmNoteScript>().i, 2) << "past the ground";
  Press(drive, Red);
  EXPECT_EQ(Score(Red), 0);
}

TEST(RythmBeat, EveryNoteReachesItsRingOnABeatOfTheTune) {
  for (std::uint64_t seed : {1, 2, 3, 4}) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = seed});
    StartQuiet(drive);
    const float target = TargetY(Red);
    std::map<Object*, float> above;  // the last height seen over the target
    int landed = 0;
    while (!Game().IsGameOver()) {
      drive.Wait(kFrame);
      for (const Ref<Object>& note : NotesOf(Red)) {
        const float y = note->Position().y;
        const auto last = above.find(note.Get());
        // True only in the one frame that takes the note from above the ring to on or below it, so
        // each crossing is counted once.
        if (last != above.end() && last->second > target && y <= target) {
          // Between two frames: where the line was crossed.
          const float speed = note->Require<RytmNoteScript>().Speed;
          // Speed counts as positive downwards. A note seen 0.03 units below the ring at 3 units a
          // second crossed it 0.01 s ago.
          const float at = Time::SinceSceneStart() - (target - y) / speed;
          // The signed distance to the nearest beat, so early and late are both small numbers:
          // 2.49 gives -0.01, where a plain modulo would give 0.49.
          const float offBeat = std::remainder(at, kBeat);
          EXPECT_LT(std::abs(offBeat), 0.03f) << "at " << at;
          ++landed;
        }
        above[note.Get()] = y;
      }
    }
    // Notes in one lane: 16 + 15 = 31 or 21 + 12 = 33, the counts that the chart test checks. A
    // chart number of 1 therefore means kChartTwo and 0 means kChartOne.
    const int chartNotes = Scene::Current().FindComponent<RytmSpawner>()->ChartNumber() == 1 ? 31 : 33;
    EXPECT_EQ(landed, chartNotes);
  }
}

/// Where the tune is, in seconds.
double TunePosition() {
  // Takes the first voice whose clip is a tune. With none, the test is marked as failed but runs
  // on with 0.
  for (const Voice& voice : Services::Get<Voices>().Heard()) {
    if (voice.clip->isTune) return voice.position;
  }
  ADD_FAILURE() << "no tune";
  return 0;
}

TEST(RythmBeat, AfterAPauseOffTheBeatTheNotesStillReachTheirRingsOnTheBeatsOfEitherTune) {
  // Keeps each clip name once, so a size of 2 at the end shows that the six seeds drew both tunes.
  std::set<std::string> tunes;
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = seed});
    StartQuiet(drive);
    tunes.insert(Game().MusicSource->ClipName);
    drive.Wait(6);
    drive.Tap("PauseGame");
    const double pausedAt = TunePosition();
    // 2.8 s is no whole number of beats: the nearest is 3.0, so notes that lost step with the tune
    // during the pause would land 0.2 s off.
    drive.Wait(2.8f);
    EXPECT_EQ(TunePosition(), pausedAt) << "the tune stands still";
    drive.Tap("Panel/ResumeGame");

    const float target = TargetY(Red);
    std::map<Object*, float> above;
    int landed = 0;
    for (float left = 10; left > 0; left -= kFrame) {
      drive.Wait(kFrame);
      for (const Ref<Object>& note : NotesOf(Red)) {
        const float y = note->Position().y;
        const auto last = above.find(note.Get());
        if (last != above.end() && last->second > target && y <= target) {
          // Measured by the tune and not by the scene's clock, because after a pause the notes
          // have to fit what is heard.
          const double at = TunePosition() - (target - y) / note->Require<RytmNoteScript>().Speed;
          EXPECT_LT(std::abs(std::remainder(at, kBeat)), 0.03f) << "at " << at;
          ++landed;
        }
        above[note.Get()] = y;
      }
    }
    // Without enough landings the beat check above would pass by hardly ever being run.
    EXPECT_GE(landed, 5);
  }
  EXPECT_EQ(tunes.size(), 2) << "both tunes are drawn";
}

/// A player who strums on the beat whenever a note of its lane is at its ring, off by up to `slack` seconds.
struct OnTheBeat {
  Seat seat;
  float slack;
  // The fixed seed gives the same wobble in each run.
  std::mt19937 hand{7};
  // -1 means that no press is planned.
  float pressAt = -1;
  float nextBeat = 0;

  void Frame() {
    const float now = Time::SinceSceneStart();
    if (pressAt >= 0 && now >= pressAt) {
      // Calls the seat directly and not through the driver, so the press itself takes no frame.
      RoundController::Current().Player[seat]->PressButton();
      pressAt = -1;
    }
    if (now < nextBeat) return;
    // The beat after the nearest one: at 2.01 s the nearest is 2.0, so this is 2.5. Storing it in
    // nextBeat makes the search below run once a beat and not in every frame.
    const float beat = std::round(now / kBeat) * kBeat + kBeat;
    nextBeat = beat;
    // Is a note a beat away from the ring?
    const float target = TargetY(seat);
    for (const Ref<Object>& note : NotesOf(seat)) {
      const float speed = note->Require<RytmNoteScript>().Speed;
      // A note 1.5 units above the ring at 3 units a second arrives in 0.5 s. It gets a press if
      // that falls within 0.1 s of the coming beat.
      const float arrives = now + (note->Position().y - target) / speed;
      if (std::abs(arrives - beat) < 0.1f) {
        // The slack moves the press evenly to either side of the beat. With a slack of 0 it is
        // planned for the beat itself.
        pressAt = beat + std::uniform_real_distribution<float>(-slack, slack)(hand);
        return;
      }
    }
  }
};

/// Presses at random moments.
struct AtRandom {
  Seat seat;
  std::mt19937 hand{11};
  // 0 lets the first press come in the first frame. After that each waits 0.3 to 1.4 s, whether or
  // not the last one was taken.
  float pressAt = 0;

  void Frame() {
    if (Time::SinceSceneStart() < pressAt) return;
    RoundController::Current().Player[seat]->PressButton();
    pressAt = Time::SinceSceneStart() + std::uniform_real_distribution<float>(0.3f, 1.4f)(hand);
  }
};

TEST(RythmPlayers, OneWhoStrumsOnTheBeatScoresNiceOnMostNotesAndOneWhoPressesAtRandomScoresLittle) {
  for (std::uint64_t seed : {1, 2}) {
    SCOPED_TRACE(seed);
    Driver drive({.seed = seed});
    StartQuiet(drive);
    OnTheBeat musician{Red, 0.04f};
    AtRandom masher{Blue};
    int nice = 0, last = 0;
    while (!Game().IsGameOver()) {
      musician.Frame();
      masher.Frame();
      drive.Wait(kFrame);
      // Adds 1 when the score rose by exactly the nice points since the last frame, so presses
      // worth one point do not count. This needs the score to be read in each frame.
      nice += Score(Red) - last == RytmPlayer::kNicePoints;
      last = Score(Red);
    }
    const int notes = Scene::Current().FindComponent<RytmSpawner>()->ChartNumber() == 1 ? 31 : 33;
    // Whole-number division: 31 notes ask for 24 nice hits, 33 notes for 26.
    EXPECT_GE(nice, notes * 8 / 10);
    EXPECT_LT(Score(Blue), Score(Red) / 2);
  }
}

TEST(RythmBots, PressAtTheNiceLineAndAreBeatenByAPlayerOnTheBeat) {
  ExpectFairRounds(kScene, 70, [](Driver& drive, std::uint64_t) {
    // Made anew for each round, so no planned press or beat is carried over from the clock of the
    // round before.
    OnTheBeat musician{Red, 0.1f};
    while (!RoundController::Current().IsGameOver()) {
      musician.Frame();
      drive.Wait(kFrame);
    }
  });
}

TEST(RythmStage, ASeatInBlackIsShownInTheStagesLightGreyOnItsLaneNotesAndFigure) {
  constexpr int kBlackNumber = 23;
  Driver drive;
  // Set before the round starts, so that the stage is built with this colour.
  drive.Set(Keys::SeatColor(Red), kBlackNumber);
  StartQuiet(drive);
  // The note's colour is read through NoteTarget, so a note has to be in a window first.
  ASSERT_TRUE(UntilWindow(drive, Red, 1));
  const Color grey = Color::Bytes(135, 135, 135);
  Object& lane = *Scene::Current().Find("LaneRed");
  EXPECT_EQ(lane.At("Strip").Require<SpriteRenderer>().Tint, grey);
  EXPECT_EQ(lane.At("ColorLine").At("Ring").Require<SpriteRenderer>().Tint, grey);
  EXPECT_EQ(Seated(Red).NoteTarget->At("Look").Require<SpriteRenderer>().Tint, grey);
  EXPECT_EQ(Game().Board->PlateOf(Red).Require<Image>().Tint, grey);
  const auto& skin = Seated(Red).Self().GetInChildren<Figure>()->Skin;
  // With no parts at all, the loop below would pass without checking anything.
  ASSERT_FALSE(skin.empty());
  for (const Ref<Drawable>& part : skin) {
    const auto* sprite = dynamic_cast<const SpriteRenderer*>(part.Get());
    // A part may carry its colour in Tint or, if it is a sprite, in Paint, and either will do.
    EXPECT_TRUE(part->Tint == grey || (sprite && sprite->Paint == grey));
  }
}

/// Where a text's type lies in the world.
Bounds TypeBox(const Text& text) {
  // Starts inside out, so the first corner sets both ends. A text without characters leaves it
  // that way, and Overlap is then false for it.
  Bounds box{Vec2(1e9f), Vec2(-1e9f)};
  const Affine& world = text.Self().World();
  for (const Bounds& glyph : text.CharacterBoxes()) {
    for (Vec2 corner : {glyph.min, glyph.max}) {
      box.min = glm::min(box.min, world.Point(corner));
      box.max = glm::max(box.max, world.Point(corner));
    }
  }
  return box;
}

bool Overlap(const Bounds& a, const Bounds& b) {
  // The comparisons are strict, so boxes that only touch do not overlap.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

TEST(RythmStage, AHitsWordAndItsRisingPointsNeverCoverEachOtherAndALongWordKeepsInsideItsLane) {
  for (const char* language : {"English", "Portuguese", "Russian"}) {
    SCOPED_TRACE(language);
    Driver drive;
    drive.Set(Keys::kLanguage, std::string(language));
    StartQuiet(drive);
    ASSERT_TRUE(UntilWindow(drive, Red, 2));
    Press(drive, Red);
    const Ref<Object> lane = Scene::Current().Find("LaneRed");
    const Text& word = lane->Find("Word")->Find("Text")->Require<Text>();
    const Ref<Object> points = Scene::Current().Find("RisingText");
    ASSERT_TRUE(points);
    const Text& number = points->Find("Text")->Require<Text>();
    ASSERT_EQ(number.Value(), "+3");
    const float laneHalf = 1.1f;  // units
    // Follows both texts for up to 45 frames, three quarters of a second. It stops as soon as the
    // rising text is gone, since `number` belongs to it and must not be read after that.
    for (int frame = 0; frame < 45 && points; ++frame) {
      const Bounds a = TypeBox(word), b = TypeBox(number);
      ASSERT_FALSE(Overlap(a, b)) << "frame " << frame << ": word " << a.min.y << ".." << a.max.y << ", points "
                                  << b.min.y << ".." << b.max.y;
      EXPECT_LT(a.max.x - a.min.x, 2 * laneHalf) << word.Value();
      drive.Wait(kFrame);
    }
  }
}

TEST(RythmTestKey, PressesEverySeatOnlyUnderDebugKeys) {
  for (const bool debugKeys : {false, true}) {
    SCOPED_TRACE(debugKeys);
    Driver drive({.debugKeys = debugKeys});
    StartQuiet(drive);
    InputFeed::KeyDown(KeyCode::A);
    drive.Wait(kFrame);
    InputFeed::KeyUp(KeyCode::A);
    // The test key's presses come with a delay, so the seats are looked at only after it has
    // passed.
    drive.Wait(RytmPlayer::kTestPressDelay);
    // An empty press locks a seat, and that is the trace looked for: Red alone is locked without
    // debug keys, all four seats with them.
    EXPECT_FALSE(Seated(Red).IsCanPlay) << "A is also Red's own key";
    for (Seat seat : {Blue, Green, Yellow}) EXPECT_EQ(Seated(seat).IsCanPlay, !debugKeys) << NameOf(seat);
  }
}

TEST(RythmGameOver, AllAtZeroIsATieAndTheButtonsStayButPressNothing) {
  Driver drive;
  LoadRound(drive, kScene, {.humans = 4, .bots = false, .mode = MatchMode::Tournament});
  ASSERT_TRUE(PlayToGameOver(drive, 70));
  EXPECT_TRUE(Game().GameOverTie->IsActive());
  EXPECT_THAT(RoundPoints(), testing::Each(0));
  for (Seat seat : kSeats) EXPECT_TRUE(Game().Buttons[seat]->IsActive()) << NameOf(seat);
  drive.Wait(1);
  // During play an empty press would lock the seat, so a seat that is still free shows that this
  // one was ignored.
  Press(drive, Red);
  EXPECT_TRUE(Seated(Red).IsCanPlay) << "no press is taken once it is over";
}

TEST(RythmAchievement, RedWinningSoloWithSeventyPointsUnlocksItOnlyWithSoundAndMusicDown) {
  for (const auto& [sound, unlocked] : {std::pair{0.f, true}, std::pair{0.5f, false}}) {
    SCOPED_TRACE(sound);
    Driver drive;
    const Unlocks& unlocks = NoteUnlocks();
    drive.Set(Keys::kSoundV, sound);
    // The music is down in both cases, so only the sound can make the difference between them.
    drive.Set(Keys::kMusicV, 0.f);
    StartRound(drive, kScene);
    OnTheBeat musician{Red, 0};
    while (!Game().IsGameOver()) {
      musician.Frame();
      drive.Wait(kFrame);
    }
    // Red must have won with enough points in both cases, or the missing unlock of the second
    // could be due to a poor round.
    ASSERT_EQ(ShownWinners(), std::vector{Red});
    ASSERT_GE(Score(Red), RytmGameController::kAchievementScore);
    EXPECT_EQ(unlocks.numbers, unlocked ? std::vector{40} : std::vector<int>{});
  }
}

TEST(RythmCharts, GiveEveryLaneTheSameNotesAndEndFiftyThreeSecondsIn) {
  for (const auto& [chart, normal, fast] :
       {std::tuple{RytmSpawner::kChartOne, 21, 12}, std::tuple{RytmSpawner::kChartTwo, 16, 15}}) {
    PerSeat<int> normals{}, fasts{};
    float at = 0;
    for (const RytmSpawner::Step& step : chart) {
      for (Seat lane : kSeats) {
        // Each lane has one letter in a step: 'n' adds a normal note, 'f' a fast one, and other
        // letters count as neither.
        normals[lane] += step.lanes[Index(lane)] == 'n';
        fasts[lane] += step.lanes[Index(lane)] == 'f';
      }
      // The wait after the last step follows the last notes, so it is left out and the sum is the
      // time of that step. Addresses are compared because two steps may hold the same values.
      if (&step != &chart.back()) at += step.wait;
    }
    EXPECT_THAT(normals, testing::Each(normal));
    EXPECT_THAT(fasts, testing::Each(fast));
    EXPECT_EQ(at, 53);
  }
}

TEST(RythmCharts, EachIsDrawnAboutHalfTheTime) {
  int seconds = 0;
  constexpr int kSeeds = 20;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    Driver drive({.seed = seed});
    StartQuiet(drive);
    // ChartNumber is 0 or 1, so the sum is the number of rounds that drew the second chart: 5 to
    // 15 of the 20 will do.
    seconds += Scene::Current().FindComponent<RytmSpawner>()->ChartNumber();
  }
  EXPECT_THAT(seconds, testing::AllOf(testing::Ge(5), testing::Le(15)));
}

}  // namespace
}  // namespace tumbrelin
