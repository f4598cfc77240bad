/*
 * Finds ways for walkers over a grid of square cells, each open or blocked by what lies within the
 * clearance of its centre. A cell is worked out by a physics query when it is first needed, and
 * kept until scenery changes nearby. FindPath tries the straight line, then searches from cell to
 * cell, and then drops the corners that are not needed. NavObstacle announces where its colliders
 * were and are through the physics world's signal, which makes attached grids forget those cells.
 */
#include "engine/nav/nav_grid.h"

#include <limits>
#include <queue>

#include "engine/objects/scene.h"
#include "engine/physics/physics_world.h"

namespace tumbrelin {
namespace {

constexpr float kDiagonal = std::numbers::sqrt2_v<float>;
constexpr float kNever = std::numeric_limits<float>::max();

// Scenery blocks by itself; another collider does so only with an enabled NavObstacle on its own
// object.
bool IsObstacle(const Collider* collider) {
  if (collider->State().IsScenery()) return true;
  const NavObstacle* mark = collider->Self().Get<NavObstacle>();
  return mark && mark->IsEnabled();
}

/// The length of the shortest way across open cells.
float GridDistance(glm::ivec2 a, glm::ivec2 b) {
  const glm::ivec2 gap = glm::abs(a - b);
  // A gap of (3, 1) is one diagonal and two straight steps: 3 + 0.41 = 3.41.
  return std::max(gap.x, gap.y) + (kDiagonal - 1) * std::min(gap.x, gap.y);
}

/// The grid that `OfScene` found last, so that bots that ask for it at every look do not search the whole tree. It
/// reads as empty once that grid is gone with its scene.
struct SceneGrid {
  Ref<NavGrid> grid;
};

}  // namespace

// Part cells at the far edges count as whole ones: an area of 10 by 4.5 with cells of 1 gives 10
// by 5. At least one cell each way keeps the clamps to size_ - 1 in range.
NavGrid::NavGrid(NavSettings settings)
    : settings_(settings),
      size_(glm::max(glm::ceil(settings.area.Size() / settings.cell), Vec2(1))),
      ground_(size_.x * size_.y) {}

NavGrid& NavGrid::OfScene() {
  Ref<NavGrid>& known = Services::Get<SceneGrid>().grid;
  // A known grid whose object has been switched off is not used; the scene is searched again, and
  // gets a new grid if it has none.
  if (known && known->Self().IsActive()) return *known;
  NavGrid* grid = Scene::Current().FindComponent<NavGrid>();
  known = grid ? grid : &Scene::Current().Add("NavGrid").Add<NavGrid>();
  return *known;
}

void NavGrid::OnAttached() { PhysicsWorld::Current().sceneryChanged.Subscribe(*this, &NavGrid::Forget); }

void NavGrid::Forget(Bounds area) {
  // Widened by the clearance, as a change that far from a centre can alter its cell. With cells of
  // 1 from 0 and a clearance of 0.4, a change from x = 2 to 3 resets columns 1 to 3. An area
  // wholly outside leaves the loops empty.
  const Cell least = glm::max(CellAt(area.min - settings_.clearance), Cell(0));
  const Cell most = glm::min(CellAt(area.max + settings_.clearance), size_ - 1);
  for (int y = least.y; y <= most.y; ++y) {
    for (int x = least.x; x <= most.x; ++x) ground_[IndexOf({x, y})] = Ground::Unknown;
  }
  ++version_;
}

// Floor, not truncation, puts a point just left of the area in column -1 rather than 0.
NavGrid::Cell NavGrid::CellAt(Vec2 point) const { return glm::floor((point - settings_.area.min) / settings_.cell); }
Vec2 NavGrid::CentreOf(Cell cell) const { return settings_.area.min + (Vec2(cell) + 0.5f) * settings_.cell; }

bool NavGrid::IsOpenCell(Cell cell) {
  // Outside the grid all is open, so code that must stay on it has to ask IsInside first.
  if (!IsInside(cell)) return true;
  Ground& ground = ground_[IndexOf(cell)];
  if (ground == Ground::Unknown) {
    const auto near = Physics::OverlapCircle(CentreOf(cell), settings_.clearance, {.layers = settings_.layers});
    ground = std::ranges::any_of(near, IsObstacle) ? Ground::Blocked : Ground::Open;
  }
  return ground == Ground::Open;
}

bool NavGrid::IsOpen(Vec2 point) { return IsClear(point, point); }

bool NavGrid::IsClear(Vec2 from, Vec2 to) {
  // Done once here; FindPath calls this first and then uses IsClearOnGrid for its many later
  // checks.
  PhysicsWorld::Current().Refresh();
  return IsClearOnGrid(from, to);
}

bool NavGrid::IsClearOnGrid(Vec2 from, Vec2 to) {
  // Steps are shorter than half a cell: a distance of 3 with cells of 1 gives 7 steps and 8
  // points. The added 1 avoids a division by zero when both ends are the same.
  const int samples = 1 + static_cast<int>(Distance(from, to) / settings_.cell * 2);
  for (int i = 0; i <= samples; ++i) {
    if (!IsOpenCell(CellAt(Lerp(from, to, static_cast<float>(i) / samples)))) return false;
  }
  return true;
}

// Empty only if the grid has no open cell at all.
std::optional<NavGrid::Cell> NavGrid::NearestOpenCell(Vec2 point) {
  const Cell centre = glm::clamp(CellAt(point), Cell(0), size_ - 1);
  point = settings_.area.Clamp(point);
  std::optional<Cell> nearest;
  float least = kNever;
  // The point lies in the middle cell, so no centre in a ring is nearer than (ring - 0.5) cells.
  // With cells of 1 and a best of 1.2, ring 1 is still searched but ring 2, at 1.5 or more, is
  // not.
  for (int ring = 0; ring < std::max(size_.x, size_.y) && (ring - 0.5f) * settings_.cell < least; ++ring) {
    for (int y = -ring; y <= ring; ++y) {
      // The top and bottom rows are walked whole, the others only at their two ends. Ring 0 counts
      // as a top row, so its step is 1 and not 0.
      for (int x = -ring; x <= ring; x += std::abs(y) == ring ? 1 : 2 * ring) {
        const Cell cell = centre + Cell(x, y);
        const float distance = Distance(CentreOf(cell), point);
        // The distance is tested first because IsOpenCell may cost a physics query.
        if (distance >= least || !IsInside(cell) || !IsOpenCell(cell)) continue;
        least = distance;
        nearest = cell;
      }
    }
  }
  return nearest;
}

/// A*, to the goal or else to the cell nearest to it. The centres of the cells on the way, with both ends.
std::vector<Vec2> NavGrid::Search(Cell start, Cell goal) {
  struct Visit {
    float cost = kNever;
    int from = -1;
    bool done = false;
  };
  const auto cellOf = [this](int index) { return Cell(index % size_.x, index / size_.x); };
  std::vector<Visit> visits(ground_.size());
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
  visits[IndexOf(start)].cost = 0;
  frontier.emplace(0, IndexOf(start));

  Cell nearest = start;
  while (!frontier.empty() && nearest != goal) {
    const int index = frontier.top().second;
    frontier.pop();
    // The queue cannot lower an entry's cost, so a cell may stand in it several times; the
    // cheapest comes out first and the rest are skipped.
    if (std::exchange(visits[index].done, true)) continue;
    const Cell cell = cellOf(index);
    if (GridDistance(cell, goal) < GridDistance(nearest, goal)) nearest = cell;
    for (int y = -1; y <= 1; ++y) {
      for (int x = -1; x <= 1; ++x) {
        const Cell next = cell + Cell(x, y);
        if (!IsInside(next)) continue;
        Visit& visit = visits[IndexOf(next)];
        const float cost = visits[index].cost + (x && y ? kDiagonal : 1);
        if (visit.done || cost >= visit.cost || !IsOpenCell(next)) continue;
        // A diagonal step needs both cells beside it open, or the way would cut an obstacle's
        // corner.
        if (x && y && !(IsOpenCell({next.x, cell.y}) && IsOpenCell({cell.x, next.y}))) continue;
        visit = {cost, index};
        // A slight lean to the goal breaks the many ties of an open floor.
        frontier.emplace(cost + GridDistance(next, goal) * 1.01f, IndexOf(next));
      }
    }
  }
  std::vector<Vec2> way;
  // Walks back from the end to the start, whose `from` is still -1.
  for (int index = IndexOf(nearest); index >= 0; index = visits[index].from) way.push_back(CentreOf(cellOf(index)));
  std::ranges::reverse(way);
  return way;
}

/// Whether a way may end with a last leg into an obstacle's clearance, or out of the area.
bool NavGrid::CanStepOffGrid(Vec2 from, Vec2 to) const {
  // With a clearance of 0.4 and cells of 1 the leg may be up to about 1.98 long, measured to the
  // area's edge if the goal is outside.
  if (Distance(from, settings_.area.Clamp(to)) > kDiagonal * (settings_.clearance + settings_.cell)) return false;
  const auto hits = Physics::RaycastAll(from, to - from, Distance(from, to), {.layers = settings_.layers});
  return std::ranges::none_of(hits, IsObstacle, &RayHit::collider);
}

std::vector<Vec2> NavGrid::FindPath(Vec2 from, Vec2 to) {
  if (IsClear(from, to) || CanStepOffGrid(from, to)) return {to};
  const std::optional<Cell> start = NearestOpenCell(from);
  if (!start) return {};
  // The second result needs no check: a start was found, so the grid has an open cell.
  const std::vector<Vec2> way = Search(*start, *NearestOpenCell(to));

  // Pulled taut: a cell is a corner only if the one after it cannot be seen from the corner before.
  std::vector<Vec2> corners;
  if (Distance(from, way.front()) > settings_.clearance) corners.push_back(way.front());
  Vec2 last = way.front();
  for (std::size_t i = 1; i + 1 < way.size(); ++i) {
    // On a way A, B, C, D where A sees C but not D, C becomes the corner and the next look starts
    // from there.
    if (!IsClearOnGrid(last, way[i + 1])) corners.push_back(last = way[i]);
  }
  const bool arrives = CanStepOffGrid(way.back(), to);
  // The last centre stays if the goal is out of reach, or if it cannot be seen on the grid, as
  // when its own cell is blocked: the last leg was tested from this centre. On a way of one cell
  // it is already `last`.
  if (!arrives || !(IsClearOnGrid(last, to) || way.size() == 1)) corners.push_back(way.back());
  if (arrives) corners.push_back(to);
  return corners;
}

void NavObstacle::Report() {
  std::optional<Bounds> area;
  for (const auto& component : Self().Components()) {
    const auto* collider = dynamic_cast<Collider*>(component.get());
    if (!IsLive() || !collider || !collider->IsEnabled()) continue;
    const Bounds own = collider->WorldBounds();
    area = area ? Bounds{glm::min(area->min, own.min), glm::max(area->max, own.max)} : own;
  }
  constexpr float kLeastMove = 0.05f;
  // The old area is kept when a move is too small, so slow drift adds up: at 0.01 a call both
  // corners together reach 0.06 on the third, which is reported.
  if (area && area_ && Distance(area->min, area_->min) + Distance(area->max, area_->max) < kLeastMove) return;
  // The old area is announced as well as the new, so that the cells left behind can open. An
  // obstacle that is no longer live has only an old one.
  for (const std::optional<Bounds>& changed : {std::exchange(area_, area), area}) {
    if (changed) PhysicsWorld::Current().sceneryChanged({changed->min - kLeastMove, changed->max + kLeastMove});
  }
}

}  // namespace tumbrelin
