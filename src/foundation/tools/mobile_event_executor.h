#pragma once

#include "engine/objects/event.h"

/// Brings what other threads report over to the main thread.
namespace tumbrelin::MobileEventExecutor {

/// From now on, each frame runs the actions that were posted before it began, in order.
void Initialize();
bool IsActive();

/// Any thread. The action is skipped if its owner is gone by then.
void ExecuteInUpdate(Callback<> action);

/// Wraps `action` so that any thread may call it: it then runs on the main thread, with copies of the arguments.
template <class Action>
auto Posting(Lifetime owner, Action action) {
  return [owner, action](auto... args) { ExecuteInUpdate({owner, [action, args...] { action(args...); }}); };
}

}  // namespace tumbrelin::MobileEventExecutor
