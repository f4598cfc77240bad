#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/objects/component.h"

namespace tumbrelin {

/// Drawing order: higher lies on top, and equal orders are drawn in tree order. Add small offsets where needed.
namespace Order {
inline constexpr int kBackdrop = -500;
inline constexpr int kGround = -400;
inline constexpr int kDecals = -300;
inline constexpr int kShadows = -200;
inline constexpr int kItems = -100;
/// The default. In the world, objects given exactly this order are sorted among themselves: lower on screen is in
/// front.
inline constexpr int kActors = 0;
inline constexpr int kEffects = 100;
inline constexpr int kCanopy = 200;
inline constexpr int kLabels = 300;
}  // namespace Order

/// A node of the scene tree: a name, a placement, children and components. Setters return the object, so scenes chain.
class Object final : public Referable {
 public:
  // Identity. All three are game data and may change at any time.
  const std::string& Name() const { return name_; }
  const std::string& Tag() const { return tag_; }
  bool HasTag(std::string_view tag) const { return tag_ == tag; }
  /// The collision layer, 0 to 31.
  int Layer() const { return layer_; }
  Object& SetName(std::string name);
  Object& SetTag(std::string_view tag);
  Object& SetLayer(int layer);
  /// The names from the root down, joined by '/'.
  std::string Path() const;

  // Life.
  bool IsActiveSelf() const { return active_self_; }
  /// It and all its parents are switched on.
  bool IsActive() const { return active_; }
  Object& SetActive(bool active);
  /// Destroys it and its children at the end of the frame. From now on it hears no contacts.
  void Destroy();
  void DestroyAfter(float seconds);
  bool IsDoomed() const;
  /// Lets a root outlive scene loads.
  Object& KeepAcrossScenes();

