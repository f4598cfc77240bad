#pragma once

#include "core/widgets/widgets.h"

namespace tumbrelin {

/// Shows the profile level and the way to the next, and glows while a level-up waits. It follows the level by itself.
class LevelBadge : public Component {
  void OnAttached() override;
  void OnEnabled() override { Refresh(); }
  void OnLateFrame() override { Refresh(); }
  void Refresh();

  Ref<Image> medal_;
  Ref<Text> number_;
  Ref<Image> bar_;
  Ref<Object> glow_;
  Ref<Object> arrow_;
  int shown_level_ = -1;
};

/// A button that holds a `LevelBadge`, in the top left corner of a view.
Button& AddLevelBadge(Object& parent, std::string name);

}  // namespace tumbrelin
