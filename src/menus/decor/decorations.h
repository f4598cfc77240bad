#pragma once

// Small components that liven up the menus. None of them touches the game's state.

#include "engine/ui/button.h"

namespace tumbrelin {

/// Makes a sticker swell and shrink for ever, and a gleam cross it now and then.
void Throb(Object& sticker);

/// Runs its object's animator a little faster or slower, so that neighbours do not move in step.
class ButtonAnimationSpeed : public Component {
  void OnStart() override;
};

/// A tick box, ticked at first, that a yes button depends on.
class ConfirmButton : public Component {
 public:
  Ref<Object> CorrectImg;
  Ref<Button> YesButton;

  void PressButton();

 private:
  bool is_ticked_ = true;
};

/// Shows one of its objects, drawn anew whenever it is enabled.
class MainMenuRandomAnimations : public Component {
 public:
  std::vector<Ref<Object>> CanvasObjects;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
};

/// Puts a copy of a decoration on each of its points.
class MapConstructor : public Component {
 public:
  Builder Template;
  std::vector<Ref<Object>> SpawnPoint;

 private:
  void OnCreated() override;
};

}  // namespace tumbrelin
