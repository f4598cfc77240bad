/*
 * Places lists, flow groups and scaled rectangles on a canvas and checks the pixel or local
 * position at which each thing ends up. The list tests look through ShownAt, which hit-tests a
 * pixel and returns the number its Tile took at its last refresh, so recycling and layout are
 * checked together. Pixels count down from the top left of the screen, while local positions and
 * anchors count upwards. A new screen size or layout setting needs a frame before its effect is
 * read.
 */
#include <numeric>

#include "engine/render/text.h"
#include "foundation/ui/layout/flow_layout_group.h"
#include "foundation/ui/layout/scalers.h"
#include "foundation/ui/layout/scroll_list.h"
#include "support/touch_test.h"

namespace tumbrelin {
namespace {

struct Heading : Cell<std::string> {};

// Keeps the number it was last refreshed with instead of reading Data() on request, so a recycled
// cell that missed its refresh gives a wrong number.
struct Tile : Cell<int> {
  int shown = -1;

  void OnAttached() override { Self().Add<Button>(); }
  void RefreshCellView() override { shown = Data(); }
};

/// A list of 600x600 pixels, whose top left corner is at (660, 240).
class Lists : public TouchTest {
 protected:
  static std::vector<int> Numbers(int count) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
  }
  // Runs a frame first, so pending changes are laid out and a moving list moves on with each call.
  // Gives -1 where nothing is hit or the top object is no Tile, such as a heading.
  int ShownAt(Vec2 pixel) {
    runtime.RunFrame();
    const Object* top = HitTest::TopAt(pixel);
    return top && top->Get<Tile>() ? top->Get<Tile>()->shown : -1;
  }

