/*
 * Plays clips through sources, music and one-shots and checks the list of voices that are heard.
 * What a test asks for between frames shows in that list after the next frame, so a frame runs
 * before the list is read. Gains, pitches and positions are taken from the voices, not from the
 * components that asked for them.
 */
#include <gtest/gtest.h>

#include "engine/audio/voices.h"
#include "engine/objects/scene.h"
#include "engine/objects/scenes.h"
#include "engine/runtime.h"
#include "engine/time/time.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

class Audio : public testing::Test {
 protected:
  // This refers to the live list, so a later call sees the voices as the frames since then have
  // left them.
  const std::vector<Voice>& Heard() { return Services::Get<Voices>().Heard(); }

  Runtime runtime;
  Object& object = Scene::Current().Add("Thing");
};

TEST_F(Audio, AOneShotPlaysToItsEndAtItsPitchThroughAPauseAndASceneLoad) {
  const float length = AudioClip::Find("round/win")->seconds;
  Scenes::Register({"Next", [](Scene&) {}});
  AddMusic(object, "dojo");
  PlaySound("round/win", 1, /*pitch=*/2);
  runtime.RunFrame();
  EXPECT_EQ(Heard().size(), 2);

  Scenes::Load("Next");
  runtime.RunFrame();
  Time::SetScale(0);
  // At pitch 2 the clip lasts half its length. This stops about 0.1 seconds short of that end, and
  // the 0.2 seconds below pass it.
  runtime.RunFor(length / 2 - 0.1f);
  ASSERT_EQ(Heard().size(), 1);
  EXPECT_EQ(Heard()[0].clip->name, "round/win");
  runtime.RunFor(0.2f);
  EXPECT_TRUE(Heard().empty());
}

TEST_F(Audio, ASourceLoopsFollowsItsFieldsAndFallsSilentWithItsObject) {
  auto& source = object.Add<AudioSource>();
  source.ClipName = "engines/kart";
  source.Loop = source.PlayOnEnable = true;
  runtime.RunFor(3);
  source.Volume = 0.5f;
  source.Pitch = NAN;
  runtime.RunFrame();
  ASSERT_EQ(Heard().size(), 1);
  EXPECT_EQ(Heard()[0].gain, 0.5f);
  // NaN compares false with everything, so this also fails if the bad pitch gets through to the
  // voice.
  EXPECT_GT(Heard()[0].pitch, 0);

  object.SetActive(false);
  source.Play();
  runtime.RunFrame();
  EXPECT_TRUE(Heard().empty());

  source.Loop = false;
  source.Pitch = 1;
  // PlayOnEnable is still set, so switching the object on starts the source without a call to
  // Play.
  object.SetActive(true);
  EXPECT_TRUE(source.IsPlaying());
  runtime.RunFor(3);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, ATuneThatFollowsGameTimeHoldsItsPlaceThroughAPauseWhileOthersRunOn) {
  AddMusic(object, "dojo").FollowsGameTime = true;
  AddMusic(Scene::Current().Add("Other"), "meadow");
  runtime.RunFor(1);
  // Both positions are read anew at each call. Index 0 is the tune that follows game time, as it
  // was added first.
  const auto positions = [&] { return std::pair{Heard().at(0).position, Heard().at(1).position}; };
  Time::SetScale(0);
  runtime.RunFrame();
  const auto [before, otherBefore] = positions();
  runtime.RunFor(2);
  EXPECT_EQ(positions().first, before);
  EXPECT_TRUE(Heard()[0].held);
  EXPECT_NEAR(positions().second, otherBefore + 2, 0.02) << "a tune of its own time";
  EXPECT_FALSE(Heard()[1].held);

  Time::SetScale(1);
  runtime.RunFor(0.5f);
  EXPECT_FALSE(Heard()[0].held);
  EXPECT_NEAR(positions().first, before + 0.5, 0.02);
}

TEST_F(Audio, EachGroupHasItsOwnLevel) {
  AddMusic(object, "dojo");
  runtime.RunFrame();
  PlaySound("round/win");
  Mixer::SetLevel(MixerGroup::Music, Mixer::kSilence);
  Mixer::SetLevel(MixerGroup::Sound, -20);
  runtime.RunFrame();
  ASSERT_EQ(Heard().size(), 2);
  EXPECT_EQ(Heard()[0].gain, 0);
  // Levels are in decibels: -20 gives a gain of 10^(-20/20), which is 0.1.
  EXPECT_FLOAT_EQ(Heard()[1].gain, 0.1f);
}

TEST_F(Audio, AFloodOfOneSoundTakesAFewVoicesAndAMissingOneIsReportedOnce) {
  // Requests for one clip in the same frame share a voice at the loudest volume asked for: 0.7,
  // not the last one's 0.4 or the sum of 1.3.
  for (float volume : {0.2f, 0.7f, 0.4f}) PlaySound("round/win", volume);
  runtime.RunFrame();
  ASSERT_EQ(Heard().size(), 1);
  EXPECT_EQ(Heard()[0].gain, 0.7f);

  for (int frame = 0; frame < 30; ++frame) {
    PlaySound("round/win");
    PlaySound("fx/nothing");
    runtime.RunFrame();
  }
  EXPECT_EQ(Heard().size(), Voices::kMostOneShotsOfAClip);
  EXPECT_EQ(CountLogLines("fx/nothing"), 1);
  EXPECT_TRUE(TakeError("fx/nothing"));
}

}  // namespace
}  // namespace tumbrelin
