#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace tumbrelin {

/// Flat, smooth-edged shapes in the object's own space, drawn in the order they are added: for what is made from data,
/// such as roads, fields and ropes.
class Shapes : public Drawable {
 public:
  /// Drawn through a picture of them, made once: for large shapes that never change, such as the ground of a place,
  /// which then cost no more to draw than a picture of their size.
  bool IsStill = false;

  /// The outline may be concave, and wound either way.
  Shapes& Fill(const std::vector<Vec2>& outline, Color color);
  /// A line with round joins and ends.
  Shapes& Stroke(const std::vector<Vec2>& points, float width, Color color, bool closed = false);
  Shapes& Ellipse(Vec2 centre, Vec2 radii, Color color);
  Shapes& Disc(Vec2 centre, float radius, Color color) { return Ellipse(centre, Vec2(radius), color); }
  Shapes& Rectangle(Bounds box, Color color, float cornerRadius = 0);
  /// A wedge of a disc, counter-clockwise between two angles.
  Shapes& Sector(Vec2 centre, float radius, float from, float to, Color color);
  Shapes& Clear();

  void Draw(Painter& painter) const override;

 private:
  struct Shape {
    std::vector<Vec2> points;
    Color color;
    std::optional<float> lineWidth;  ///< Absent for a filled shape.
    bool closed = true;
  };

  std::vector<Shape> shapes_;
  mutable std::vector<Mesh> meshes_;  // Each is made when its shape is first drawn.
  /// Names the picture of the shapes as they are; a change makes a new one.
  std::shared_ptr<int> picture_ = std::make_shared<int>();
};

// Outlines, for shapes and colliders alike.
std::vector<Vec2> EllipseOutline(Vec2 centre, Vec2 radii, int points = 48);
/// Each corner is `cornerSides` straight pieces, or with 0 as many as look round when drawn.
std::vector<Vec2> RoundedOutline(Bounds box, float cornerRadius, int cornerSides = 0);
/// A smooth curve through `points`, sampled about every `spacing`.
std::vector<Vec2> SmoothCurve(const std::vector<Vec2>& points, float spacing, bool closed);

}  // namespace tumbrelin
