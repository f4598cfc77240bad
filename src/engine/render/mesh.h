#pragma once

#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace tumbrelin {

class Painter;

/// Flat-coloured triangles whose edges fade out over one window pixel, at whatever size they are drawn.
class Mesh {
 public:
  /// A point of the edge, and the way out from it: longer than 1 at a corner.
  struct Edge {
    Vec2 point;
    Vec2 outward;
  };

  static Mesh Polygon(std::span<const Vec2> outline, Color color);
  static Mesh Line(std::span<const Vec2> points, float width, Color color, bool closed);

  /// Adds a cross-section to a ribbon. Unless it starts one, it is joined to the last.
  void AddRib(Edge left, Edge right, Color color, bool starts);
  /// Adds half a disc that starts a ribbon heading along `way`, or ends it.
  void AddCap(Vec2 point, Vec2 way, float radius, Color color, bool starts);
  void Draw(Painter& painter, const Affine& placement) const;
  /// Around its edge, fringe aside.
  const Bounds& Extent() const { return bounds_; }

 private:
  struct Corner {
    Edge edge;
    Color color;
  };

  void AddCorner(Edge edge, Color color);
  void AddQuad(int a, int b, int c, int d);
  void AddFringe(int from, int to);

  std::vector<Corner> corners_;
  // Corner n gives vertex 2n, on the edge, and vertex 2n + 1, clear and a pixel further out.
  std::vector<int> indices_;
  Bounds bounds_;
};

}  // namespace tumbrelin
