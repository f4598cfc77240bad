/*
 * Lights the upper half of a black canvas under a blurring sheet and reads rows of pixels from the
 * middle column.
 */
#include "foundation/ui/effects/ui_blur.h"

#include "engine/ui/image.h"
#include "platform/display.h"
#include "support/touch_test.h"

namespace tumbrelin {
namespace {

using Blur = TouchTest;

TEST_F(Blur, SoftensWhatLayUnderItWhenItWasEnabled) {
  std::string error;
  const auto display = Display::OpenOffscreen({320, 180}, error);
  ASSERT_TRUE(display) << error;
  AddStretched(canvas, "Night").Add<Image>("", kBlack);
  Object& light = AddRect(canvas, "Light", {0, 270}, {1920, 540}).With<Image>();
  Object& glass = AddStretched(canvas, "Glass").With<UIBlur>();
  const auto brightnessAt = [&](int y) {
    runtime.RunFrame();
    return display->Capture().At(160, y).r;
  };
  // Row 90 of 180 is the edge of the light, where blurring mixes white and black to about half.
  EXPECT_NEAR(brightnessAt(90), 128, 40);
  light.SetActive(false);
  EXPECT_GT(brightnessAt(5), 250);
  // Only enabling the blur again takes a new picture, now without the light.
  glass.SetActive(false).SetActive(true);
  EXPECT_EQ(brightnessAt(5), 0);
}

}  // namespace
}  // namespace tumbrelin
