#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

#include "engine/objects/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stick.h"

namespace tumbrelin {

/// Where a widget lies on the screen, in pixels.
inline Bounds OnScreen(const Object& object) {
  const Bounds local = object.Require<UiRect>().Local();
  Bounds box{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Vec2& corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
    const Vec2 pixel = Screen::PixelOf(object, corner);
    box = {glm::min(box.min, pixel), glm::max(box.max, pixel)};
  }
  return box;
}

inline bool Overlap(const Bounds& one, const Bounds& other) {
  return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

/// Whether an object lies in a scrolling list, which shows only what scrolls into its frame.
inline bool IsInList(const Object& object) {
  for (const Object* up = object.Parent(); up; up = up->Parent()) {
    if (up->Get<ScrollView>()) return true;
  }
  return false;
}

/// Where a widget shows on the screen: in a list, no further than the list's frame.
inline Bounds ShownOnScreen(const Object& object) {
  Bounds box = OnScreen(object);
  for (const Object* up = object.Parent(); up; up = up->Parent()) {
    if (!up->Get<ScrollView>()) continue;
    const Bounds frame = OnScreen(*up);
    box = {glm::max(box.min, frame.min), glm::min(box.max, frame.max)};
  }
  return box;
}

inline bool IsAncestor(const Object& object, const Object& of) {
  for (const Object* up = of.Parent(); up; up = up->Parent()) {
    if (up == &object) return true;
  }
  return false;
}

/// For `OverlappingButtons`: where nothing lies over the screen but what is looked at, as at the end of a round.
inline constexpr bool kAlsoCovered = true;

/// The buttons and sticks that a touch can reach and that lie over one another, by their paths; with `alsoCovered`,
/// those that a backdrop covers but leaves in sight as well. A button on a button, as on a list's row, is part of it.
inline std::vector<std::string> OverlappingButtons(bool alsoCovered = false) {
  std::vector<const Object*> buttons;
  Scene::Current().FindIf([&](Object& object) {
    const Widget* control = object.Get<Button>();
    if (!control) control = object.Get<Stick>();
    if (control && (alsoCovered || HitTest::IsReachable(*control))) buttons.push_back(&object);
    return false;
  });
  std::vector<std::string> found;
  for (std::size_t one = 0; one < buttons.size(); ++one) {
    for (std::size_t other = one + 1; other < buttons.size(); ++other) {
      const Object &a = *buttons[one], &b = *buttons[other];
      if (!IsAncestor(a, b) && !IsAncestor(b, a) && Overlap(ShownOnScreen(a), ShownOnScreen(b))) {
        found.push_back(fmt::format("{} and {}", a.Path(), b.Path()));
      }
    }
  }
  return found;
}

/// The buttons, and the frames of lists, that run off the screen, by their paths. What a list scrolls lies in its
/// frame.
inline std::vector<std::string> OffTheScreen() {
  constexpr float kRounding = 0.01f;  // pixels: an edge on the screen's own edge may come out a little beyond it
  const Bounds screen{Vec2(-kRounding), Screen::Size() + kRounding};
  std::vector<std::string> found;
  Scene::Current().FindIf([&](Object& object) {
    const Object* shown = object.Get<ScrollView>() ? object.Parent() : object.Get<Button>() ? &object : nullptr;
    if (!shown || IsInList(*shown)) return false;
    const Bounds box = OnScreen(*shown);
    if (box.min.x < screen.min.x || box.min.y < screen.min.y || box.max.x > screen.max.x || box.max.y > screen.max.y) {
      found.push_back(shown->Path());
    }
    return false;
  });
  return found;
}

}  // namespace tumbrelin
