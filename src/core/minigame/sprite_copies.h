#pragma once

#include "engine/render/sprite.h"

namespace tumbrelin {

/// The base of shadows and reflections: a child that shows its caster's picture, a fixed way off in the world.
class SpriteCopy : public Component {
 public:
  Vec2 offset{-0.01f, -0.01f};
  /// The copy is put back in place in every so many frames.
  int interval = 2;

 protected:
  void MakeCopy(std::string name, Color color, int order);
  void TakePicture();
  void Place();
  void OnLateFrame() override;

  Ref<SpriteRenderer> sprRendShadow;
};

/// A drop shadow just behind its caster.
class ActiveSpriteShadow : public SpriteCopy {
 public:
  Vec2 NewScale{1};

 private:
  void OnStart() override;
};

/// A drop shadow that is placed when its caster is switched on, and then moves as a child.
class Spriteshadow : public ActiveSpriteShadow {
  void OnEnabled() override {
    if (sprRendShadow) Place();
  }
  void OnLateFrame() override {}
};

/// A pale reflection in the water.
class ActiveWaterReflection : public SpriteCopy {
 public:
  /// In place of the pale white.
  std::optional<Color> MyColor;
  int SortingLevel = Order::kShadows;

 protected:
  void OnStart() override;
};

/// A reflection that is placed once and then moves as a child. For fishing it is kept in place, and takes the caster's
/// picture anew whenever it is enabled.
class ReflectionScript : public ActiveWaterReflection {
 public:
  bool IsFishing = false;

 private:
  void OnEnabled() override;
  void OnLateFrame() override;
};

/// An upside-down copy below a sprite, which follows its picture, flips and colour.
class WaterReflectableScript : public Component {
 public:
  Vec2 localPosition{0, -0.25f};
  float localRotation = -180;
  /// Shown in place of the caster's picture.
  Picture sprite;
  int spriteLayerOrder = Order::kShadows;

 private:
  void OnCreated() override;
  void OnLateFrame() override;
  void OnDestroyed() override;

  Ref<SpriteRenderer> spriteSource, spriteRenderer;
};

}  // namespace tumbrelin
