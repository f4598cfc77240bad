/*
 * Brings up the core services, turns the frames in a fixed order and tears everything down again.
 * The constructor registers the one running instance, through which the static functions find it.
 * Each frame alternates between broadcasts to the services and to the scene's components, and
 * leaves destruction, scene loading and sweeping to its end.
 */
#include "engine/runtime.h"

#include "engine/anim/tween_runner.h"
#include "engine/base/log.h"
#include "engine/base/service_table.h"
#include "engine/objects/scene.h"
#include "engine/objects/scene_loader.h"
#include "engine/prefs/prefs.h"
#include "engine/prefs/storage.h"
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "engine/time/timeline.h"

namespace tumbrelin {
namespace {

Runtime* current = nullptr;

/// The nearest baked folder above the executable: build/assets in a checkout, share/tumbrelin once installed.
std::filesystem::path FindAssetFolder() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error);
  // A failed read leaves the path empty, and the root has no relative part; either ends the climb
  // and leaves the relative fallback.
  while (folder.has_relative_path()) {
    folder = folder.parent_path();
    for (const char* name : {"assets", "share/tumbrelin"}) {
      if (std::filesystem::exists(folder / name / "art/index.json", error)) return folder / name;
    }
  }
  return "assets";
}

}  // namespace

std::filesystem::path Runtime::AssetFolder() { return current ? current->options_.assetFolder : FindAssetFolder(); }

Runtime& Runtime::Current() {
  if (!current) Log::Fatal("The engine is not running");
  return *current;
}

Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
  if (current) Log::Fatal("The engine is already running");
  current = this;
  if (options_.assetFolder.empty()) options_.assetFolder = FindAssetFolder();
  // Made first, so that they are the last to go.
  Services::Get<Timeline>();
  Services::Get<SceneLoader>();
  Services::Get<Scheduler>();
  Services::Get<Scene>();
}

Runtime::~Runtime() {
  // Components hear of the quit while the scene still stands. Preferences are saved after the
  // unloading, so that changes made in these callbacks are included, and current is cleared last,
  // so that Current() works throughout.
  Scene::Current().Broadcast(&Component::OnApplicationQuit);
  Scene::Current().Unload(true);
  Scheduler::Current().Sweep();
  Prefs::Save();
  Storage::Flush();
  ServiceTable::Clear();
  current = nullptr;
}

void Runtime::RunFrame() {
  Scene& scene = Scene::Current();
  Timeline& timeline = Services::Get<Timeline>();
  scene.Settle();
  timeline.BeginFrame();
  ServiceTable::Broadcast(&System::BeginFrame);
  scene.Settle();

  // A frame may take several steps or none. In each, the services prepare first, then the
  // components act, then the services step.
  while (timeline.TakeStep()) {
    ServiceTable::Broadcast(&System::BeginStep);
    scene.Broadcast(&Component::OnStep);
    ServiceTable::Broadcast(&System::Step);
  }

  scene.Broadcast(&Component::OnFrame);
  Scheduler::Current().Run();
  RunTweens();
  scene.Broadcast(&Component::OnLateFrame);

  scene.DestroyDoomed();
  Services::Get<SceneLoader>().LoadPending();
  // Comes after destruction and loading, so that tasks whose owners went in either are dropped in
  // the same frame.
  Scheduler::Current().Sweep();
  ServiceTable::Broadcast(&System::EndFrame);
}

void Runtime::RunFor(float seconds) {
  // Rounded to whole frames: less than half a frame, or a negative time, runs none.
  for (long frames = std::lround(seconds / Time::kFrame); frames > 0; --frames) RunFrame();
}

void Runtime::LoadPendingScene() {
  Services::Get<SceneLoader>().LoadPending();
  ServiceTable::Broadcast(&System::EndFrame);
}

void Runtime::SetApplicationPaused(bool paused) {
  Scene::Current().Broadcast([paused](Component& component) { component.OnApplicationPause(paused); });
  // Saved after the callbacks, so that what they change is written too.
  if (paused) Prefs::Save();
}

}  // namespace tumbrelin
