#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/services.h"

namespace tumbrelin {

class LayoutGroup;
class UiRect;

/// Knows the live rectangles and layout groups, and puts them in place at the end of every frame.
class Layout : public System {
 public:
  static Layout& Current() { return Services::Get<Layout>(); }

  std::vector<UiRect*> Rects;
  std::vector<LayoutGroup*> Groups;

  void Update();
  void EndFrame() override { Update(); }

 private:
  std::uint64_t passes_ = 0;
};

}  // namespace tumbrelin
