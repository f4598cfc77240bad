#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/physics.h"

namespace tumbrelin {

struct NavSettings {
  Bounds area = Bounds::Around(Vec2(0), {24, 14});  ///< Whatever lies outside counts as open.
  float clearance = 0.35f;                          ///< How far from obstacles paths keep: about an agent's radius.
  float cell = 0.2f;  ///< A passage is sure to be found if it is twice the clearance and one cell wide.
  LayerMask layers = kAllLayers;
};

/// Finds ways around a scene's obstacles: solid colliders with no body or a static one, and any with a `NavObstacle`.
/// It follows them by itself as they come, go and move. A scene needs to add one only for settings of its own.
class NavGrid : public Component {
 public:
  explicit NavGrid(NavSettings settings = {});

  /// The scene's grid; one is added if there is none.
  static NavGrid& OfScene();

  /// The corners of a short way, without `from`. If `to` cannot be reached, the way ends as near to it as it gets.
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to);
  bool IsOpen(Vec2 point);
  /// Whether the straight way keeps its clearance.
  bool IsClear(Vec2 from, Vec2 to);

  /// Rises whenever an obstacle changes.
  int Version() const { return version_; }
  const NavSettings& Settings() const { return settings_; }

 private:
  using Cell = glm::ivec2;
  enum class Ground : std::uint8_t { Unknown, Open, Blocked };

  void OnAttached() override;
  void Forget(Bounds area);

  Cell CellAt(Vec2 point) const;
  Vec2 CentreOf(Cell cell) const;
  bool IsInside(Cell cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size_.x && cell.y < size_.y; }
  int IndexOf(Cell cell) const { return cell.y * size_.x + cell.x; }
  /// Looks at the colliders the first time that it is asked.
  bool IsOpenCell(Cell cell);
  bool IsClearOnGrid(Vec2 from, Vec2 to);
  std::optional<Cell> NearestOpenCell(Vec2 point);
  std::vector<Vec2> Search(Cell start, Cell goal);
  bool CanStepOffGrid(Vec2 from, Vec2 to) const;

  NavSettings settings_;
  Cell size_;
  std::vector<Ground> ground_;
  int version_ = 0;
};

/// Makes paths avoid its object's colliders though they are triggers, or on a body that moves. While it is off, or its
/// object is, they are open ground again.
class NavObstacle : public Component {
 private:
  void OnEnabled() override { Report(); }
  void OnDisabled() override { Report(); }
  void OnStep() override { Report(); }
  void Report();

  std::optional<Bounds> area_;
};

}  // namespace tumbrelin
