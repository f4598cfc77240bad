/*
 * Runs the moving image effects for set times and reads back the offsets, vertices and positions
 * they produce. Each effect is added to an object on the canvas and needs a first frame to build
 * its parts before they are looked up. The scrolling and gleam tests depend on elapsed time, the
 * wave test on when the grid is rebuilt and when it is only repainted.
 */
#include "foundation/ui/effects/moving_images.h"

#include "engine/render/sprite.h"
#include "engine/time/time.h"
#include "support/touch_test.h"

namespace tumbrelin {
namespace {

using MovingImages = TouchTest;

TEST_F(MovingImages, AScrollingPatternDriftsOnUnscaledTimeAndWrapsWithinATile) {
  Object& back = AddStretched(canvas, "Back");
  ScrollingImage& image = back.Add<ScrollingImage>("");
  image.Scroll = {0.4f, -0.3f};
  image.Rotation = 0.5f;
  runtime.RunFrame();
  const Object& pattern = back.At("Window/Pattern");
  EXPECT_NEAR(pattern.LocalRotation(), Degrees(0.5f), 1e-3f);
  Time::SetScale(0);
  // Scaled time stands still from here on, so any further drift can come from unscaled time alone.
  runtime.RunFor(3);
  // 1.2 and -0.9 tiles, each kept within one tile.
  const Vec2 offset = pattern.Require<TiledSprite>().Offset;
  EXPECT_NEAR(offset.x, 0.2f, 0.01f);
  EXPECT_NEAR(offset.y, 0.1f, 0.01f);
}

TEST_F(MovingImages, AWavingImageIsCutOnceIntoCellsOfAFifthOfAHundredUnits) {
  Object& flag = AddRect(canvas, "Flag", Vec2(0), {200, 100});
  WaveImage& wave = flag.Add<WaveImage>("");
  runtime.RunFrame();
  // 10 columns and 5 rows, two triangles each.
  ASSERT_EQ(wave.Grid().size(), 300u);
  // The third vertex is the far corner of the first cell: one step of 20 from (-100, -50), and one
  // of 10 columns and one of 5 rows in the picture.
  const WaveImage::Vertex& corner = wave.Grid()[2];
  EXPECT_EQ(corner.position, Vec2(-80, -30));
  EXPECT_EQ(corner.uv, Vec2(0.1f, 0.2f));

  // A new colour paints the grid again, halves going to the even byte; a new picture keeps the cells.
  wave.Tint = {0.5f, 1.5f / 255, 2.5f / 255, 1};
  wave.SetPicture("ui/panel");
  // A copy, since the next frame repaints the grid that Grid() refers to.
  const std::vector<WaveImage::Vertex> before = wave.Grid();
  runtime.RunFrame();
  for (std::size_t i = 0; i < before.size(); ++i) {
    ASSERT_EQ(wave.Grid()[i].position, before[i].position);
    ASSERT_EQ(wave.Grid()[i].uv, before[i].uv);
    ASSERT_EQ(wave.Grid()[i].color, (Pixel{128, 2, 2, 255}));
  }

  // Another size is cut anew: 15 columns.
  flag.Require<UiRect>().SizeDelta = {300, 100};
  runtime.RunFrame();
  EXPECT_EQ(wave.Grid().size(), 450u);
}

TEST_F(MovingImages, AGleamSweepsAcrossThenRestsAndStartsOverWhenEnabledAgain) {
  Object& button = AddRect(canvas, "Button", Vec2(0), {400, 100}).With<Image>("");
  ShinyHelper& shiny = button.Add<ShinyHelper>();
  shiny.Duration = 1;
  shiny.Rest = 2;
  runtime.RunFrame();
  const Object& shine = button.At("Shine");
  const auto gleamX = [&] { return shine.Children().front()->LocalPosition().x; };
  const float start = gleamX();
  runtime.RunFor(0.5f);
  EXPECT_EQ(shine.Opacity(), 1);
  EXPECT_GT(gleamX(), start + 100) << "half way across";
  // 1.5 s into a cycle of 1 s of sweep and 2 s of rest. Had enabling not started the cycle over,
  // the gleam would still be resting at the checks below.
  runtime.RunFor(1);
  EXPECT_EQ(shine.Opacity(), 0) << "resting";
  shiny.SetEnabled(false);
  shiny.SetEnabled(true);
  runtime.RunFrame();
  EXPECT_EQ(shine.Opacity(), 1);
  EXPECT_LT(gleamX(), start + 20);
}

}  // namespace
}  // namespace tumbrelin
