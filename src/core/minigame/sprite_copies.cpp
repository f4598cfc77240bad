/*
 * Gives sprites shadows and reflections as child objects with renderers of their own. `MakeCopy`
 * builds the child, takes the caster's picture and places it, and later frames may place it again.
 * `WaterReflectableScript` works apart from this: it copies picture, flips and colours each frame,
 * and leaves the place to the child's local transform.
 */
#include "core/minigame/sprite_copies.h"

#include "engine/time/time.h"

namespace tumbrelin {
namespace {

constexpr float kShadowDelay = 0.05f;  // seconds
constexpr Color kShadowColor = Color::Bytes(0, 0, 0, 80);
constexpr Color kReflectionColor = Color::Bytes(250, 250, 250, 200);

// The object's own order, or that of its nearest ancestor with one. If only the parent has one,
// say 5, the shadow gets 4.
int OrderOf(const Object& object) {
  return object.DrawOrder().value_or(object.Parent() ? OrderOf(*object.Parent()) : Order::kActors);
}

}  // namespace

void SpriteCopy::MakeCopy(std::string name, Color color, int order) {
  sprRendShadow = Self().AddChild(std::move(name)).SetOrder(order).Add<SpriteRenderer>("", color);
  TakePicture();
  Place();
}

void SpriteCopy::TakePicture() { sprRendShadow->SetPicture(Self().Require<SpriteRenderer>().GetPicture()); }
void SpriteCopy::Place() { sprRendShadow->Self().SetPosition(Self().Position() + offset); }

void SpriteCopy::OnLateFrame() {
  // There is no copy before `MakeCopy` has run, which for a shadow is after the delay.
  if (sprRendShadow && Time::FrameCount() % interval == 0) Place();
}

void ActiveSpriteShadow::OnStart() {
  CallAfter(kShadowDelay, [this] {
    MakeCopy("Shadow", kShadowColor, OrderOf(Self()) - 1);
    sprRendShadow->Self().SetScale(NewScale);
  });
}

void ActiveWaterReflection::OnStart() {
  // `ReflectionScript` also calls this whenever it is enabled, and the check keeps it to one copy.
  if (!sprRendShadow) MakeCopy("Reflection", MyColor.value_or(kReflectionColor), SortingLevel);
}

void ReflectionScript::OnEnabled() {
  if (!IsFishing) return;
  OnStart();
  TakePicture();
  Place();
}

void ReflectionScript::OnLateFrame() {
  if (IsFishing) SpriteCopy::OnLateFrame();
}

void WaterReflectableScript::OnCreated() {
  spriteSource = Self().Get<SpriteRenderer>();
  Object& copy = Self().AddChild("Water Reflect", localPosition).SetLocalRotation(localRotation);
  spriteRenderer = copy.SetOrder(spriteLayerOrder).Add<SpriteRenderer>();
}

void WaterReflectableScript::OnLateFrame() {
  // A caster without a sprite renderer keeps an empty child.
  if (!spriteSource) return;
  spriteRenderer->SetPicture(sprite ? sprite : spriteSource->GetPicture());
  spriteRenderer->FlipX = spriteSource->FlipX;
  spriteRenderer->FlipY = spriteSource->FlipY;
  spriteRenderer->Tint = spriteSource->Tint;
  spriteRenderer->Paint = spriteSource->Paint;
}

void WaterReflectableScript::OnDestroyed() {
  if (spriteRenderer) spriteRenderer->Self().Destroy();
}

}  // namespace tumbrelin
