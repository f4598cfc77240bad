#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/event.h"

namespace tumbrelin {

class Scene;

/// A scene that can be loaded; its place in the list is its index.
struct SceneEntry {
  std::string name;
  std::function<void(Scene&)> build;
};

/// Loading scenes. A load waits for the end of the frame, and the last request wins. An unknown scene is a logged
/// error.
namespace Scenes {

void Register(SceneEntry entry);
const std::vector<SceneEntry>& All();
bool Exists(std::string_view name);

void Load(std::string_view name);
void Load(int index);
void Reload();
bool IsLoadPending();

/// Empty, and -1, before the first load.
const std::string& ActiveName();
int ActiveIndex();

/// Raised after a new scene's components have been created, before they start.
Event<>& Changed();

}  // namespace Scenes
}  // namespace tumbrelin
