/*
 * Keeps the tree of objects and takes its components through waking, starting, callbacks and
 * teardown. New components wait in to_wake_ until Wake syncs them, and in to_start_ until Settle
 * starts them; a broadcast settles before and after its calls. It walks cached lists of live
 * components, kept per root and merged over the roots, which changes mark stale and the next use
 * rebuilds. DestroyDoomed and Unload first retire a tree, so that its last callbacks run while it
 * is whole, and then free it from the leaves up.
 */
#include "engine/objects/scene.h"

#include "engine/base/services.h"

namespace tumbrelin {
namespace {

/// A template, so that a search by name or tag, which bots make at every look over trees of a thousand objects, calls
/// nothing indirectly at each of them.
template <class Matches>
Object* FindActive(const std::vector<Object*>& objects, const Matches& matches) {
  for (Object* object : objects) {
    // IsActive covers the parents too, so nothing below an inactive object can match and the whole
    // branch is skipped.
    if (!object->IsActive()) continue;
    if (matches(*object)) return object;
    if (Object* found = FindActive(object->Children(), matches)) return found;
  }
  return nullptr;
}

}  // namespace

Scene& Scene::Current() { return Services::Get<Scene>(); }

Scene::~Scene() {
  // Frees without Retire, so no OnDestroyed is called here; Unload is what gives components their
  // last callbacks.
  for (Object* root : roots_) Free(root);
}

Object& Scene::Add(std::string name, Vec2 position) { return *new Object(std::move(name), nullptr, position); }

Object& Scene::Spawn(const Builder& build, Vec2 position, float rotation) {
  // The placement is set before the build, so that a builder can already read it.
  Object& object = Add("Spawned", position).SetLocalRotation(rotation);
  Build([&] { build(object); });
  return object;
}

Object& Scene::Spawn(const Builder& build, Object& parent, Vec2 localPosition) {
  Object& object = parent.AddChild("Spawned", localPosition);
  Build([&] { build(object); });
  return object;
}

Object* Scene::FindIf(const std::function<bool(Object&)>& matches) const { return FindActive(roots_, matches); }

Object* Scene::Find(std::string_view name) const {
  return FindActive(roots_, [&](const Object& object) { return object.Name() == name; });
}

Object* Scene::FindWithTag(std::string_view tag) const {
  return FindActive(roots_, [&](const Object& object) { return object.HasTag(tag); });
}

std::vector<Ref<Object>> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<Ref<Object>> found;
  FindActive(roots_, [&](Object& object) {
    if (object.HasTag(tag)) found.push_back(object);
    // Never matching keeps the search going over every active object instead of ending at the
    // first.
    return false;
  });
  return found;
}

void Scene::Build(const std::function<void()>& build) {
  // A build within a build only runs, and its components wait for the outermost one. A scene
  // builder that spawns three enemies thus wakes them together with its own parts, once all are in
  // place.
  if (build_depth_ > 0) return build();
  // What the caller made before this is still being set up, and must sleep on.
  std::vector<Ref<Component>> earlier = std::exchange(to_wake_, {});
  ++build_depth_;
  build();
  --build_depth_;
  Wake();
  to_wake_ = std::move(earlier);
}

void Scene::Wake() {
  while (!to_wake_.empty()) {
    // The queue is swapped out because Sync may add to it; the outer loop then takes the
    // newcomers. A component destroyed in the meantime reads as empty and is passed over.
    for (const Ref<Component>& component : std::exchange(to_wake_, {})) {
      if (component) component->Sync();
    }
  }
}

void Scene::Settle() {
  Wake();
  while (!to_start_.empty()) {
    for (const Ref<Component>& component : std::exchange(to_start_, {})) {
      if (!component || !component->live_ || component->started_) continue;
      // Marked before the call, so that neither a second entry in the queue nor a Settle from
      // within OnStart can start it twice.
      component->started_ = true;
      component->OnStart();
      // Whatever OnStart has queued is woken before the next component starts.
      Wake();
    }
  }
}

namespace {

// The position here is the hook's index in IdleOf, in hooked_ and in each root's hooked_in_tree_.
// OnFrame is 1, for example, and so must go with kIdleFrame. The arrays in the headers have three
// places to match.
constexpr std::array kHooks{&Component::OnStep, &Component::OnFrame, &Component::OnLateFrame};

}  // namespace

std::uint8_t Scene::IdleOf(std::size_t hook) {
  using enum Component::Idle;
  constexpr std::array<std::uint8_t, kHooks.size()> kIdle{kIdleStep, kIdleFrame, kIdleLateFrame};
  return kIdle[hook];
}

const std::vector<Component*>& Scene::LiveComponents() {
  if (std::exchange(live_stale_, false)) {
    live_.clear();
    for (Object* root : roots_) {
      // An inactive root keeps its own stale flags, so its lists are refreshed only when it is
      // next found active.
      if (!root->IsActive()) continue;
      RefreshTree(*root);
      live_.insert(live_.end(), root->live_in_tree_.begin(), root->live_in_tree_.end());
    }
  }
  return live_;
}

void Scene::RefreshTree(Object& root) {
  if (std::exchange(root.live_in_tree_stale_, false)) {
    root.live_in_tree_.clear();
    CollectLive(root, root.live_in_tree_);
    // The hooked lists are sifted from the live one, so a new live list puts all three out of
    // date.
    root.hooked_in_tree_stale_.fill(true);
  }
  for (std::size_t hook = 0; hook < kHooks.size(); ++hook) {
    if (!std::exchange(root.hooked_in_tree_stale_[hook], false)) continue;
    std::vector<Component*>& hooked = root.hooked_in_tree_[hook];
    hooked.clear();
    for (Component* component : root.live_in_tree_) {
      if (!(component->idle_ & IdleOf(hook))) hooked.push_back(component);
    }
  }
}

