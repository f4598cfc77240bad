/*
 * Gives menu objects idle movement and small reactions through components that act on the objects
 * and references they were handed.
 */
#include "menus/decor/decorations.h"

#include "core/session/menu_manager.h"
#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "foundation/ui/effects/moving_images.h"
#include "foundation/ui/effects/tween_animation.h"

namespace tumbrelin {

void Throb(Object& sticker) {
  constexpr float kSwell = 0.45f, kGleam = 0.6f, kGleamRest = 2.4f;  // seconds
  constexpr float kSmallest = 0.92f, kLargest = 1.12f;
  TweenAnimation& throb = sticker.Add<TweenAnimation>();
  throb.Steps = {
      {.type = TweenAnimation::Type::Scale, .start = Vec2(kSmallest), .end = Vec2(kLargest), .ease = Ease::InOutSine}};
  // The duration covers one direction only, so a swell and its return take 0.9 seconds.
  throb.Duration = kSwell;
  throb.Loop = true;
  throb.Looping = TweenAnimation::LoopType::Yoyo;
  throb.StartOnAwake = true;
  ShinyHelper& gleam = sticker.Add<ShinyHelper>();
  gleam.Duration = kGleam;
  gleam.Rest = kGleamRest;
}

void ButtonAnimationSpeed::OnStart() {
  constexpr float kSlowest = 0.75f, kFastest = 1.15f;
  Self().Require<Animator>().Speed = RandomLook().Float(kSlowest, kFastest);
}

void ConfirmButton::PressButton() {
  // The first press unticks. Nothing here sets the mark or the yes button before that, so both
  // must be built in the ticked state.
  is_ticked_ = !is_ticked_;
  CorrectImg->SetActive(is_ticked_);
  YesButton->Interactable = is_ticked_;
  MenuManager::PlaySound(is_ticked_ ? "button-next" : "button-prev");
}

void MainMenuRandomAnimations::OnEnabled() {
  if (!CanvasObjects.empty()) RandomLook().Pick(CanvasObjects)->SetActive(true);
}

void MainMenuRandomAnimations::OnDisabled() {
  // All are hidden, not just the one picked, so the next enabling starts with none showing.
  for (const Ref<Object>& object : CanvasObjects) {
    if (object) object->SetActive(false);
  }
}

void MapConstructor::OnCreated() {
  // The points are read once, so one added later gets no copy.
  for (const Ref<Object>& point : SpawnPoint) Scene::Current().Spawn(Template, *point, Vec2(0));
}

}  // namespace tumbrelin