  // Tree.
  Object* Parent() const { return parent_; }
  const std::vector<Object*>& Children() const { return children_; }
  Object& AddChild(std::string name, Vec2 localPosition = Vec2(0));
  /// Moves it to the end of another parent's children (null: the scene's roots), staying where it is in the world.
  Object& SetParent(Object* parent, bool keepWorldPlacement = true);
  /// Its place among its siblings; -1 is last, which is on top.
  Object& SetSiblingIndex(int index);
  /// A descendant, active or not, by a path such as "Body/Head"; null if there is none.
  Object* Find(std::string_view path);
  /// The same where it must exist.
  Object& At(std::string_view path);

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// `Add`, going on with the object.
  template <class T, class... Args>
  Object& With(Args&&... args) {
    Add<T>(std::forward<Args>(args)...);
    return *this;
  }
  /// The first component that is a `T`, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  /// The same where it must exist.
  template <class T>
  T& Require() const {
    T* component = Get<T>();
    if (!component) FailOnMissing(typeid(T).name());
    return *component;
  }
  /// Searches this object and then its parents.
  template <class T>
  T* GetInParents() const {
    if (T* own = Get<T>()) return own;
    return parent_ ? parent_->GetInParents<T>() : nullptr;
  }
  /// Searches this object and then its descendants, active or not.
  template <class T>
  T* GetInChildren() const {
    if (T* own = Get<T>()) return own;
    for (Object* child : children_) {
      if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren() {
    std::vector<T*> found;
    Visit([&](Object& object) {
      for (const auto& component : object.components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
      }
    });
    return found;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// Calls `visit` on this object and every descendant, in tree order.
  void Visit(const std::function<void(Object&)>& visit);

  // Placement within the parent. For a `UiRect` the local position counts from its anchor.
  Vec2 LocalPosition() const { return position_; }
  float LocalRotation() const { return rotation_; }
  Vec2 Scale() const { return scale_; }
  Object& SetLocalPosition(Vec2 position);
  Object& SetLocalRotation(float degrees);
  Object& SetScale(Vec2 scale);
  Object& SetScale(float scale) { return SetScale(Vec2(scale)); }
  /// An upright object follows its parent's position and size, but not its turning or mirroring.
  Object& SetUpright(bool upright = true);
  bool IsUpright() const { return upright_; }

  // Placement in the world.
  const Affine& World() const;
  Vec2 Position() const { return World().origin; }
  float Rotation() const;
  Vec2 WorldScale() const;
  Vec2 Right() const { return Direction(Rotation()); }
  Vec2 Up() const { return Direction(Rotation() + 90); }
  Object& SetPosition(Vec2 position);
  Object& SetRotation(float degrees);
  /// Both at once, so that the children and components hear of one move rather than two.
  Object& SetPlacement(Vec2 position, float degrees);
  Object& Move(Vec2 by) { return SetPosition(Position() + by); }
  Object& Rotate(float degrees) { return SetRotation(Rotation() + degrees); }
  /// Where it is seen: a body is drawn between its last two steps. Cameras and labels follow this.
  Affine Drawn() const { return DrawnWithin(parent_ && lag_inherits_ ? parent_->Drawn() : Affine{}); }
  Affine DrawnWithin(const Affine& parentDrawn) const;

  // Drawing. Children inherit the order unless they have their own; opacity multiplies down the tree.
  std::optional<int> DrawOrder() const { return order_; }
  float Opacity() const { return opacity_; }
  Object& SetOrder(int order);
  Object& SetOpacity(float opacity);

  // Shorthands for scenes. Each adds one component and is defined beside it.
  Object& Sprite(std::string_view name, Color tint = kWhite);
  Object& Sprite(std::string_view name, int order) { return SetOrder(order).Sprite(name); }
  Object& Circle(float radius, Vec2 offset = Vec2(0));
  Object& Box(Vec2 size, Vec2 offset = Vec2(0));
  Object& CircleTrigger(float radius, Vec2 offset = Vec2(0));
  Object& BoxTrigger(Vec2 size, Vec2 offset = Vec2(0));

  // For the engine's own systems.
  /// Where UI layout has put its anchor, in the parent's space.
  void SetAnchorPoint(Vec2 point);
  /// What to add to the true placement, in the world, to get the drawn one: on top of what the objects above it lag,
  /// or, unless `inherits`, in place of that.
  void SetDrawLag(Vec2 position, float degrees, bool inherits = true);
  /// Places it as `SetPlacement` does, or only moves it without `degrees`, telling nobody that has heard of a move
  /// already: for an object that its components, and those below it, have heard being carried off by one above it
  /// since it was last placed, as a body is that the step puts back where the solver has it.
  void PutBack(Vec2 position, std::optional<float> degrees);

 private:
  friend class Scene;
  friend class Component;

  Object(std::string name, Object* parent, Vec2 position);
  ~Object() override = default;

  Component& Attach(std::unique_ptr<Component> component);
  std::vector<Object*>& Siblings();
  Affine Within(const Affine& parent) const;
  Vec2 LocalPositionOf(Vec2 position) const;
  float LocalRotationOf(float degrees) const;
  void Moved();
  /// Tells this object and those below it that they have moved. True if none of their components hears of it.
  bool TellMoved();
  /// `TellMoved` for an object whose components have heard of the move already.
  void TellMovedBelow();
  /// A component or a child has come to it, which may hear of moves: it and those above are no longer known to be deaf.
  void MayHearMoves();
  void RefreshActive();
  void SyncComponents();
  [[noreturn]] void FailOnMissing(std::string_view what) const;

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  Object* parent_;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec2 position_;
  Vec2 anchor_point_{0};
  Vec2 scale_{1};
  float rotation_ = 0;
  Vec2 lag_position_{0};
  float lag_rotation_ = 0;
  bool lag_inherits_ = true;
  // What `World` and `Rotation` give, kept until this object or one above it moves.
  mutable Affine world_;
  mutable float world_rotation_ = 0;
  // Once one of these is stale, so is it below this object, for `World` refreshes the objects above.
  mutable bool world_stale_ = true;
  mutable bool rotation_stale_ = true;
  /// No component here or below hears of moves, so that a move of what is already stale has nothing left to do.
  bool deaf_below_ = false;
  /// Of a root: its tree's live components in tree order, kept until one of them changes, so that a bullet fired does
  /// not make the scene walk every other tree again; and for each of the step, frame and late frame callbacks those of
  /// them not known to leave it as the default, kept until one of them is found to, so that a field of still tiles
  /// is not sifted again whenever a spark comes or goes.
  std::vector<Component*> live_in_tree_;
  std::array<std::vector<Component*>, 3> hooked_in_tree_;
  bool live_in_tree_stale_ = true;
  std::array<bool, 3> hooked_in_tree_stale_{true, true, true};

  std::optional<int> order_;
  float opacity_ = 1;
  bool upright_ = false;
  bool active_self_ = true;
  bool active_;
  bool doomed_ = false;
  bool persistent_ = false;
};

/// Fills an empty object with its parts: the engine's form of a template.
using Builder = std::function<void(Object&)>;

}  // namespace tumbrelin
