/*
 * Draws small scenes on an offscreen display and judges them by the pixels that come back. The
 * fixture opens the display in SetUp, and each look at the canvas runs one frame and then captures
 * it, so a change to a scene shows at the next look. Points go from canvas units to window pixels
 * and back through the same transform, which lets the tests state their numbers in canvas units at
 * whatever size the window has. Other tests compare whole captures, or the memory of the process
 * before and after a picture is gone.
 */
#include "platform/display.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include <glm/vec3.hpp>

#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/runtime.h"
#include "engine/ui/hit_test.h"
#include "platform/fonts.h"

namespace tumbrelin {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// Real pixels, at a quarter of the design size.
class Drawing : public testing::Test {
 protected:
  void SetUp() override {
    InstallFonts();
    std::string error;
    display = Display::OpenOffscreen(kDesignSize / 4.f, error);
    ASSERT_TRUE(display) << error;
  }

  // Runs a frame first, so what a test has just changed is already in the capture. Calling it
  // twice also moves the runtime on by two frames.
  Bitmap Shot() {
    runtime.RunFrame();
    return display->Capture();
  }

  /// The colour at a point of the canvas.
  Pixel At(Vec2 point) {
    const Vec2 pixel = Screen::CanvasToPixels().Point(point / kPixelsPerUnit);
    return Shot().At(pixel.x, pixel.y);
  }

  /// The part of the canvas that is mostly red.
  Bounds RedExtent() {
    const Bitmap shot = Shot();
    Bounds extent{Vec2(INFINITY), Vec2(-INFINITY)};
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        // A pixel at an edge counts once its red reaches half. White passes too, so the ground
        // under a measured shape has to be dark. With no such pixel the bounds stay inside out,
        // from plus to minus infinity.
        if (shot.At(x, y).r < 128) continue;
        // Half a pixel is added to measure from the pixel's centre. The extent thus runs between
        // centres and comes out about one pixel short of the true size, which the tolerances of
        // the tests allow for.
        const Vec2 point = Screen::CanvasToPixels().Inverse().Point(Vec2(x, y) + 0.5f) * kPixelsPerUnit;
        extent = {glm::min(extent.min, point), glm::max(extent.max, point)};
      }
    }
    return extent;
  }

  static Object& AddTile(Object& parent, Color color, Vec2 size = {200, 200}) {
    Object& tile = AddRect(parent, "Tile", Vec2(0), size).With<Image>("", color);
    // Makes the tile count for touches, so that the hit test can find what the pixels show.
    tile.Require<UiRect>().Blocks = true;
    return tile;
  }

  // Declared first, since the scene and the canvas below are taken from it, and destroyed last,
  // after the display.
  Runtime runtime;
  Scene& scene = Scene::Current();
  Object& canvas = AddCanvas(scene, "Canvas");
  std::unique_ptr<Display> display;
};

TEST_F(Drawing, WhatIsSeenOnTopIsWhatATouchHits) {
  const auto expectOnTop = [&](Object& tile) {
    EXPECT_EQ(At({0, 0}), Pixel::From(tile.Require<Image>().Tint));
    EXPECT_EQ(HitTest::TopAt(Screen::Size() / 2.f), &tile);
  };
  Object& first = AddTile(canvas, kRed);
  AddTile(AddPixelSpace(scene.Add("World").SetOrder(Order::kLabels), "Pixels"), kWhite);
  expectOnTop(first);
  expectOnTop(AddTile(canvas, kGreen));
  // Order 50 lifts the first tile over its green sibling. The last line then shows that it does
  // not lift it over a canvas added later.
  expectOnTop(first.SetOrder(50));
  expectOnTop(AddTile(AddCanvas(scene, "Later"), kBlue));
}

TEST_F(Drawing, TheLowerActorIsInFrontWithAllItsParts) {
  const auto addActor = [&](float y, Color color) -> Object& {
    Object& actor = scene.Add("Actor", {0, y}).SetOrder(Order::kActors);
    // The part's offset puts it on the other side of the actor's own height: red's part is at -1 +
    // 2 = 1 and green's at 0.5 - 1 = -0.5. Sorting part by part would put green in front, so red
    // shows that the actor's height decides.
    actor.AddChild("Part", {0, -2 * y}).Add<Shapes>().Disc({0, 0}, 3, color);
    return actor;
  };
  Object& red = addActor(-1, kRed);
  addActor(0.5f, kGreen);
  EXPECT_EQ(At({0, 0}), Pixel::From(kRed));
  // Now 0.6 against green's 0.5, so green is the lower one. Red's disc, centred at 2.6 with radius
  // 3, still covers the point that is looked at.
  red.SetPosition({0, 0.6f});
  EXPECT_EQ(At({0, 0}), Pixel::From(kGreen));
}

