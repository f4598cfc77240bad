#pragma once

#include <vector>

#include "engine/ui/widget.h"

/// What lies under a pixel of the window, in the order in which things are drawn.
namespace tumbrelin::HitTest {

/// The topmost object that takes or swallows a touch there, or null.
Object* TopAt(Vec2 pixel);
/// The widget that a touch there would work, or null.
Widget* WidgetAt(Vec2 pixel);
/// An object's live widget, or null.
Widget* WidgetOn(const Object& object);
/// Every live widget, the topmost first.
std::vector<Widget*> LiveWidgets();
/// Those of them that a seat's keys work.
std::vector<Widget*> ControlsOf(int pad);

/// The pixel at the middle of an object's rectangle.
Vec2 CentreOf(const Object& object);
/// Whether a pixel lies in an object's rectangle, and is not clipped away.
bool Touches(const Object& object, Vec2 pixel);
/// Whether a blocking rectangle lies over a widget's middle.
bool IsBlocked(const Widget& widget);
/// Whether a touch on a widget's middle would work it.
bool IsReachable(const Widget& widget);

}  // namespace tumbrelin::HitTest
