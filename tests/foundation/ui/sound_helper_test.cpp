/*
 * Plays sounds by index and reads the name of the latest voice heard, to show that an empty list
 * or an index outside it stays silent and that a call without an index plays the first entry.
 */
#include "foundation/ui/effects/sound_helper.h"

#include <gtest/gtest.h>

#include "engine/audio/voices.h"
#include "engine/objects/scene.h"
#include "engine/runtime.h"

namespace tumbrelin {
namespace {

TEST(SoundHelper, PlaysTheEntryAskedForAndNothingForAnIndexOutsideTheList) {
  Runtime runtime;
  SoundHelper& sounds = Scene::Current().Add("Sounds").Add<SoundHelper>();
  const auto heard = [&] {
    runtime.RunFrame();
    const std::vector<Voice>& voices = Services::Get<Voices>().Heard();
    return voices.empty() ? std::string() : voices.back().clip->name;
  };
  sounds.PlayOneShot();
  EXPECT_EQ(heard(), "") << "an empty list";
  sounds.AudioClips = {{"fx/bump1", 0.5f}, {"fx/boing", 1}};
  runtime.RunFor(2);
  const struct {
    int index;
    std::string sound;
  } cases[] = {{0, "fx/bump1"}, {1, "fx/boing"}, {2, ""}, {-1, ""}};
  for (const auto& [index, sound] : cases) {
    sounds.PlayOneShotIndexed(index);
    EXPECT_EQ(heard(), sound) << index;
    // Lets the sound end, or the silent cases after it would still hear the previous clip.
    runtime.RunFor(2);
  }
  sounds.PlayOneShot();
  EXPECT_EQ(heard(), "fx/bump1");
}

}  // namespace
}  // namespace tumbrelin
