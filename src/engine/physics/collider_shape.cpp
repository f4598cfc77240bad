/*
 * Breaks outlines into the discs, segments and convex polygons of a `ColliderShape`. Most makers
 * write their pieces down directly; `Polygon` winds its points counter-clockwise, then cuts convex
 * pieces off the outline until fewer than three corners remain.
 */
#include "engine/physics/collider_shape.h"

#include "engine/base/log.h"

namespace tumbrelin {
namespace {

using Outline = std::vector<Vec2>;

/// Positive where the outline turns left at corner `i`.
float TurnAt(const Outline& outline, std::size_t i) {
  const std::size_t count = outline.size();
  return Cross(outline[i] - outline[(i + count - 1) % count], outline[(i + 1) % count] - outline[i]);
}

void DropStraightCorners(Outline& outline) {
  // Goes backwards, so that erasing a corner does not shift those still to be checked. A repeated
  // point counts as straight too, since one of its edges has no length.
  for (std::size_t i = outline.size(); i-- > 0 && outline.size() > 2;) {
    if (std::abs(TurnAt(outline, i)) < 1e-6f) outline.erase(outline.begin() + i);
  }
}

/// Whether `piece` is convex and no other corner of `outline` lies in it, so that it can be cut off.
bool CanCutOff(const Outline& piece, const Outline& outline) {
  for (std::size_t i = 0; i < piece.size(); ++i) {
    if (TurnAt(piece, i) <= 0) return false;
  }
  return std::ranges::none_of(outline, [&](Vec2 point) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
      // A point on an edge of the piece counts as inside and prevents the cut; only the piece's
      // own corners are let off.
      if (point == piece[i] || Cross(piece[(i + 1) % piece.size()] - piece[i], point - piece[i]) < 0) return false;
    }
    return true;
  });
}

/// Ear clipping, with each ear grown along the outline for as long as it stays convex. Empty if there is no ear.
Outline CutOffPiece(Outline& outline) {
  for (std::size_t tries = outline.size(); tries > 0; --tries) {
    const auto first = [&](std::size_t count) { return Outline(outline.begin(), outline.begin() + count); };
    const std::size_t most = std::min(outline.size(), ColliderShape::kMostCorners);
    std::size_t corners = 2;
    while (corners < most && CanCutOff(first(corners + 1), outline)) ++corners;
    if (corners > 2) {
      Outline piece = first(corners);
      // The first and last corners stay, and the cut between them becomes an edge of what is left.
      // An L of six corners can lose a piece of four this way, which takes two corners and leaves
      // a convex four.
      outline.erase(outline.begin() + 1, outline.begin() + corners - 1);
      return piece;
    }
    std::ranges::rotate(outline, outline.begin() + 1);
  }
  return {};
}

}  // namespace

float SignedArea(std::span<const Vec2> polygon) {
  float twice = 0;
  for (std::size_t i = 2; i < polygon.size(); ++i) twice += Cross(polygon[i - 1] - polygon[0], polygon[i] - polygon[0]);
  return twice / 2;
}

ColliderShape ColliderShape::Circle(float radius, Vec2 offset) { return {{Piece{{offset}, radius}}}; }

ColliderShape ColliderShape::Box(Vec2 size, Vec2 offset) {
  // A negative size would otherwise swap the corners and could wind the box clockwise.
  const Bounds box = Bounds::Around(offset, glm::abs(size));
  return {{Piece{{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}}}};
}

ColliderShape ColliderShape::Capsule(Vec2 size, Vec2 offset) {
  const float width = std::min(size.x, size.y);
  // Zero along the shorter side. A size of (3, 1) gives a spine of (2, 0): a box 2 by 1, with
  // discs of radius 0.5 at 1 either side of the centre.
  const Vec2 spine = size - width;
  ColliderShape shape = Box(size.x > size.y ? Vec2(spine.x, width) : Vec2(width, spine.y), offset);
  for (const float end : {-0.5f, 0.5f}) shape.pieces.push_back({{offset + spine * end}, width / 2});
  return shape;
}

ColliderShape ColliderShape::Polygon(std::vector<Vec2> points) {
  // `CanCutOff` accepts left turns only, so a clockwise outline would yield no piece.
  if (SignedArea(points) < 0) std::ranges::reverse(points);
  ColliderShape shape;
  // Straight corners are dropped again after each cut, as a cut can leave new ones. If no piece
  // can be cut, those already found are kept.
  for (DropStraightCorners(points); points.size() > 2; DropStraightCorners(points)) {
    Outline piece = CutOffPiece(points);
    if (piece.empty()) {
      Log::Error("A collider's outline crosses itself near ({}, {})", points[0].x, points[0].y);
      break;
    }
    shape.pieces.push_back({std::move(piece)});
  }
  return shape;
}

ColliderShape ColliderShape::Line(std::vector<Vec2> points, bool closed) {
  // With two points, closing the line would only lay a second segment over the first.
  if (closed && points.size() > 2) points.push_back(points.front());
  ColliderShape shape;
  for (std::size_t i = 1; i < points.size(); ++i) shape.pieces.push_back({{points[i - 1], points[i]}});
  return shape;
}

}  // namespace tumbrelin
