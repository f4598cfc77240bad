/*
 * Holds the list of scenes and turns a request into a load. Load only notes an index in the shared
 * SceneLoader; LoadPending later unloads the old scene, begins a new one on the timeline and
 * builds it. An index is a place in the list, to which Register only appends.
 */
#include "engine/objects/scenes.h"

#include "engine/base/log.h"
#include "engine/base/service_table.h"
#include "engine/objects/scene.h"
#include "engine/objects/scene_loader.h"
#include "engine/time/timeline.h"

namespace tumbrelin {
namespace {

SceneLoader& Loader() { return Services::Get<SceneLoader>(); }

int IndexOf(std::string_view name) {
  const std::vector<SceneEntry>& entries = Loader().entries;
  const auto found = std::ranges::find(entries, name, &SceneEntry::name);
  return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

}  // namespace

void SceneLoader::LoadPending() {
  if (pending < 0) return;
  // Cleared first, so that a load requested while this one runs stays pending for the next call.
  const int index = std::exchange(pending, -1);
  Scene& scene = Scene::Current();
  scene.Unload(false);
  ServiceTable::Broadcast(&System::SceneUnloaded);
  Services::Get<Timeline>().BeginScene();

  // Changed only after the unload, so that the last callbacks still find the old scene active.
  active = index;
  activeName = entries[index].name;
  scene.Build([&] { entries[index].build(scene); });
  changed();
  scene.Settle();
}

void Scenes::Register(SceneEntry entry) {
  if (Exists(entry.name)) return Log::Error("There are two scenes named \"{}\"", entry.name);
  Loader().entries.push_back(std::move(entry));
}

const std::vector<SceneEntry>& Scenes::All() { return Loader().entries; }
bool Scenes::Exists(std::string_view name) { return IndexOf(name) >= 0; }

void Scenes::Load(std::string_view name) {
  if (!Exists(name)) return Log::Error("There is no scene named \"{}\"", name);
  Load(IndexOf(name));
}

void Scenes::Load(int index) {
  if (index < 0 || index >= std::ssize(All())) return Log::Error("There is no scene {}", index);
  Loader().pending = index;
}

// Before the first load this passes -1, which Load logs as an error without requesting anything.
void Scenes::Reload() { Load(ActiveIndex()); }
bool Scenes::IsLoadPending() { return Loader().pending >= 0; }
const std::string& Scenes::ActiveName() { return Loader().activeName; }
int Scenes::ActiveIndex() { return Loader().active; }
Event<>& Scenes::Changed() { return Loader().changed; }

}  // namespace tumbrelin