const std::vector<Component*>& Scene::HookedComponents(std::size_t hook) {
  Hooked& hooked = hooked_[hook];
  if (std::exchange(hooked.stale, false)) {
    hooked.components.clear();
    for (Object* root : roots_) {
      if (!root->IsActive()) continue;
      RefreshTree(*root);
      hooked.components.insert(hooked.components.end(), root->hooked_in_tree_[hook].begin(),
                               root->hooked_in_tree_[hook].end());
    }
  }
  return hooked.components;
}

void Scene::CollectLive(const Object& object, std::vector<Component*>& live) {
  for (const auto& component : object.components_) {
    if (component->live_) live.push_back(component.get());
  }
  for (const Object* child : object.children_) {
    if (child->IsActive()) CollectLive(*child, live);
  }
}

void Scene::LiveChanged(Object& object) {
  live_stale_ = true;
  for (Hooked& hooked : hooked_) hooked.stale = true;
  Object* root = &object;
  while (root->parent_) root = root->parent_;
  root->live_in_tree_stale_ = true;
}

// Edits only the lists of the component's own tree. The merged live_ and hooked_ are just marked
// stale, because a broadcast may be looping over them when a callback switches something off.
void Scene::SwitchedOff(Component& component) {
  live_stale_ = true;
  for (Hooked& hooked : hooked_) hooked.stale = true;
  Object* root = &component.Self();
  while (root->parent_) root = root->parent_;
  // A stale tree will be collected afresh anyway, so there is nothing to take out.
  if (root->live_in_tree_stale_) return;
  // The rest of its tree is as it was, in the same order: a tile cut in a field of hundreds walks none of the others.
  std::erase(root->live_in_tree_, &component);
  for (std::vector<Component*>& hooked : root->hooked_in_tree_) std::erase(hooked, &component);
}

void Scene::Broadcast(void (Component::*callback)()) {
  // A callback that is not in kHooks gives 3, the size of the array, and goes to every live
  // component below.
  const auto hook = static_cast<std::size_t>(std::ranges::find(kHooks, callback) - kHooks.begin());
  Settle();
  if (hook == kHooks.size()) {
    for (Component* component : LiveComponents()) {
      if (component->live_) (component->*callback)();
    }
    return Settle();
  }
  const std::uint8_t idle = IdleOf(hook);
  for (Component* component : HookedComponents(hook)) {
    // The list dates from the start of the loop, so a component that an earlier callback switched
    // off is still in it and has to be skipped here.
    if (!component->live_ || (component->idle_ & idle)) continue;
    (component->*callback)();
    if (!(component->idle_ & idle)) continue;
    // The default has just said so: only its own tree need be sifted again.
    Object* root = &component->Self();
    while (root->parent_) root = root->parent_;
    root->hooked_in_tree_stale_[hook] = true;
    hooked_[hook].stale = true;
  }
  Settle();
}

void Scene::Broadcast(const std::function<void(Component&)>& call) {
  Settle();
  for (Component* component : LiveComponents()) {
    if (component->live_) call(*component);
  }
  Settle();
}

// OnDestroyed may doom further objects, so batches are taken until none is left. If a parent and
// then its child are in one batch, freeing the parent empties the child's Ref, and the child is
// skipped.
void Scene::DestroyDoomed() {
  while (!doomed_.empty()) {
    for (const Ref<Object>& object : std::exchange(doomed_, {})) {
      if (!object) continue;
      Retire(*object);
      std::erase(object->Siblings(), object.Get());
      Free(object.Get());
    }
  }
}

void Scene::Unload(bool includingPersistent) {
  unloading_ = true;
  // Everything hears its last callbacks before anything is freed. Those may leave new roots behind, hence the loop.
  for (;;) {
    // Gathered apart from roots_, which shrinks as roots are freed and may grow during their last
    // callbacks.
    std::vector<Ref<Object>> leaving;
    for (Object* root : roots_) {
      if (includingPersistent || !root->persistent_) leaving.push_back(root);
    }
    if (leaving.empty()) break;
    for (const Ref<Object>& root : leaving) Retire(*root);
    for (const Ref<Object>& root : leaving) {
      if (!root) continue;
      std::erase(root->Siblings(), root.Get());
      Free(root.Get());
    }
  }
  unloading_ = false;
}

// Switches the object off, then tells those components that had been created. They are gathered
// first, so that a callback which adds children or components cannot upset the walk.
void Scene::Retire(Object& object) {
  object.doomed_ = true;
  object.SetActive(false);
  std::vector<Component*> created;
  object.Visit([&](Object& part) {
    for (const auto& component : part.components_) {
      if (component->created_) created.push_back(component.get());
    }
  });
  for (Component* component : created) component->OnDestroyed();
}

// The caller takes the object out of its siblings first, for this does not. Children go before
// their parent, since LiveChanged climbs through parent_ and needs everything above to exist
// still.
void Scene::Free(Object* object) {
  LiveChanged(*object);
  for (Object* child : std::exchange(object->children_, {})) Free(child);
  // Every Ref to the object and its components reads as empty before the first of their
  // destructors runs. The Expire in ~Referable then finds the handle dead and does nothing, so the
  // slot is given back once.
  object->Expire();
  for (const auto& component : object->components_) component->Expire();
  // One by one, so that a destructor that looks for its neighbours finds only whole ones.
  while (!object->components_.empty()) {
    const std::unique_ptr<Component> last = std::move(object->components_.back());
    object->components_.pop_back();
  }
  delete object;
}

}  // namespace tumbrelin
