#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "engine/base/json.h"
#include "engine/engine.h"
#include "engine/render/picture_prefetch.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"
#include "engine/runtime.h"
#include "support/log_watch.h"

namespace tumbrelin {
namespace {

Bitmap OpaqueSquare(int side) {
  Bitmap bitmap(side, side);
  std::ranges::fill(bitmap.pixels, Pixel::From(kWhite));
  return bitmap;
}

/// Keeps the last frame and counts textures. Every file holds the same image.
class FakeDevice : public GraphicsDevice {
 public:
  DrawList frame;
  Bitmap image = OpaqueSquare(64);
  std::atomic<int> reads = 0;
  int textures = 0;
  std::size_t bytes = 0;

  Bitmap ReadImage(const std::filesystem::path&) override {
    ++reads;
    return image;
  }
  std::unique_ptr<Texture> MakeTexture(int width, int height) override {
    return std::make_unique<Counted>(*this, std::size_t(width) * height * sizeof(Pixel));
  }
  void Draw(const DrawList& list) override { frame = list; }

  /// Only when asked.
  bool makesTargets = false;
  std::vector<DrawList> drawnInto;
  std::vector<glm::ivec2> targetSizes;
  std::unique_ptr<Texture> MakeTarget(int width, int height) override {
    if (makesTargets) targetSizes.emplace_back(width, height);
    return makesTargets ? MakeTexture(width, height) : nullptr;
  }
  void DrawInto(Texture&, const DrawList& list) override { drawnInto.push_back(list); }

 private:
  struct Counted : Texture {
    FakeDevice& device;
    std::size_t size;
    Counted(FakeDevice& device, std::size_t size) : device(device), size(size) {
      ++device.textures;
      device.bytes += size;
    }
    ~Counted() override {
      --device.textures;
      device.bytes -= size;
    }
    void Write(int, int, const Bitmap&) override {}
  };
};

class Rendering : public testing::Test {
 protected:
  const DrawList& Draw() {
    runtime.RunFrame();
    renderer.Draw();
    return device.frame;
  }

  /// Square units under the next frame's triangles, edge fringes aside. What is covered twice counts twice.
  float DrawnArea() {
    const std::vector<Vertex>& all = Draw().vertices;
    float area = 0;
    for (std::size_t i = 0; i < all.size(); i += 3) {
      if (!all[i].color.a || !all[i + 1].color.a || !all[i + 2].color.a) continue;
      area += std::abs(Cross(all[i + 1].pixel - all[i].pixel, all[i + 2].pixel - all[i].pixel)) / 2;
    }
    return area / (kPixelsPerUnit * kPixelsPerUnit);
  }

