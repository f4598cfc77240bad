#pragma once

#include <gtest/gtest.h>

#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"

namespace tumbrelin {

/// A running engine with an empty canvas in a 1920x1080 window, and fingers and keys that take a frame for each move.
class TouchTest : public testing::Test {
 protected:
  /// The pixel at an object's middle.
  static Vec2 At(const Object& object) {
    UpdateLayout();
    return HitTest::CentreOf(object);
  }
  static Vec2 At(const Component& component) { return At(component.Self()); }
  static testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 0.05f) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ")";
  }

  template <class Feed, class... Args>
  void Send(Feed feed, Args... args) {
    feed(args...);
    runtime.RunFrame();
  }
  void Down(int finger, Vec2 pixel) { Send(InputFeed::PointerDown, finger, pixel, PointerKind::Touch); }
  void Move(int finger, Vec2 pixel) { Send(InputFeed::PointerMove, finger, pixel); }
  void Up(int finger) { Send(InputFeed::PointerUp, finger); }
  void Tap(Vec2 pixel) {
    Down(0, pixel);
    Up(0);
  }
  void Hold(KeyCode key) { Send(InputFeed::KeyDown, key); }
  void Release(KeyCode key) { Send(InputFeed::KeyUp, key); }
  void Press(KeyCode key) {
    Hold(key);
    Release(key);
  }

  /// A button that notes its name when it is clicked.
  Button& AddNotingButton(Object& parent, const std::string& name, Vec2 position = Vec2(0), Vec2 size = Vec2(200)) {
    Button& button = AddRect(parent, name, position, size).Add<Button>();
    button.Clicked.Subscribe(button, [this, name] { Note(name); });
    return button;
  }
  void Note(const std::string& word) { heard_ += (heard_.empty() ? "" : " ") + word; }
  /// What was noted since the last call.
  std::string Heard() { return std::exchange(heard_, {}); }

 private:
  std::string heard_;  // outlives the runtime, whose last callbacks may still note

 protected:
  Runtime runtime;
  Object& canvas = AddCanvas(Scene::Current(), "Canvas");
};

}  // namespace tumbrelin
