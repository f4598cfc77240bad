#pragma once

#include "engine/engine.h"

namespace tumbrelin {

/// The scorch that a shell leaves. It fades frame by frame, and goes when it can no longer be seen.
class HoleScript : public Component {
 public:
  Color NewColor = kClear;

 private:
  void OnStart() override { MyColor = Self().Require<SpriteRenderer>(); }
  void OnFrame() override;

  Ref<SpriteRenderer> MyColor;
};

/// A wreck, which burns for a few seconds and goes up in smoke.
class RemoveDestroyedTank : public Component {
  void OnStart() override;
};

void BuildHole(Object& hole);
void BuildWreck(Object& wreck, std::string_view picture);

}  // namespace tumbrelin
