#pragma once

#include <deque>
#include <vector>

#include "engine/render/drawable.h"

namespace tumbrelin {

struct TrailStyle {
  float time = 0.5f;                             ///< Seconds that a point lasts.
  float width = 0.3f;                            ///< Units at the head, following the object's world scale,
  float endWidth = 0;                            ///< and at the tail.
  std::vector<Color> colors = {kWhite, kClear};  ///< From head to tail.
  float spacing = 0.08f;                         ///< The least distance between points.
};

/// A ribbon along the way that its object has come. Switching `Emitting` off and on leaves a gap.
class Trail : public Drawable {
 public:
  TrailStyle Style;
  bool Emitting = true;

  explicit Trail(TrailStyle style);

  void Clear();
  /// Moves every point laid so far.
  void Shift(Vec2 by);

  void Draw(Painter& painter) const override;

 private:
  struct Point {
    Vec2 position;
    double time;
    bool starts;  ///< A gap lies before it.
  };

  void OnLateFrame() override;
  void OnDisabled() override { Clear(); }

  std::deque<Point> points_;  // The oldest first.
  double clock_ = 0;
  bool laying_ = false;
};

}  // namespace tumbrelin