TEST_F(Drawing, ClipsNestAndOpacityMultipliesAtAnyWindowSize) {
  AddTile(canvas, kBlack, {4000, 4000});
  Object& outer = AddRect(canvas, "Outer", {0, 200}, {400, 200}).SetOpacity(0.8f);
  // The outer box spans x -200 to 200 and y 100 to 300, the inner one x 0 to 400 and y -200 to
  // 600. The disc overfills both, so red may show only where they overlap: x 0 to 200, y 100 to
  // 300.
  Object& inner = AddRect(outer, "Inner", {200, 0}, {400, 800}).SetOpacity(0.8f);
  outer.Require<UiRect>().Clips = inner.Require<UiRect>().Clips = true;
  AddStage(inner, "Stage").SetOrder(7).Add<Shapes>().Disc({0, 0}, 9, kRed);
  for (Vec2 size : {Vec2(480, 270), Vec2(512, 384)}) {
    Screen::SetSize(size);
    const Bounds red = RedExtent();
    EXPECT_LT(Distance(red.min, {0, 100}) + Distance(red.max, {200, 300}), 12);
    // On black the red channel is the opacity alone: 0.8 * 0.8 = 0.64, or about 163 of 255. That
    // is also enough for RedExtent to count it.
    EXPECT_NEAR(At({100, 200}).r, 255 * 0.64, 2);
  }
}

TEST_F(Drawing, AShrunkenWhiteSpriteLeavesNoDarkFringeOnWhite) {
  AddTile(canvas, kWhite, {4000, 4000});
  // Seven dots from 0.3 to 2.1 times their size, turned so that their edges fall between pixels.
  // If the filter mixed in dark colour from clear texels, some red value would drop below 253.
  for (int i = 1; i < 8; ++i) AddStage(canvas, "Dot", {i * 100 - 400, 0}, 0.3f * i).Sprite("fx/dot").SetRotation(30);
  EXPECT_GE(std::ranges::min(Shot().pixels, {}, &Pixel::r).r, 253);
}

TEST_F(Drawing, ASlicedImageFillsItsRectangleAndAnyOtherKeepsItsShape) {
  Image& image = AddRect(canvas, "Image", {0, 0}, {800, 200}).Add<Image>("ui/bar", kRed);
  EXPECT_LT(Distance(RedExtent().Size(), {800, 200}), 16);
  image.Fill = 0.25f;
  // The left edge stays at -400 and a quarter of 800 is 200, so the right edge comes to -200.
  EXPECT_NEAR(RedExtent().max.x, -200, 8);
  image.Fill = 1;
  image.SetPicture("fx/dot");
  EXPECT_NEAR(RedExtent().Size().x, RedExtent().Size().y, 8);
}

/// A flat image that meets what lies under it in its own way.
struct BlendedImage : Image {
  Blend mode;
  BlendedImage(Color color, Blend mode) : Image("", color), mode(mode) {}
  void Draw(Painter& painter) const override {
    // Set before the base class draws, so that the image's own shape goes out in this mode.
    painter.SetBlend(mode);
    Image::Draw(painter);
  }
};

TEST_F(Drawing, EachBlendMeetsWhatLiesUnderIt) {
  using Vec3 = glm::vec3;
  const Vec3 under{1, 0.5f, 0.25f}, over{0.5f, 0.5f, 1};
  // The sum as the screen can hold it: cut off at 1 and rounded to 8 bits. Brighten gives 1 * 1.5
  // = 1.5 in red, which becomes 255, and 0.5 * 1.5 = 0.75 in green, which becomes 191.
  const auto expect = [](Vec3 mixed) { return glm::round(glm::min(mixed, 1.f) * 255.f); };
  const std::pair<Blend, Vec3> cases[] = {
      {Blend::Over, over},
      {Blend::Screen, 1.f - (1.f - under) * (1.f - over)},
      {Blend::Multiply, under * over},
      {Blend::Brighten, under * (1.f + over)},
  };
  AddTile(canvas, {under.x, under.y, under.z}, {4000, 4000});
  for (const auto& [mode, mixed] : cases) {
    Object& tile = AddRect(canvas, "Blended", Vec2(0), {400, 400});
    tile.Add<BlendedImage>(Color{over.x, over.y, over.z}, mode);
    const Pixel seen = At({0, 0});
    EXPECT_LE(glm::distance(Vec3(seen.r, seen.g, seen.b), expect(mixed)), 3) << static_cast<int>(mode);
    // The next mode has to meet the plain ground, not this tile.
    tile.Destroy();
  }
}

