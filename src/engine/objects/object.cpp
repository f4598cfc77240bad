/*
 * Keeps a tree of objects, each placed relative to its parent, and works out world placements only
 * when they are read. Setters store local values and mark the caches stale from the object
 * downwards, telling components that listen; `World` and `Rotation` fill them again by way of the
 * parents. Activity is passed down the tree in full before any component is synced, so callbacks
 * see a settled state. Destroying only puts an object on the scene's list.
 */
#include "engine/objects/object.h"

#include "engine/base/log.h"
#include "engine/objects/scene.h"
#include "engine/time/scheduler.h"

namespace tumbrelin {
namespace {

// A mirrored placement has its axes the other way round: a scale of (-1, 1) gives the axes (-1, 0)
// and (0, 1), whose cross product is -1.
bool IsMirrored(const Affine& placement) { return Cross(placement.x, placement.y) < 0; }

/// The same place and size, with no turning or mirroring.
Affine Straightened(const Affine& placement) {
  return {{Length(placement.x), 0}, {0, Length(placement.y)}, placement.origin};
}

}  // namespace

Object::Object(std::string name, Object* parent, Vec2 position)
    : name_(std::move(name)), parent_(parent), position_(position), active_(!parent || parent->active_) {
  Siblings().push_back(this);
  if (parent_) parent_->MayHearMoves();
}

Object& Object::SetName(std::string name) {
  name_ = std::move(name);
  return *this;
}

Object& Object::SetTag(std::string_view tag) {
  tag_ = tag;
  return *this;
}

Object& Object::SetLayer(int layer) {
  if (layer < 0 || layer > 31) Log::Fatal(fmt::format("{} cannot have layer {}", Path(), layer));
  if (std::exchange(layer_, layer) != layer) Moved();
  return *this;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + '/' + name_ : name_; }

Object& Object::SetActive(bool active) {
  if (active_self_ == active) return *this;
  active_self_ = active;
  const bool wasActive = active_;
  RefreshActive();
  if (active_ != wasActive) SyncComponents();
  return *this;
}

void Object::RefreshActive() {
  const bool active = active_self_ && (!parent_ || parent_->active_);
  // Children depend on this object only through `active_`, so if that stays the same nothing below
  // can change.
  if (active == active_) return;
  active_ = active;
  if (!active) {
    for (const auto& component : components_) {
      if (component->created_) component->StopRoutines();
    }
  }
  for (Object* child : children_) child->RefreshActive();
}

void Object::SyncComponents() {
  // The callbacks may change the tree, so the list is made first. Nothing is freed before the end of the frame.
  std::vector<Component*> components;
  Visit([&](Object& object) {
    for (const auto& component : object.components_) components.push_back(component.get());
  });
  for (Component* component : components) component->Sync();
}

void Object::Destroy() {
  if (doomed_) return;
  // Only the object itself is listed and marked; its descendants learn of it through `IsDoomed`,
  // which asks upwards.
  Scene::Current().doomed_.push_back(this);
  doomed_ = true;
}

bool Object::IsDoomed() const { return doomed_ || (parent_ && parent_->IsDoomed()); }

void Object::DestroyAfter(float seconds) {
  Scheduler::Current().AddCall(*this, seconds, std::nullopt, [this] { Destroy(); });
}

Object& Object::KeepAcrossScenes() {
  if (parent_) Log::Error("{} is not a root, and cannot outlive its scene", Path());
  persistent_ = true;
  return *this;
}

Object& Object::AddChild(std::string name, Vec2 localPosition) {
  return *new Object(std::move(name), this, localPosition);
}

std::vector<Object*>& Object::Siblings() { return parent_ ? parent_->children_ : Scene::Current().roots_; }

Object& Object::SetParent(Object* parent, bool keepWorldPlacement) {
  if (parent == parent_) return *this;
  // Starts at the new parent itself, so this also catches an object that is made its own parent.
  // It must come before any change to the tree.
  for (const Object* above = parent; above; above = above->parent_) {
    if (above == this) Log::Fatal(fmt::format("{} cannot become its own descendant", Path()));
  }
  // Read while the old parent is still in place, as all three are derived from it.
  const Vec2 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = WorldScale();

  Scene& scene = Scene::Current();
  scene.LiveChanged(*this);
  // `Siblings` goes by `parent_`, so the object has to leave the old list before the assignment
  // and join the new one after it.
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  if (parent_) parent_->MayHearMoves();
  scene.LiveChanged(*this);
  Moved();

  if (keepWorldPlacement) {
    // With its own scale at 1, `WorldScale` gives just what is inherited. A world scale of 2 under
    // an inherited 4 becomes a local 0.5; an inherited 0 cannot be divided by, so the old world
    // scale is then taken as the local one.
    scale_ = Vec2(1);
    const Vec2 inherited = WorldScale();
    scale_ = inherited.x != 0 && inherited.y != 0 ? scale / inherited : scale;
    SetRotation(rotation).SetPosition(position);
  }
  const bool wasActive = active_;
  RefreshActive();
  if (active_ != wasActive) SyncComponents();
  return *this;
}

Object& Object::SetSiblingIndex(int index) {
  std::vector<Object*>& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts without the object itself: moving A to 1 in A, B, C gives B, A, C. An index
  // out of range puts it last.
  siblings.insert(index < 0 || index > std::ssize(siblings) ? siblings.end() : siblings.begin() + index, this);
  Scene::Current().LiveChanged(*this);
  return *this;
}

Object* Object::Find(std::string_view path) {
  if (path.empty()) return this;
  const std::size_t slash = path.find('/');
  for (Object* child : children_) {
    if (child->name_ != path.substr(0, slash)) continue;
    if (slash == path.npos) return child;
    // Siblings may share a name, so a branch that lacks the rest of the path does not end the
    // search.
    if (Object* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Object& Object::At(std::string_view path) {
  Object* found = Find(path);
  if (!found) FailOnMissing(path);
  return *found;
}

void Object::FailOnMissing(std::string_view what) const { Log::Fatal(fmt::format("{} has no {}", Path(), what)); }

Component& Object::Attach(std::unique_ptr<Component> owned) {
  Component& component = *components_.emplace_back(std::move(owned));
  component.self_ = this;
  MayHearMoves();
  // Queued ahead of `OnAttached`, so that components which that adds here queue up behind this
  // one. On an inactive object nothing is queued: `SyncComponents` wakes it upon activation.
  if (active_) Scene::Current().to_wake_.push_back(component);
  component.OnAttached();
  return component;
}

void Object::Visit(const std::function<void(Object&)>& visit) {
  visit(*this);
  // Goes by index and reads the size each time, since `visit` may add children.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visit);
}

void Object::Moved() { TellMoved(); }

// Returns whether no component from here down listens for moves. The early return holds because
// reading a world placement below would have refreshed this one too: while this is stale, there is
// nothing below to mark, and being deaf, nobody to tell.
bool Object::TellMoved() {
  if (world_stale_ && rotation_stale_ && deaf_below_) return true;
  world_stale_ = rotation_stale_ = true;
  // Whatever a component brings here on hearing of it hears too, so its own hearing keeps this from counting as deaf.
  bool deaf = true;
  for (const auto& component : components_) {
    // The default callback sets the idle bit when first called, so the bit is read again
    // afterwards.
    if (!(component->idle_ & Component::kIdlePlacement)) component->OnPlacementChanged();
    deaf = deaf && (component->idle_ & Component::kIdlePlacement);
  }
  // The call stands first, or `&&` would skip the remaining children after one that listens.
  for (Object* child : children_) deaf = child->TellMoved() && deaf;
  deaf_below_ = deaf;
  return deaf;
}

void Object::TellMovedBelow() {
  world_stale_ = rotation_stale_ = true;
  // What is still stale has heard of the move too, and so has all below it, which is stale as well.
  for (Object* child : children_) {
    if (!child->world_stale_ || !child->rotation_stale_) child->TellMoved();
  }
}

void Object::MayHearMoves() {
  // Those above a hearing object are never known to be deaf.
  for (Object* object = this; object && object->deaf_below_; object = object->parent_) object->deaf_below_ = false;
}

Object& Object::SetLocalPosition(Vec2 position) {
  if (std::exchange(position_, position) != position) Moved();
  return *this;
}

Object& Object::SetLocalRotation(float degrees) {
  if (std::exchange(rotation_, degrees) != degrees) Moved();
  return *this;
}

Object& Object::SetScale(Vec2 scale) {
  if (std::exchange(scale_, scale) != scale) Moved();
  return *this;
}

Object& Object::SetUpright(bool upright) {
  if (std::exchange(upright_, upright) != upright) Moved();
  return *this;
}

void Object::SetAnchorPoint(Vec2 point) {
  if (std::exchange(anchor_point_, point) != point) Moved();
}

Affine Object::Within(const Affine& parent) const {
  return (upright_ ? Straightened(parent) : parent) * Affine::From(anchor_point_ + position_, rotation_, scale_);
}

const Affine& Object::World() const {
  if (world_stale_) world_ = Within(parent_ ? parent_->World() : Affine{});
  world_stale_ = false;
  return world_;
}

float Object::Rotation() const {
  if (!parent_ || upright_) {
    // Cleared though nothing is cached, as `TellMoved` takes stale flags to mean that nobody has
    // read since the last move.
    rotation_stale_ = false;
    return rotation_;
  }
  // Mirroring reverses the sense of a turn: 20 degrees under a mirrored parent at 30 come to 10.
  if (rotation_stale_) world_rotation_ = parent_->Rotation() + (IsMirrored(parent_->World()) ? -rotation_ : rotation_);
  rotation_stale_ = false;
  return world_rotation_;
}

Vec2 Object::WorldScale() const {
  if (!parent_) return scale_;
  // An upright object ignores its parent's mirroring: a scale of (3, 1) under (-2, 1) gives (6, 1)
  // instead of (-6, 1).
  return scale_ * (upright_ ? glm::abs(parent_->WorldScale()) : parent_->WorldScale());
}

Vec2 Object::LocalPositionOf(Vec2 position) const {
  if (parent_) position = (upright_ ? Straightened(parent_->World()) : parent_->World()).Inverse().Point(position);
  return position - anchor_point_;
}

// Undoes `Rotation`: a world angle of 10 under a mirrored parent at 30 gives -20, then 20. Beyond
// two turns the angle is wrapped, so 750 becomes 30.
float Object::LocalRotationOf(float degrees) const {
  if (parent_ && !upright_) {
    degrees -= parent_->Rotation();
    if (IsMirrored(parent_->World())) degrees = -degrees;
  }
  // Kept small, so that what spins for an hour loses no precision.
  return std::abs(degrees) > 720 ? std::remainder(degrees, 360.f) : degrees;
}

Object& Object::SetPosition(Vec2 position) { return SetLocalPosition(LocalPositionOf(position)); }

Object& Object::SetRotation(float degrees) { return SetLocalRotation(LocalRotationOf(degrees)); }

Object& Object::SetPlacement(Vec2 position, float degrees) {
  // Both local values are stored before anyone is told, so listeners hear of one move and never
  // see half of it.
  const Vec2 local = LocalPositionOf(position);
  const float turn = LocalRotationOf(degrees);
  const bool moved = std::exchange(position_, local) != local;
  // The exchange stands left of `||`, so the rotation is stored even if the position has already
  // changed.
  if (std::exchange(rotation_, turn) != turn || moved) Moved();
  return *this;
}

// Like `SetPlacement`, but this object's own components are not told, only those below it. Without
// `degrees` the local rotation stays.
void Object::PutBack(Vec2 position, std::optional<float> degrees) {
  const Vec2 local = LocalPositionOf(position);
  const float turn = degrees ? LocalRotationOf(*degrees) : rotation_;
  const bool moved = std::exchange(position_, local) != local;
  if (std::exchange(rotation_, turn) != turn || moved) TellMovedBelow();
}

Affine Object::DrawnWithin(const Affine& parentDrawn) const {
  // An inheriting object is placed within its parent as drawn, and so picks up the parent's lag;
  // otherwise it starts from its true world placement.
  Affine drawn = lag_inherits_ ? Within(parentDrawn) : World();
  drawn.origin += lag_position_;
  if (lag_rotation_ != 0) {
    // Only the axes turn, so the object swings about its own origin.
    drawn.x = Rotated(drawn.x, lag_rotation_);
    drawn.y = Rotated(drawn.y, lag_rotation_);
  }
  return drawn;
}

// Affects `DrawnWithin` alone: `World` stays as it is, so nothing is marked stale.
void Object::SetDrawLag(Vec2 position, float degrees, bool inherits) {
  lag_position_ = position;
  lag_rotation_ = degrees;
  lag_inherits_ = inherits;
}

Object& Object::SetOrder(int order) {
  order_ = order;
  return *this;
}

Object& Object::SetOpacity(float opacity) {
  opacity_ = opacity;
  return *this;
}

}  // namespace tumbrelin
