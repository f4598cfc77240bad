/*
 * Shows scenes as numbered picture buttons in a sideways scrolling flow. Fill picks a layout by
 * the number of scenes, replaces the old buttons, and then decides from the resulting width
 * whether the shelf scrolls. A press is passed on through Clicked with the scene itself.
 */
#include "menus/setup/scene_shelf.h"

#include <climits>

#include "core/widgets/scroll_sound.h"
#include "foundation/tools/int_range.h"

namespace tumbrelin {
namespace {

/// The layout for a number of scenes within `range`.
struct ContentData {
  IntRange range;
  int rowCount;
  float pictureWidth;
};
// The ranges follow one another without gaps from 1 upwards, so each positive count has exactly
// one layout and 0 has none.
constexpr ContentData kContentData[] = {{{1, 1}, 1, 1000}, {{2, 2}, 1, 820},  {{3, 3}, 1, 550},       {{4, 6}, 2, 510},
                                        {{7, 8}, 2, 404},  {{9, 10}, 2, 316}, {{11, INT_MAX}, 3, 316}};

constexpr Vec2 kFrame{40, 54};  // what a button adds to its picture
constexpr float kSpacing = 12;
constexpr float kScrollPadding = 154;

}  // namespace

void SceneShelf::OnAttached() {
  scroll_ = Self().Add<ScrollView>(ScrollAxis::Horizontal);
  scroll_->CentreShortContent = true;
  flow_ = scroll_->Content().With<ScrollSound>().Add<FlowLayoutGroup>();
  flow_->FitContent = true;
  flow_->SpacingX = flow_->SpacingY = kSpacing;
}

// The top offset is negative because it is measured upwards from the parent's top edge.
void SceneShelf::SetMargins(float top, float bottom) { Self().Require<UiRect>().SetOffsets({0, bottom}, {0, -top}); }

void SceneShelf::Fill(const std::vector<SceneInfo>& scenes) {
  const int count = std::ssize(scenes);
  const auto content =
      std::ranges::find_if(kContentData, [count](const ContentData& data) { return data.range.Inside(count); });
  // A number that no layout covers leaves the shelf as it was.
  if (content == std::end(kContentData)) return;
  flow_->RowCount = content->rowCount;
  // Pictures are 16:9. Five scenes fall in the 4 to 6 range: 510 by about 287, and with the frame
  // an item of 550 by about 341.
  flow_->ItemSize = Vec2(1, 9.f / 16) * content->pictureWidth + kFrame;

  // The children are copied first because destroying them may change the list. Clearing the name
  // keeps ButtonOf from finding an old button for a scene that is shown again.
  for (Object* old : std::vector(flow_->Self().Children())) old->SetActive(false).SetName("").Destroy();
  for (int number = 0; const SceneInfo& scene : scenes) AddSceneButton(scene, ++number, flow_->ItemSize);

  // Measured without padding, so that the padding left by an earlier Fill cannot sway the
  // decision. Row count and item size must be set by now.
  const bool scrolls = flow_->GetWidthSizeWithoutPadding(count) > scroll_->ViewLength();
  flow_->Padding.left = flow_->Padding.right = scrolls ? kScrollPadding : 0;
  scroll_->Elastic = scrolls;
  flow_->Apply();
  scroll_->SetPosition(0);
}

void SceneShelf::AddSceneButton(const SceneInfo& scene, int number, Vec2 size) {
  constexpr float kStagger = 0.015f;  // seconds
  Button& button = AddButton(flow_->Self(), scene.scene, {.size = size}, {Theme::kCream});
  button.Self().With<PopIn>(number * kStagger);
  // The handler keeps a reference to the caller's scene, so a temporary list must not be passed to
  // Fill.
  button.Clicked.Subscribe(*this, [this, &scene] { Clicked(scene); });
  Object& face = button.Self().At("Face");
  face.At("Gloss").SetActive(false);
  AddImage(face, "Picture", {.size = size - kFrame}, scene.icon).Cover = true;
  // Made 13 larger than the picture so that it reaches past the picture's edges.
  AddImage(face, "Mat", {.size = size - kFrame + 13.f}, "menu/mat", Theme::kCream);
  AddText(face, "Number", {{50, 36}, {80, 60}, Anchor::kBottomLeft}, std::to_string(number),
          {.size = 48, .align = Align::Left});
}

SceneShelf& AddSceneShelf(Object& body) { return AddStretched(body, "Scenes").Add<SceneShelf>(); }

}  // namespace tumbrelin
