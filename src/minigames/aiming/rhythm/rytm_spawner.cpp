#include "minigames/aiming/rhythm/rytm_spawner.h"

#include "minigames/aiming/rhythm/rhythm_tags.h"

namespace tumbrelin {
namespace {

// clang-format off
constexpr RytmSpawner::Step kOne[] = {
    {"nnnn", 2}, {"nnnn", 2}, {"nnnn", 1}, {"nnnn", 2}, {"nnnn", 2}, {"nnnn", 2}, {"nnnn", 1}, {"nnnn", 1},
    {"nnnn", 1}, {"--nn", 1}, {"nn--", 1}, {"nnnn", 1}, {"nnnn", 2}, {"ffff", 1}, {"nnnn", 2}, {"ffff", 1},
    {"ffff", 1}, {"ffff", 1}, {"nnnn", 2}, {"nnnn", 2}, {"ffff", 1}, {"nn--", 1}, {"nnnn", 1}, {"--nn", 2},
    {"ff--", 1}, {"--ff", 1}, {"n--n", 1}, {"-nn-", 2}, {"f--f", 1}, {"-ff-", 1}, {"ff--", 1}, {"--ff", 1},
    {"nnnn", 2}, {"ffff", 1}, {"nnnn", 2}, {"--ff", 1}, {"ff--", 1}, {"nnnn", 2}, {"ffff", 1}, {"ffff", 0},
};
constexpr RytmSpawner::Step kTwo[] = {
    {"nnnn", 2}, {"nnnn", 2}, {"--nn", 1}, {"nn--", 2}, {"-nn-", 1}, {"n--n", 1}, {"n--n", 1}, {"-nn-", 1},
    {"nnnn", 1}, {"--nn", 1}, {"nn--", 1}, {"--nn", 1}, {"nnnn", 2}, {"ffff", 1}, {"nn--", 2}, {"ffff", 1},
    {"ffff", 2}, {"ffff", 1}, {"ffff", 2}, {"ffff", 1}, {"ffff", 1}, {"nnnn", 1}, {"nnnn", 2}, {"ffff", 1},
    {"nn--", 1}, {"--nn", 2}, {"nnnn", 2}, {"ffff", 1}, {"ffff", 1}, {"--ff", 1}, {"ff--", 1}, {"nnnn", 2},
    {"ffff", 2}, {"nnnn", 2}, {"ffff", 2}, {"--ff", 1}, {"ff--", 1}, {"nnnn", 2}, {"ffff", 0},
};
// clang-format on

// The order in which a step's notes come out, all in one frame.
constexpr Seat kSpawnOrder[] = {Seat::Yellow, Seat::Red, Seat::Blue, Seat::Green};
constexpr float kSlack = 0.001f;  // seconds, for the sums of frame times

}  // namespace

const std::span<const RytmSpawner::Step> RytmSpawner::kChartOne{kOne}, RytmSpawner::kChartTwo{kTwo};

void RytmSpawner::OnStart() {
  objectPooler = &ObjectPoller::Instance();
  chart_ = Random().Int(0, 1);
  StartRoutine(chart_ == 1 ? SpawnTwo() : SpawnOne());
}

// Each step waits for its time from the chart's start, rather than for the time since the last step, so that the
// frames' rounding never adds up and the notes stay on the music's beat.
Routine RytmSpawner::Play(std::span<const Step> chart) {
  const float start = Time::SinceSceneStart();
  float at = 0;
  for (const Step& step : chart) {
    if (at > 0) co_await WaitUntil([start, at] { return Time::SinceSceneStart() - start >= at - kSlack; });
    Spawn(step);
    at += step.wait;
  }
}

void RytmSpawner::Spawn(const Step& step) {
  for (Seat lane : kSpawnOrder) {
    const char note = step.lanes[Index(lane)];
    if (note == '-') continue;
    const std::string_view tag = note == 'f' ? RhythmTags::kFastNote[lane] : RhythmTags::kNormalNote[lane];
    objectPooler->SpawnFromPool(tag, SpawnPos[lane]->Position(), Self().Rotation());
  }
}

}  // namespace tumbrelin