TEST_F(Drawing, TextInEveryScriptShrinksIntoItsBoxAndStaysCentred) {
  Text& text = AddRect(canvas, "Text", {0, 0}, {600, 240}).Add<Text>("", TextStyle{.size = 200, .color = kRed});
  for (const char* value : {"Größe İÇİN AYARLAR", "СТОЛКНИ ИХ С РИНГА", "リングから押し出せ", "링 밖으로 밀어내세요",
                            "把他们全部推出擂台"}) {
    SCOPED_TRACE(value);
    EXPECT_TRUE(CanDrawText(value));
    text.Set(value);
    text.Style.wrap = false;
    // Too low for two lines, so it is shrunk on one.
    UiRect& box = text.Self().Require<UiRect>();
    box.SetOffsets({-300, -60}, {300, 60});
    const Bounds line = RedExtent();
    // The text starts at size 200, so its width near 600 comes from shrinking to the box and not
    // from the style.
    EXPECT_NEAR(line.Size().x, 585, 20);
    EXPECT_LT(Length(line.Centre()), 12);
    text.Style.wrap = true;
    box.SetOffsets({-300, -120}, {300, 120});
    const Vec2 block = RedExtent().Size();
    // More than twice the height of the single line shows that the text really wrapped and grew,
    // now that the box has room.
    EXPECT_GT(block.y, 2 * line.Size().y);
    EXPECT_TRUE(block.x <= 604 && block.y <= 250) << block.x << "x" << block.y;
  }
  EXPECT_FALSE(CanDrawText("\U0010fffd"));
}

TEST_F(Drawing, TheScriptChoosesTheFormOfAHanCharacter) {
  canvas.AddChild("Text").Add<Text>("骨", TextStyle{.size = 400});
  std::vector<std::vector<Pixel>> seen;
  for (Script script : {Script::Default, Script::SimplifiedChinese, Script::TraditionalChinese}) {
    SetTextScript(script);
    const Bitmap shot = Shot();
    // Compared with every earlier picture, so all three forms must differ from one another.
    EXPECT_EQ(std::ranges::count(seen, shot.pixels), 0);
    seen.push_back(shot.pixels);
  }
}

/// Of this process, in the machine's memory.
std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  // The second number of statm is the resident size in pages; the first is read only to get past
  // it.
  statm >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// The device keeps what it draws on in framebuffers of its own, one for each size, which must not keep a texture
// alive once it has gone: the ground of a place left behind at each load would stay.
TEST_F(Drawing, APictureOfStillShapesLetsGoOfItsPixelsWithIt) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "freed memory is held back to catch its use";
#endif
  // At the full design size the picture is big enough to stand out in the process's memory, and
  // the middle pixel is simply half of that size.
  Screen::SetSize(kDesignSize);
  // As in any scene, something is drawn from a picture at every frame.
  AddStage(canvas, "Dot", {800, 400}).Sprite("fx/dot");
  const auto showGround = [&](float width, float height) {
    Object& ground = scene.Add("Ground");
    Shapes& shapes = ground.Add<Shapes>();
    shapes.IsStill = true;
    const Vec2 half = Vec2(width, height) / 2.f;
    shapes.Fill({-half, {half.x, -half.y}, half, {-half.x, half.y}}, kRed);
    EXPECT_EQ(Shot().At(kDesignSize.x / 2, kDesignSize.y / 2), Pixel::From(kRed));
    ground.Destroy();
    // One more frame after the destruction, so that the device has drawn without the picture
    // before memory is measured.
    Shot();
  };
  // The first drawing of its kind costs the device something that it keeps.
  showGround(4, 4);
  const std::size_t before = ResidentBytes();
  // A picture of 8 MB or more.
  showGround(18, 10);
  // The margin of 4 MB is half the picture or less, so keeping it would go over.
  EXPECT_LT(ResidentBytes(), before + (4 << 20));
}

}  // namespace
}  // namespace tumbrelin
