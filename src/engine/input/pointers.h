#pragma once

#include <vector>

#include "engine/ui/widget.h"

namespace tumbrelin {

/// Describes a pixel of the window to a widget.
Pointer PointerOn(const Widget& widget, int id, Vec2 pixel);

/// The fingers that are down, and the widget that has each.
class Pointers {
 public:
  /// `touched` is the topmost object there, if any.
  void Down(int id, Vec2 pixel, Object* touched);
  void Move(int id, Vec2 pixel);
  void Up(int id, bool cancelled);
  void CancelAll();

  /// Takes its fingers from a widget.
  void Drop(const Widget& widget);
  /// Does that for every widget that can no longer be used.
  void DropUnusable();

  /// The value of a seat's stick if a finger tilts it, and otherwise 0.
  Vec2 Axis(int pad) const;
  /// Whether a finger is on a seat's live stick.
  bool Holds(int pad) const;

 private:
  struct Finger {
    int id;
    Vec2 start;
    Vec2 pixel;
    Ref<Object> touched;
    Ref<Widget> holder;
  };

  Finger* Find(int id);
  Widget* FindThief(const Finger& finger) const;
  void CancelIf(const std::function<bool(const Finger&)>& matches);

  std::vector<Finger> fingers_;
};

}  // namespace tumbrelin
