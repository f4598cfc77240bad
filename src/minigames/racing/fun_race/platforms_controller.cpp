/*
 * Runs the lanes of rafts and gaps from two pools of switched-off objects. `OnStart` makes the
 * pools, measures a slot, works out the limits and fills the lanes, and nothing advances until all
 * of that has succeeded. From then on each advance first recycles a slot that has passed a lane's
 * limit and then moves the whole lane.
 */
#include "minigames/racing/fun_race/platforms_controller.h"

#include <ranges>

namespace tumbrelin {

float PlatformsController::Line::LastY() const {
  if (movers.empty()) return 0;
  const auto y = [](const Ref<PlatformMover>& mover) { return mover->CurrentPosition().y; };
  // Found by position, not by list order, because a box that goes round with riders keeps its old
  // place in the list.
  return velocity.y > 0 ? std::ranges::min(movers | std::views::transform(y))
                        : std::ranges::max(movers | std::views::transform(y));
}

void PlatformsController::OnStart() {
  if (!platform || !empty || !Camera::Main()) return;
  // The pool comes first because `CalculatePoints` reads a slot's height from a finished box.
  CreatePool();
  if (!CalculatePoints()) return;
  Fill();
  set_up_ = true;
}

bool PlatformsController::CalculatePoints() {
  const Camera* camera = Camera::Main();
  if (!camera || boxMovers.empty()) return false;
  // Must be above zero, as the limit climbs in steps of it. With 0.85 and a half height of 5.4,
  // the limit has to reach 5.825 and stops at 7 * 0.85 = 5.95, where a slot is wholly out of view.
  boxSizeY = boxMovers.front()->SizeY();
  // The tallest window sees more than the camera's own height, and the lanes must fill it too.
  const float halfHeight = std::max(camera->HalfHeight, camera->View().Size().y / 2);
  while (cupTopY < halfHeight + boxSizeY / 2) cupTopY += boxSizeY;
  cupBottomY = -cupTopY;
  return true;
}

PlatformMover& PlatformsController::Make(std::vector<Ref<PlatformMover>>& pool, const Builder& make,
                                         std::string_view name) {
  // Switched off from the start, which is how `Take` recognises a free element.
  Object& copy = Self().AddChild(std::string(name)).SetActive(false);
  make(copy);
  PlatformMover& mover = copy.Require<PlatformMover>();
  pool.push_back(mover);
  return mover;
}

void PlatformsController::CreatePool() {
  // At least one box is made even if none is asked for, since the slot height is measured on it.
  for (int i = 0; i < std::max(1, platformCount); ++i) Make(boxMovers, platform, "Box");
  for (int i = 0; i < emptyCount; ++i) Make(emptiesMovers, empty, "Gap");
}

PlatformMover& PlatformsController::Take(std::vector<Ref<PlatformMover>>& pool, const Builder& make,
                                         std::string_view name, Vec2 point) {
  const auto free =
      std::ranges::find_if(pool, [](const Ref<PlatformMover>& mover) { return mover && !mover->Self().IsActive(); });
  PlatformMover& mover = free != pool.end() ? **free : Make(pool, make, name);
  mover.Self().SetPosition(point);
  mover.Self().SetActive(true);
  return mover;
}

PlatformMover& PlatformsController::GetBox(Vec2 point) { return Take(boxMovers, platform, "Box", point); }
PlatformMover& PlatformsController::GetEmpty(Vec2 point) { return Take(emptiesMovers, empty, "Gap", point); }

void PlatformsController::AddSlot(Line& line, float y) {
  // Never two boxes in a row, and always a box after two gaps; otherwise an even chance.
  const bool box = !line.lastBox && (line.emptyCount >= 2 || Random().Int(0, 1) == 1);
  line.movers.push_back(box ? GetBox({line.positionX, y}) : GetEmpty({line.positionX, y}));
  line.lastBox = box;
  line.emptyCount = box ? 0 : line.emptyCount + 1;
}

void PlatformsController::Fill() {
  for (Line& line : lines) {
    line.movers.clear();
    line.lastBox = false;
    line.emptyCount = 0;
    // Filling starts at the leading end, so `lastBox` and `emptyCount` end up describing the
    // trailing one.
    if (line.velocity.y >= 0) {
      for (float y = cupTopY; y > cupBottomY; y -= boxSizeY) AddSlot(line, y);
    } else {
      for (float y = cupBottomY; y < cupTopY; y += boxSizeY) AddSlot(line, y);
    }
  }
}

void PlatformsController::CheckLine(Line& line) {
  const bool up = line.velocity.y > 0;
  const auto gone = std::ranges::find_if(line.movers, [&](const Ref<PlatformMover>& mover) {
    const float y = mover->CurrentPosition().y;
    return up ? y > cupTopY : y < cupBottomY;
  });
  if (gone == line.movers.end()) return;
  const float step = up ? -boxSizeY : boxSizeY;
  Vec2 target{line.positionX, line.LastY() + step};
  // Taken before the `push_back` below, which may invalidate `gone`.
  PlatformMover& mover = **gone;
  if (!mover.IsEmpty()) {
    // A box with riders goes round with them, and a gap keeps it from the box already there.
    if (line.lastBox) {
      line.movers.push_back(GetEmpty(target));
      target.y += step;
    }
    mover.Teleport(target);
    line.lastBox = true;
    return;
  }
  // Switching it off frees it for the pool, so `AddSlot` may pick the same object again.
  mover.Self().SetActive(false);
  line.movers.erase(gone);
  // An extra gap put in for a ridden box makes the lane one slot longer. The next empty slot to
  // leave is then not replaced, which restores the length.
  const bool beyond = up ? target.y < cupBottomY - boxSizeY / 2 : target.y > cupTopY + boxSizeY / 2;
  if (!beyond) AddSlot(line, target.y);
}

void PlatformsController::LerpLine(Line& line, float deltaTime) {
  for (const Ref<PlatformMover>& mover : line.movers) mover->Move(line.velocity * deltaTime);
}

void PlatformsController::Advance(Type when) {
  if (!set_up_ || when != updateType) return;
  for (Line& line : lines) {
    CheckLine(line);
    LerpLine(line, Time::Delta());
  }
}

void PlatformsController::OnFrame() { Advance(Type::EveryFrame); }
void PlatformsController::OnLateFrame() { Advance(Type::AfterMotion); }
void PlatformsController::OnStep() { Advance(Type::PhysicsStep); }

}  // namespace tumbrelin
