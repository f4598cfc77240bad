/*
 * Checks that the PictureWarmer draws queued pictures one at a time, a frame each, and only after
 * the first screen has had its moment. The warmer is found in the menu scene, which also fills its
 * queue, so a test must let that queue run out before watching its own pictures. Drawn looks at a
 * single frame, hence the loops that step one frame at a time.
 */
#include "economy/customization/picture_warmer.h"

#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/objects/scene.h"
#include "engine/ui/image.h"

namespace tumbrelin {
namespace {

/// The pictures that the warmer draws in this frame.
std::vector<std::string> Drawn(PictureWarmer& warmer) {
  std::vector<std::string> drawn;
  for (const Object* child : warmer.Self().Children()) {
    if (child->IsActive()) drawn.push_back(child->Require<Image>().GetPicture().Name());
  }
  return drawn;
}

TEST(PictureWarmer, DrawsEachKnownPictureOnceAPictureAFrameAfterAWhile) {
  Driver drive;
  drive.Load("MenuScene");
  PictureWarmer& warmer = *Scene::Current().FindComponent<PictureWarmer>();
  drive.Wait(2);
  ASSERT_TRUE(Drawn(warmer).empty()) << "the menu's own queue is done";

  // The unknown name is dropped, and a repeat is skipped both within one call and across the two,
  // which leaves three of the six names in their first order.
  warmer.Queue({"hats/hat3", "no/such", "effects/star", "hats/hat3"});
  warmer.Queue({"effects/star", "cars/car2"});
  std::vector<std::string> drawn;
  // Three pictures need three frames; the other three give a repeat the chance to show up.
  for (int frame = 0; frame < 6; ++frame) {
    drive.Wait(1.0f / 60);
    const std::vector<std::string> now = Drawn(warmer);
    ASSERT_LE(now.size(), 1u);
    drawn.insert(drawn.end(), now.begin(), now.end());
  }
  EXPECT_EQ(drawn, (std::vector<std::string>{"hats/hat3", "effects/star", "cars/car2"}));
}

TEST(PictureWarmer, WaitsForTheFirstScreenAndTheShopQueuesItsLists) {
  Driver drive;
  drive.Load("MenuScene");
  PictureWarmer& warmer = *Scene::Current().FindComponent<PictureWarmer>();
  drive.Wait(0.5f);
  EXPECT_TRUE(Drawn(warmer).empty());
  // Nothing is drawn at 0.5 seconds and one picture is at 1.1, so the wait has to end between the
  // two.
  drive.Wait(0.6f);
  EXPECT_EQ(Drawn(warmer).size(), 1u);

  drive.Wait(3);
  drive.Tap("OnCustomize");
  drive.Wait(0.5f);
  drive.Tap("Kinds/Tab3");
  bool sawHat = false;
  // Looks for up to two seconds, frame by frame, since a longer step could pass over the single
  // frame in which a hat is drawn.
  for (int frame = 0; frame < 120 && !sawHat; ++frame) {
    drive.Wait(1.0f / 60);
    for (const std::string& picture : Drawn(warmer)) sawHat |= picture.starts_with("hats/hat");
  }
  EXPECT_TRUE(sawHat);
}

}  // namespace
}  // namespace tumbrelin
