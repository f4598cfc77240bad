/*
 * Plays sounds through a loopback mixer, which renders into memory, and judges the samples. The
 * fixture hands the mixer to the engine as its audio device, so each frame first runs the game and
 * then renders just as much sound as that frame lasts. The last test leaves the engine's sources
 * out and tells the mixer directly which voices are playing.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/base/assets.h"
#include "engine/base/services.h"
#include "engine/objects/scene.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "platform/audio/open_al_mixer.h"

namespace tumbrelin {
namespace {

class Mix : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(mixer);
    Services::Provide<AudioDevice>(mixer);
  }

  /// Runs a frame, and returns its loudest sample as a share of full scale.
  float PeakOfFrame() {
    std::vector<std::int16_t> samples;
    runtime.RunFrame();
    mixer->Render(std::lround(OpenAlMixer::kRate * Time::kFrame), samples);
    // Taken as int, because the absolute value of -32768 does not fit in 16 bits. The count adds
    // up over all frames of a test.
    at_full_scale += std::ranges::count_if(samples, [](int sample) { return std::abs(sample) >= 32767; });
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest) / 32767.f;
  }

  float PeakOf(float seconds) {
    float peak = 0;
    for (; seconds > 0; seconds -= Time::kFrame) peak = std::max(peak, PeakOfFrame());
    return peak;
  }

  int at_full_scale = 0;  // samples
  Runtime runtime;
  std::shared_ptr<OpenAlMixer> mixer = OpenAlMixer::OpenLoopback();
  Object& object = Scene::Current().Add("Thing");
};

constexpr float kSilent = 0.001f;

TEST_F(Mix, ATuneGoesOnPastItsEndAndStopsWithItsSource) {
  const float length = AudioClip::Find("dojo")->seconds;
  AudioSource& music = AddMusic(object, "dojo");
  // Plays up to a second before the end, so that the 120 frames that follow, about two seconds,
  // run across the seam.
  PeakOf(length - 1);
  for (int frame = 0; frame < 120; ++frame) ASSERT_GT(PeakOfFrame(), kSilent) << "a gap in frame " << frame;
  music.Stop();
  // Gives the stopped tune time to die away; only the stretch after it must be silent.
  PeakOf(0.2f);
  EXPECT_LT(PeakOf(0.2f), kSilent);
}

TEST_F(Mix, ManyLoudSoundsAtOnceDoNotClip) {
  AddMusic(object, "dojo");
  float peak = 0;
  for (int volley = 0; volley < 4; ++volley) {
    for (const char* sound : {"fx/explosion", "fx/hit1", "fx/hit2", "fx/shot", "engines/cannon", "round/go"}) {
      PlaySound(sound);
    }
    peak = std::max(peak, PeakOf(0.05f));
  }
  // Shows that the mix was loud enough for the limiter to matter; a quiet one would pass the next
  // check for nothing.
  EXPECT_GT(peak, 0.7f);
  // The limiter lets the tip of a wave touch full scale, where clipping would flatten whole stretches.
  EXPECT_LT(at_full_scale, 20);
}

TEST(Mixer, KeepsItsDecodedSoundsWithinTheBudgetAndDecodesAgainWhatItLetGo) {
  constexpr std::size_t kBudget = 1 << 20;
  Runtime runtime;
  const std::unique_ptr<OpenAlMixer> mixer = OpenAlMixer::OpenLoopback(kBudget);
  ASSERT_TRUE(mixer);
  std::vector<AudioClip> sounds;
  for (const char* area : {"sound/fx", "sound/menu", "sound/round"}) {
    for (const std::string& file : Assets::List(area)) {
      // Turns a listed file into the name a clip is found by: "sound/fx/hit1" with its extension
      // becomes "fx/hit1".
      const std::filesystem::path name = std::filesystem::path(file).lexically_relative("sound").replace_extension();
      sounds.push_back(*AudioClip::Find(name.string()));
    }
  }
  std::uint64_t voice = 0;
  const auto playFor = [&](const AudioClip& sound, int frames) {
    std::vector<std::int16_t> samples;
    // A new id for each playing makes it a new voice. It points at a clip inside `sounds`, which
    // therefore must not grow once playing has begun.
    const Voice playing{.id = ++voice, .clip = &sound};
    for (int frame = 0; frame < frames; ++frame) {
      mixer->Mirror(std::span(&playing, 1));
      mixer->Render(OpenAlMixer::kRate / 60, samples);
    }
    return std::ranges::max(samples, std::less(), [](int sample) { return std::abs(sample); }) != 0;
  };
  // A sound that has just been let go is decoded again for its next playing, and heard as before.
  std::vector<bool> heard;
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < sounds.size(); ++i) {
      const bool isHeard = playFor(sounds[i], 6);
      // A sound may be silent in its first six frames, so the first round only notes what is heard
      // and the second has to match it.
      if (round == 0) heard.push_back(isHeard);
      EXPECT_EQ(isHeard, heard[i]) << sounds[i].name;
      // Once its short fade is over.
      for (int frame = 0; frame < 10; ++frame) mixer->Mirror({});
      EXPECT_LE(mixer->SoundBytes(), kBudget) << sounds[i].name;
    }
  }
  // Without this, a mixer that never made a sound would agree with itself in both rounds.
  EXPECT_GT(std::ranges::count(heard, true), 20);
}

}  // namespace
}  // namespace tumbrelin