  ScrollList& list = AddRect(canvas, "List", Vec2(0), Vec2(600)).Add<ScrollList>();
};

TEST_F(Lists, AThousandTilesUnderAHeadingShareAScreenfulOfCells) {
  list.Spacing = 20;
  list.Add<Heading>("Games", 80);
  list.AddGrid<Tile>(Numbers(1000), 3, Vec2(180));
  list.ReloadData();
  EXPECT_TRUE(Near(At(*list.CellAt(0)), {960, 280}));
  // The heading covers 0 to 80, the first row 100 to 280 and the second 300 to 480. Pixel y 630 is
  // 390 into the list and x 1160 is the middle of the third column, so the number is 3 + 2 = 5.
  EXPECT_EQ(ShownAt({1160, 630}), 5);
  for (float position = 0; position < 5000; position += 130) list.SetPosition(position);
  // The heading is entry 0, so entry 301 is the tile numbered 300.
  list.JumpTo(301);
  EXPECT_EQ(ShownAt({760, 250}), 300);
  EXPECT_EQ(list.CellAt(0), nullptr);
  list.SetNormalizedPosition(1);
  // 1000 tiles make 333 full rows and one tile over, so 999 stands alone and the next column is
  // empty.
  EXPECT_EQ(ShownAt({760, 830}), 999);
  EXPECT_EQ(ShownAt({960, 830}), -1);
  // Rows are 200 apart, so a window of 600 touches at most four: 12 tiles, and one cell for the
  // heading.
  EXPECT_LE(list.Content().Children().size(), 13u);
}

TEST_F(Lists, ARowCanGrowAndItsOwnButtonCanRebuildTheList) {
  for (int number : Numbers(20)) list.Add<Tile>(number, 100);
  list.ReloadData();
  list.SetCellSize(0, 300);
  EXPECT_EQ(ShownAt({960, 590}), 1);

  Tile& tile = static_cast<Tile&>(*list.CellAt(1));
  tile.Self().Require<Button>().Clicked.Subscribe(tile, [&] {
    // Taken before the rebuild and read after it: the record has to stay readable until the
    // handler returns, although Clear has dropped its entry.
    const int& record = tile.Data();
    list.Clear();
    list.Add<Tile>(77, 100);
    list.ReloadData(1);
    Note(std::to_string(record));
  });
  Tap(At(tile));
  EXPECT_EQ(Heard(), "1");
  EXPECT_EQ(ShownAt({960, 290}), 77);
  EXPECT_EQ(ShownAt({960, 390}), -1);
}

TEST_F(Lists, AShortReelHasNoGapAndSnapsToTheEntryThatItReports) {
  list.Loop = true;
  // Two entries of 225 fill only 450 of the 600, so an entry must appear in more than one cell at
  // once.
  for (int number : Numbers(2)) list.Add<Tile>(number, 225);
  list.ReloadData();
  for (const float speed : {2600.f, -7000.f}) {
    list.SetVelocity(speed);
    for (int frame = 0; frame < 40; ++frame) ASSERT_NE(ShownAt({960, 245 + 15 * frame}), -1);
    int snapped = -1;
    list.Snap(0.2f, [&](int index) { snapped = index; });
    runtime.RunFor(0.5f);
    // An entry centred in the window covers 427.5 to 652.5, so these two pixels lie just inside
    // its ends.
    EXPECT_EQ(ShownAt({960, 430}), snapped);
    EXPECT_EQ(ShownAt({960, 650}), snapped);
  }
}

using Layouts = TouchTest;

TEST_F(Layouts, AFlowWrapsAlignsAndSpreadsItsBars) {
  using Flow = FlowLayoutGroup;
  // The positions follow from cells of 300x300, though the items are added with no size. Centred,
  // a row of three is 3 * 300 + 2 * 20 = 940 wide and starts at -470 + 150 = -320; spread, the
  // gaps grow to 50 and it starts at -350; stretched, the cells grow to 320 and it starts at -340.
  const struct {
    const char* what;
    std::function<void(Flow&)> set;
    Vec2 first, last;
  } cases[] = {
      {"top left", [](Flow& f) { f.Alignment = Anchor::kTopLeft; }, {-350, 350}, {-350, -270}},
      {"centred", [](Flow&) {}, {-320, 310}, {0, -310}},
      {"spread", [](Flow& f) { f.ExpandHorizontalSpacing = true; }, {-350, 310}, {0, -310}},
      {"stretched", [](Flow& f) { f.ChildForceExpandWidth = true; }, {-340, 310}, {0, -310}},
      {"from below", [](Flow& f) { f.Alignment = Anchor::kBottom; }, {320, -350}, {0, 270}},
      {"inverted", [](Flow& f) { f.Alignment = Anchor::kBottom, f.InvertOrder = true; }, {0, 270}, {320, -350}},
      {"columns", [](Flow& f) { f.StartAxis = Flow::Axis::Vertical; }, {-320, 310}, {320, 0}},
      {"two rows that fit", [](Flow& f) { f.FitContent = true; }, {-480, 155}, {320, -155}},
  };
  for (const auto& c : cases) {
    Object& group = AddRect(canvas, "Flow", Vec2(0), Vec2(1000));
    Flow& flow = group.Add<Flow>();
    flow.SpacingX = 20;
    flow.SpacingY = 10;
    c.set(flow);
    for (int i = 0; i < 7; ++i) AddRect(group, "Item", Vec2(0), Vec2(0));
    runtime.RunFrame();
    EXPECT_TRUE(Near(group.Children().front()->LocalPosition(), c.first)) << c.what;
    EXPECT_TRUE(Near(group.Children().back()->LocalPosition(), c.last)) << c.what;
  }
}

TEST_F(Layouts, ABackgroundFollowsAResizeAndAPlaceCarriesOverToAnotherParent) {
  Object& background = AddStretched(canvas, "Background");
  background.Add<BackgroundReScaler>().Mode = BackgroundReScaler::ScaleMatchMode::Shrink;
  Object& coin = AddRect(background, "Coin", Vec2(0), Vec2(50), Anchor::kLeft);
  Object& wallet = AddRect(canvas, "Wallet", Vec2(-90), Vec2(100), Anchor::kTopRight);
  runtime.RunFrame();
  Screen::SetSize({2400, 1080});
  runtime.RunFrame();
  EXPECT_FLOAT_EQ(background.Scale().x, 1.25f);
  // Wallet and coin differ in parent, anchor and parent scale, so the conversion has to undo the
  // background's 1.25 for the coin to land on the wallet's pixel, 90 in from the top right corner.
  coin.SetLocalPosition(RectTransformExtension::SwitchToRectTransform(wallet, coin));
  EXPECT_TRUE(Near(At(coin), {2310, 90}));
}

TEST_F(Layouts, ScalersKeepAnAreaInPercentOfTheParentAndTextAtAShareOfTheHeight) {
  Object& box = AddRect(canvas, "Box", Vec2(0), Vec2(0));
  box.Add<UICanvasScale>().Area = {{10, 20}, {60, 50}};
  Object& square = AddRect(canvas, "Square", Vec2(0), Vec2(0));
  UICanvasScale& kept = square.Add<UICanvasScale>();
  kept.Area = {{10, 20}, {60, 50}};
  kept.ScreenRatioScale = true;
  Object& label = AddRect(canvas, "Label", Vec2(0), Vec2(0)).With<Text>("Go");
  label.Add<UITextScale>().Ratio = 10;
  runtime.RunFrame();
  EXPECT_TRUE(Near(box.Require<UiRect>().AnchorMin, {0.1f, 0.2f}, 1e-4f));
  EXPECT_TRUE(Near(box.Require<UiRect>().AnchorMax, {0.6f, 0.5f}, 1e-4f));
  // 30 high in screen widths is 53.3 in heights on a 16:9 screen, and it comes down by a quarter of that.
  EXPECT_TRUE(Near(square.Require<UiRect>().AnchorMin, {0.1f, 0.2f - 0.1333f}, 1e-3f));
  EXPECT_TRUE(Near(square.Require<UiRect>().AnchorMax, {0.6f, 0.2f + 0.4f}, 1e-3f));
  EXPECT_EQ(label.Require<Text>().Style.size, 108);

  Screen::SetSize({1024, 768});
  runtime.RunFrame();
  EXPECT_EQ(label.Require<Text>().Style.size, 144) << "a tenth of a canvas 1440 high";
  EXPECT_NEAR(square.Require<UiRect>().AnchorMax.y, 0.2f + 0.3f * 1024 / 768 * 0.75f, 1e-3f);
}

}  // namespace
}  // namespace tumbrelin
