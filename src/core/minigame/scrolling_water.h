#pragma once

#include "engine/render/sprite.h"
#include "engine/time/time.h"

namespace tumbrelin {

/// Lets its object's tiles flow.
class Water2DScript : public Component {
 public:
  Vec2 speed;  // tiles a second

  explicit Water2DScript(Vec2 speed = {0.01f, 0}) : speed(speed) {}

 private:
  void OnCreated() override { rend = Self().Require<TiledSprite>(); }
  void OnLateFrame() override { rend->Offset += speed * Time::Delta(); }

  Ref<TiledSprite> rend;
};

/// Scrolls several tiled layers together. Its offset runs on while they are hidden.
class ScrollingUVs_Layers : public Component {
 public:
  Vec2 uvAnimationRate{1, 0};  // tiles a second
  Vec2 uvOffset{0};
  std::vector<Ref<TiledSprite>> Layers;

 private:
  void OnLateFrame() override {
    uvOffset += uvAnimationRate * Time::Delta();
    for (const Ref<TiledSprite>& layer : Layers) {
      if (layer && layer->IsEnabled()) layer->Offset = uvOffset;
    }
  }
};

}  // namespace tumbrelin
