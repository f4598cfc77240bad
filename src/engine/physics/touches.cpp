/*
 * Turns the touches of each step into enter, stay and exit calls on components. `Add` gathers a
 * step's touches in `found_`, and `KeepUnchangedTriggers` carries old ones over. `Compare` then
 * sets them against `current_`, notes the exits and makes `found_` current, and `Deliver` tells
 * exits before enters and stays. `announced` marks a touch whose enter has been told; without it
 * no exit follows. `End` tells exits at once, outside this round.
 */
#include "engine/physics/touches.h"

namespace tumbrelin {
namespace {

bool IsGone(const ColliderState& collider) { return !collider.owner.IsLive() || collider.owner.Self().IsDoomed(); }

/// Lists the components that hear of `collider`'s touches. A pooled object that has been put away and taken out again
/// is not told how its earlier life ended.
void ListHearers(const ColliderState& collider, bool ofExit, std::vector<Component*>& hearers) {
  hearers.clear();
  const auto add = [&](const Object& object, bool wasDeactivated) {
    if (object.IsDoomed() || (ofExit && wasDeactivated)) return;
    for (const auto& component : object.Components()) {
      if (component->IsLive()) hearers.push_back(component.get());
    }
  };
  const Object& own = collider.owner.Self();
  add(own, collider.wasDeactivated);
  // The body may sit on another object than the collider, and then both hear; a shared object must
  // not be listed twice.
  if (collider.body && &collider.body->owner.Self() != &own) {
    add(collider.body->owner.Self(), collider.body->wasDeactivated);
  }
}

/// The touch as side 0 (`a`) or side 1 (`b`) sees it.
Contact SeenFrom(const Touch& touch, int side) {
  const ColliderState& own = side == 0 ? *touch.a : *touch.b;
  const ColliderState& other = side == 0 ? *touch.b : *touch.a;
  // The velocity is stored as a's less b's. With a at (3, 0) and b at rest, a is told (-3, 0) and
  // b (3, 0): each hears how the other moves relative to itself. The normal likewise points from
  // the other towards the one told.
  const float sign = side == 0 ? -1 : 1;
  return {.other = &other.owner.Self(),
          .otherCollider = &other.owner,
          .otherBody = other.body ? &other.body->owner : nullptr,
          .ownCollider = &own.owner,
          .point = touch.point,
          .normal = touch.normal * sign,
          .relativeVelocity = touch.relativeVelocity * sign};
}

}  // namespace

void Touches::Add(Touch touch) {
  // Ordering by id gives a pair one key, whichever way round it was reported.
  if (touch.a->id > touch.b->id) {
    std::swap(touch.a, touch.b);
    touch.normal = -touch.normal;
    touch.relativeVelocity = -touch.relativeVelocity;
  }
  const auto place = std::ranges::lower_bound(found_, touch.Key(), {}, &Touch::Key);
  if (place == found_.end() || place->Key() != touch.Key()) found_.insert(place, touch);
}

bool Touches::Has(const ColliderState& a, const ColliderState& b, bool isTrigger) const {
  const auto key = std::tuple(std::min(a.id, b.id), std::max(a.id, b.id), isTrigger);
  const auto place = std::ranges::lower_bound(found_, key, {}, &Touch::Key);
  return place != found_.end() && place->Key() == key;
}

void Touches::KeepUnchangedTriggers() {
  for (const Touch& touch : current_) {
    // The solver reports no triggers, and only changed colliders are looked around again, so a
    // trigger pair at rest would otherwise seem to have ended.
    if (touch.isTrigger && !touch.a->changed && !touch.b->changed) Add(touch);
  }
}

void Touches::Compare() {
  for (const Touch& before : current_) {
    if (!before.announced) continue;
    const auto now = std::ranges::lower_bound(found_, before.Key(), {}, &Touch::Key);
    // A collider switched off since the last step ends its touch even if the pair is found again:
    // the exit is noted, and the new touch is not marked as announced.
    const bool interrupted = before.a->wasSwitchedOff || before.b->wasSwitchedOff;
    if (now != found_.end() && now->Key() == before.Key() && !interrupted) {
      now->announced = true;
    } else {
      exits_.push_back(ExitOf(before));
    }
  }
  current_.swap(found_);
  found_.clear();
}

void Touches::Deliver() {
  for (const Exit& exit : exits_) Tell(exit);
  exits_.clear();

  for (Touch& touch : current_) {
    // An earlier call in this loop may have doomed or switched off either collider.
    if (IsGone(*touch.a) || IsGone(*touch.b) || touch.a->wasSwitchedOff || touch.b->wasSwitchedOff) continue;
    const Callback enter = touch.isTrigger ? &Component::OnTriggerEnter : &Component::OnContactEnter;
    const Callback stay = touch.isTrigger ? &Component::OnTriggerStay : &Component::OnContactStay;
    const Callback callback = std::exchange(touch.announced, true) ? stay : enter;
    // Both lists come first, so that the second side hears it whatever the first does about it.
    ListHearers(*touch.a, false, hearers_[0]);
    ListHearers(*touch.b, false, hearers_[1]);
    const Contact contacts[] = {SeenFrom(touch, 0), SeenFrom(touch, 1)};
    for (const int side : {0, 1}) {
      for (Component* hearer : hearers_[side]) (hearer->*callback)(contacts[side]);
    }
  }
}

// Hearers are listed when the touch ends, not when they are told, because the step clears
// `wasDeactivated` between `Compare` and `Deliver`.
Touches::Exit Touches::ExitOf(const Touch& touch) {
  Exit exit{touch};
  ListHearers(*touch.a, true, exit.hearers[0]);
  ListHearers(*touch.b, true, exit.hearers[1]);
  return exit;
}

void Touches::Tell(const Exit& exit) {
  const Callback callback = exit.touch.isTrigger ? &Component::OnTriggerExit : &Component::OnContactExit;
  std::vector<std::pair<Component*, Contact>> calls;
  for (const int side : {0, 1}) {
    for (Component* hearer : exit.hearers[side]) {
      if (hearer->IsLive() && !hearer->Self().IsDoomed()) calls.emplace_back(hearer, SeenFrom(exit.touch, side));
    }
  }
  for (const auto& [hearer, contact] : calls) (hearer->*callback)(contact);
}

bool Touches::AreTouching(const ColliderState& a, const ColliderState& b) const {
  return std::ranges::any_of(current_, [&](const Touch& touch) {
    return (touch.a == &a && touch.b == &b) || (touch.a == &b && touch.b == &a);
  });
}

void Touches::End(const ColliderState& collider) {
  for (Touch& touch : current_) {
    // The flag is cleared before anyone is told, so neither a nested `End` nor the next `Compare`
    // tells this exit again.
    if ((touch.a == &collider || touch.b == &collider) && std::exchange(touch.announced, false)) Tell(ExitOf(touch));
  }
}

void Touches::Forget(const ColliderState& collider) {
  std::erase_if(current_, [&](const Touch& touch) { return touch.a == &collider || touch.b == &collider; });
}

}  // namespace tumbrelin
