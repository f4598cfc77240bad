#pragma once

#include "core/catalogue/mini_games_data.h"
#include "engine/ui/scroll_view.h"
#include "foundation/ui/layout/flow_layout_group.h"
#include "menus/setup/picks.h"

namespace tumbrelin {

/// The pictures of some scenes, as buttons named after them. The fewer they are the larger; up to fifteen fit the
/// screen, and more scroll sideways.
class SceneShelf : public Component {
 public:
  Event<const SceneInfo&> Clicked;

  /// The scenes belong to the catalogue, and so outlive it.
  void Fill(const std::vector<SceneInfo>& scenes);
  /// The button of one of those scenes, to put marks on until the next `Fill`.
  Object& ButtonOf(const SceneInfo& scene) const { return flow_->Self().At(scene.scene); }
  /// Keeps that many pixels free at the top and the bottom of its parent.
  void SetMargins(float top, float bottom);

 private:
  void OnAttached() override;
  void AddSceneButton(const SceneInfo& scene, int number, Vec2 size);

  Ref<ScrollView> scroll_;
  Ref<FlowLayoutGroup> flow_;
};

SceneShelf& AddSceneShelf(Object& body);

}  // namespace tumbrelin