  Runtime runtime;
  Scene& scene = Scene::Current();
  FakeDevice device;
  Renderer renderer{device};
};

TEST_F(Rendering, SmallPicturesShareABatchAndWhatCannotBeSeenIsNotDrawn) {
  scene.Add("Far", {40, 0}).Sprite("ui/trophy");
  for (int i = 0; i < 50; ++i) scene.Add("Near").Sprite(i % 2 ? "ui/coin" : "fx/star");
  EXPECT_EQ(Draw().batches.size(), 1u);
  EXPECT_EQ(device.reads, 2);
  EXPECT_TRUE(device.frame.background);

  Object& cover = scene.Add("Cover").Sprite("ui/coin").SetScale(100);
  EXPECT_EQ(Draw().vertices.size(), 6u);
  EXPECT_FALSE(device.frame.background);
  cover.SetOpacity(0.9f);
  EXPECT_EQ(Draw().vertices.size(), 51 * 6u);
}

// Each batch costs the device a draw of its own, so a row of buttons, each a picture with a label on it, is drawn as
// one batch of pictures and one of labels; what overlaps a label drawn since keeps its place above it.
TEST_F(Rendering, WhatOverlapsNothingDrawnSinceABatchOfItsKindJoinsThatBatch) {
  const std::vector<Vec2> label{{-0.1f, -0.1f}, {0.1f, -0.1f}, {0.1f, 0.1f}, {-0.1f, 0.1f}};
  for (int i = 0; i < 3; ++i) {
    Object& button = scene.Add("Button", {i * 4.f - 4, 0}).Sprite("ui/coin");
    button.Add<Shapes>().Fill(label, kInk);
  }
  const DrawList& row = Draw();
  ASSERT_EQ(row.batches.size(), 2u);
  EXPECT_TRUE(row.batches[0].texture);
  EXPECT_EQ(row.batches[0].count, 3 * 6);

  scene.Add("Badge", {-4, 0}).Sprite("fx/star");
  const DrawList& badged = Draw();
  ASSERT_EQ(badged.batches.size(), 3u);
  EXPECT_FALSE(badged.batches[1].texture);
  EXPECT_TRUE(badged.batches[2].texture);
  EXPECT_EQ(badged.batches[2].count, 6);
  EXPECT_EQ(badged.batches[2].first + 6, static_cast<int>(badged.vertices.size()));
}

TEST_F(Rendering, APictureReadAheadIsReadOnceBeforeItIsDrawnAndOnlyForItsScene) {
  // The reader is another thread: give it time.
  const auto readsAfterAWhile = [this](int expected, int patienceMs) {
    for (int waited = 0; device.reads < expected && waited < patienceMs; ++waited) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return device.reads.load();
  };
  PrefetchPictures({"ui/coin"});
  EXPECT_EQ(readsAfterAWhile(1, 100), 0) << "nothing has drawn yet";
  Draw();
  PrefetchPictures({"ui/coin", "no/such", "fx/star"});
  EXPECT_EQ(readsAfterAWhile(2, 5000), 2);
  scene.Add("Coin").Sprite("ui/coin");
  EXPECT_EQ(Draw().batches.size(), 1u);
  EXPECT_EQ(device.reads, 2) << "it was read ahead";

  Scenes::Register({"Next", [](Scene& made) { made.Add("Star").Sprite("fx/star"); }});
  Scenes::Load("Next");
  Draw();
  EXPECT_EQ(device.reads, 3) << "what the last scene read ahead and never drew is let go";
}

TEST_F(Rendering, BigPicturesOutliveAReloadButNotASceneThatDoesWithoutThem) {
  device.image = OpaqueSquare(512);
  Scenes::Register({"Full", [](Scene& made) { made.Add("Big").Sprite("ui/rays"); }});
  Scenes::Register({"Empty", [](Scene&) {}});
  for (const char* name : {"Full", "Full", "Empty"}) {
    Scenes::Load(name);
    Draw();
    EXPECT_GT(device.textures, 0);
  }
  EXPECT_EQ(device.reads, 1);
  Scenes::Reload();
  Draw();
  EXPECT_EQ(device.textures, 0);
}

TEST_F(Rendering, AScreenAfterAnotherInOneSceneKeepsThePicturesWithinTheirBudget) {
  std::vector<std::string> names;
  const Json index = ReadJsonAsset("art/index.json");
  for (auto at = index.begin(); at != index.end(); ++at) names.push_back(at.key());
  names.resize(121);
  Scenes::Register({"Screens", [](Scene&) {}});
  // Pictures with textures of their own, and small ones on the atlas's pages.
  for (const int side : {512, 400}) {
    SCOPED_TRACE(side);
    device.image = OpaqueSquare(side);
    Scenes::Load("Screens");
    Draw();
    // A counter that every screen shows, which must stay.
    Scene::Current().Add("Counter", {0, 4}).Sprite(names.back());
    std::vector<Object*> shown;
    for (int i = 0; i < 4; ++i) shown.push_back(&Scene::Current().Add("Shown", {i * 3.f - 6, 0}).Sprite(names[i]));
    std::size_t most = 0;
    for (std::size_t first = 0; first + 1 < names.size(); first += shown.size()) {
      for (std::size_t i = 0; i < shown.size(); ++i) shown[i]->Require<SpriteRenderer>().SetPicture(names[first + i]);
      for (double shown = 0; shown <= PictureTextures::kRecentSeconds; shown += Time::kFrame) Draw();
      most = std::max(most, device.bytes);
    }
    EXPECT_LE(most, PictureTextures::kBudget);

    // What was let go comes back when it is shown again.
    const int reads = device.reads;
    shown[0]->Require<SpriteRenderer>().SetPicture(names[0]);
    Draw();
    EXPECT_EQ(device.reads, reads + 1);
  }
}

// A scene that has just given way to another shows nothing any more: its pictures go as soon as the next one's need
// the room, not a second later, when the next scene is often done and gone.
TEST_F(Rendering, TheNextScenesPicturesPushThoseOfTheSceneBeforeOutAtOnce) {
  std::vector<std::string> names;
  const Json index = ReadJsonAsset("art/index.json");
  for (auto at = index.begin(); at != index.end(); ++at) names.push_back(at.key());
  // Scenes each of which alone takes most of the budget, with pictures of their own.
  constexpr int kEach = 40;
  auto next = names.begin();
  for (const int side : {512, 400}) {
    SCOPED_TRACE(side);
    device.image = OpaqueSquare(side);
    for (int scene = 0; scene < 2; ++scene, next += kEach) {
      const std::vector<std::string> shown(next, next + kEach);
      const std::string name = fmt::format("Pictures{}of{}", scene, side);
      Scenes::Register({name, [shown](Scene& made) {
                          for (const std::string& picture : shown) made.Add("Shown").Sprite(picture);
                        }});
      Scenes::Load(name);
      Draw();
      EXPECT_LE(device.bytes, PictureTextures::kBudget);
    }
  }
}

TEST_F(Rendering, OnlyTheInkedPartOfABigPictureIsDrawn) {
  device.image = Bitmap(960, 960);
  device.image.At(888, 72) = Pixel::From(kWhite);
  scene.Add("Rim").Sprite("ui/rays");
  const std::vector<Vertex>& corners = Draw().vertices;
  ASSERT_EQ(corners.size(), 6u);
  const Bounds box = Picture("ui/rays").Box();
  const Vec2 ink = (box.min + box.Size() * 888.f / 960.f) / kPixelsPerUnit;
  EXPECT_LT(Distance((corners[0].pixel + corners[2].pixel) / 2.f, Screen::WorldToPixels().Point(ink)), 0.1);
  EXPECT_LT(Distance((corners[0].uv + corners[2].uv) / 2.f, Vec2(888, 72) / 960.f), 1e-3);
}

TEST_F(Rendering, AnUnknownPictureIsReportedAndShowsNothing) {
  scene.Add("Thing").Sprite("no/such");
  EXPECT_TRUE(TakeError("no/such"));
  EXPECT_TRUE(Draw().vertices.empty());
}

TEST_F(Rendering, ShapesCoverTheirAreaExactlyOnce) {
  Shapes& shapes = scene.Add("Shapes").Add<Shapes>();
  std::vector<Vec2> notched{{0, 0}, {1, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}, {0, 0}};
  for (int winding = 0; winding < 2; ++winding) {
    shapes.Clear().Fill(notched, kWhite);
    EXPECT_NEAR(DrawnArea(), 7, 0.01);
    std::ranges::reverse(notched);
  }
  shapes.Clear().Stroke({{0, 0}, {3, 0}, {3, 3}, {0, 3}}, 1, kWhite, true);
  EXPECT_NEAR(DrawnArea(), 11 + kPi / 4, 0.02);
  shapes.Clear().Stroke({{0, 0}, {2, 0}}, 1, kWhite).Fill({}, kWhite).Stroke({}, 1, kWhite);
  EXPECT_NEAR(DrawnArea(), 2 + kPi / 4, 0.02);
}

TEST_F(Rendering, ARoundedOutlineCanHaveCornersOfFewerSidesThatStillLieOnTheCurve) {
  constexpr Bounds kBox{{-4, -2}, {4, 2}};
  constexpr float kRadius = 1.5f;
  const std::vector<Vec2> smooth = RoundedOutline(kBox, kRadius);
  const std::vector<Vec2> coarse = RoundedOutline(kBox, kRadius, 6);
  EXPECT_GT(smooth.size(), coarse.size());
  ASSERT_EQ(coarse.size(), 4 * 7u);
  const Vec2 inner = kBox.max - kRadius;
  for (const Vec2& point : coarse) {
    const Vec2 centre = glm::sign(point) * inner;
    EXPECT_NEAR(Distance(point, centre), kRadius, 1e-5f);
  }
}

TEST_F(Rendering, StillShapesAreDrawnFromAPictureMadeAgainOnlyWhenSeenLarger) {
  Object& object = scene.Add("Ground");
  Shapes& shapes = object.Add<Shapes>();
  shapes.IsStill = true;
  shapes.Fill({{0, 0}, {3, 0}, {3, 3}, {0, 3}}, kWhite).Stroke({{0, 0}, {3, 3}}, 0.2f, kInk);
  EXPECT_GT(Draw().vertices.size(), 6u) << "drawn directly where the device makes no pictures";

  device.makesTargets = true;
  const int before = device.textures;
  for (float scale : {1.f, 1.f, 0.7f, 1.f, 1.6f}) {
    object.SetScale(scale);
    ASSERT_EQ(Draw().vertices.size(), 6u);
    EXPECT_TRUE(device.frame.batches.at(0).texture);
  }
  ASSERT_EQ(device.drawnInto.size(), 2u) << "once, and again at the larger scale";
  EXPECT_EQ(device.textures, before + 1) << "the first picture is let go";
  EXPECT_GT(device.drawnInto[0].vertices.size(), 6u);

  shapes.Fill({{4, 0}, {5, 0}, {5, 1}}, kWhite);
  Draw();
  EXPECT_EQ(device.drawnInto.size(), 3u) << "a change makes a new picture";
}

// A device may keep the last texture drawn on at each size, so pictures of still shapes that differ a little in size,
// such as a place's ground laid out afresh at every load, must not each make a texture of a new size.
TEST_F(Rendering, StillShapesOfNearSizesShareATextureSizeAndShowOnlyWhatWasDrawn) {
  device.makesTargets = true;
  std::vector<glm::ivec2> pixels;
  for (float side : {3.f, 3.1f, 2.95f}) {
    Object& ground = scene.Add("Ground");
    Shapes& shapes = ground.Add<Shapes>();
    shapes.IsStill = true;
    shapes.Fill({{0, 0}, {side, 0}, {side, side / 2}, {0, side / 2}}, kWhite);
    const DrawList& frame = Draw();
    ASSERT_EQ(frame.vertices.size(), 6u);
    const glm::ivec2 texels = device.targetSizes.back();
    Vec2 uv{0}, seen{0};
    for (const Vertex& corner : frame.vertices) {
      uv = glm::max(uv, corner.uv);
      seen = glm::max(seen, glm::abs(corner.pixel - frame.vertices[0].pixel));
    }
    // Texels of the picture to a pixel of the window, which is the same along both sides where the picture is not
    // stretched.
    const Vec2 density = uv * Vec2(texels) / seen;
    EXPECT_NEAR(density.x, density.y, 0.01f) << side;
    EXPECT_GE(density.x, 0.99f) << "made at least as large as it is seen";
    ground.Destroy();
  }
  ASSERT_EQ(device.targetSizes.size(), 3u);
  EXPECT_EQ(device.targetSizes[0], device.targetSizes[1]);
  EXPECT_EQ(device.targetSizes[0], device.targetSizes[2]);
}

TEST_F(Rendering, APatternLeavesOutOnlyWhatIsAlwaysCoveredAndOpensNoCrack) {
  TiledSprite& pattern = scene.Add("Pattern").Add<TiledSprite>("ui/coin");
  const float whole = DrawnArea();
  pattern.IsCovered = [](const Bounds&) { return false; };
  EXPECT_NEAR(DrawnArea(), whole, 0.01);
  pattern.IsCovered = [](const Bounds& box) { return box.max.x <= 0; };
  const float half = DrawnArea();
  EXPECT_GE(half, whole / 2 - 0.01);
  EXPECT_LE(half, whole * 0.55f) << "only the pieces that reach across the middle";
  pattern.IsCovered = [](const Bounds&) { return true; };
  EXPECT_EQ(DrawnArea(), 0);
}

TEST_F(Rendering, ATrailLeavesAGapWhileOffAndFadesAway) {
  Object& object = scene.Add("Runner");
  Trail& trail = object.Add<Trail>(TrailStyle{.time = 1, .width = 0.1f, .endWidth = 0.1f, .colors = {kWhite}});
  for (int i = 0; i < 30; ++i) {
    trail.Emitting = i <= 10 || i >= 19;
    object.SetPosition({i * 0.1f, 0});
    runtime.RunFrame();
  }
  EXPECT_NEAR(DrawnArea(), 0.215, 0.01);
  runtime.RunFor(1.1f);
  EXPECT_LT(DrawnArea(), 0.01);
}

TEST_F(Rendering, ParticlesKeepTheirRateEndTheirBurstAndLeavePlayAlone) {
  RandomStream untouched = Random();
  Particles& stream = scene.Add("Stream").Add<Particles>(ParticleStyle{.rate = 100, .life = {0.5f}, .prewarm = 2});
  const Ref<Object> burst = SpawnParticles({.burst = 12, .life = {0.2f, 0.4f}}, {1, 1});
  runtime.RunFrame();
  EXPECT_NEAR(stream.Count(), 50, 1);
  EXPECT_EQ(burst->Require<Particles>().Count(), 12);
  runtime.RunFor(0.7f);
  EXPECT_NEAR(stream.Count(), 50, 1);
  EXPECT_FALSE(burst);
  EXPECT_EQ(Random().Int(0, 1 << 30), untouched.Int(0, 1 << 30));
}

TEST_F(Rendering, LinesBreakEvenlyBetweenWordsAndIdeographsButNotBeforePunctuationOrAfterAnOpening) {
  // Without fonts every character is 0.6 ems wide, so five fit on a line.
  const std::pair<std::string, std::u32string> cases[] = {{"ab cd ef\n\ngh", U"ab cd |ef||gh|"},
                                                          {"unbreakable is", U"unbreakable |is|"},
                                                          {"a bcd !", U"a |bcd !|"},
                                                          {"ab cd e", U"ab |cd e|"},  // even, not full
                                                          {"ab — cd", U"ab — |cd|"},
                                                          {"ab\u00adcd\u00adef", U"ab-|cd\u00adef|"},
                                                          {"アイウエオカキ", U"アイウエオカキ|"},  // one word
                                                          {"「一二三四」五", U"「一二三|四」五|"},
                                                          {"一二三四五。六", U"一二三四|五。六|"},
                                                          {"가나 다라마바", U"가나 |다라마바|"},
                                                          {"a\xff\xe4\xb8", U"a\ufffd\ufffd|"}};
  for (const auto& [text, expected] : cases) {
    std::u32string lines;
    for (const TextLayout::Line& line : TextLayout::Set(DecodeUtf8(text), Script::Default, 3.1f).lines) {
      for (const TextLayout::Letter& letter : line.letters) lines += letter.character;
      lines += '|';
    }
    EXPECT_TRUE(lines == expected) << text;
  }
}

TEST_F(Rendering, ALineOfWordsTooLongForItsBoxBreaksInTwoWhereThatKeepsTheTypeLargerThanShrinkingIt) {
  // Without fonts every character is 0.6 ems wide; the type would be 40 pixels.
  const struct {
    const char* text;
    Vec2 box;
    std::size_t lines;
    float size;
  } cases[] = {
      {"abcd efgh", {120, 100}, 2, 40},     // two lines of 2.4 ems fit whole
      {"abcd efgh", {120, 45}, 1, 22.2f},   // too low for two: shrunk on one
      {"abcdefgh", {120, 100}, 1, 25},      // one word cannot break
      {"ab cd", {120, 100}, 1, 40},         // fits as it is
      {"a bcdefgh", {120, 100}, 2, 28.6f},  // the better of the breaks
  };
  Object& canvas = AddCanvas(scene, "Canvas");
  for (const auto& c : cases) {
    const Text& text = AddRect(canvas, "Label", {}, c.box).Add<Text>(c.text, TextStyle{.size = 40});
    std::set<float> rows;
    for (const Bounds& box : text.CharacterBoxes()) rows.insert(box.max.y);
    EXPECT_EQ(rows.size(), c.lines) << c.text << " in " << c.box.y;
    EXPECT_NEAR(text.ShownSize(), c.size, 0.1f) << c.text << " in " << c.box.y;
  }
}

TEST_F(Rendering, ALineBrokenInTwoBreaksWhereTheLinesComeOutEvenAndNeverBeforePunctuation) {
  // Without fonts every character is 0.6 ems wide; the type would be 40 pixels.
  const std::pair<const char*, std::u32string> cases[] = {
      {"ab cd ef gh ij kl", U"ab cd ef |gh ij kl"},  // too low for larger type: the break does not matter to size
      {"一二三四五六七八九十一", U"一二三四五六|七八九十一"},  // the longer line first
      {"abcdefg ! hi", U"abcdefg ! |hi"},
      {"abcdefg — hi", U"abcdefg — |hi"},
      {"一二三四五六七八九。", U"一二三四五|六七八九。"},
  };
  Object& canvas = AddCanvas(scene, "Canvas");
  for (const auto& [value, expected] : cases) {
    const Text& text = AddRect(canvas, "Label", {}, {150, 60}).Add<Text>(value, TextStyle{.size = 40});
    const std::u32string characters = DecodeUtf8(value);
    const std::vector<Bounds> boxes = text.CharacterBoxes();
    std::u32string lines;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (i > 0 && boxes[i].max.y != boxes[i - 1].max.y) lines += '|';
      lines += characters[i];
    }
    EXPECT_TRUE(lines == expected) << value;
  }
}

}  // namespace
}  // namespace tumbrelin
