#pragma once

#include "engine/base/services.h"

/// The runtime's side of `Services`.
namespace tumbrelin::ServiceTable {

/// Calls one hook on every system, in the order they joined.
void Broadcast(void (System::*hook)());
/// Destroys every service, the newest first.
void Clear();

}  // namespace tumbrelin::ServiceTable
