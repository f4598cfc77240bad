#pragma once

#include <memory>

#include "engine/render/drawable.h"

namespace tumbrelin {

/// Frosted glass for a popup to stand on: covers the window with a blurred snapshot of all that lies under it, taken
/// once each time it is enabled.
class UIBlur : public Drawable {
 public:
  /// The value is how often the snapshot is halved.
  enum class DownSampleMode { Off, Half, Quarter };

  DownSampleMode DownSample = DownSampleMode::Quarter;
  int Iteration = 4;  ///< Passes in each direction.

  void Draw(Painter& painter) const override;

 private:
  void OnEnabled() override { snapshot_ = std::make_shared<char>(); }
  void OnDisabled() override { snapshot_.reset(); }

  std::shared_ptr<void> snapshot_;  // the painter keeps the picture while this lives
};

}  // namespace tumbrelin
