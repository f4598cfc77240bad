/*
 * Spawns an object, named by its `LogTag`, for each manager that does not exist yet, so a repeated
 * call adds no second one.
 */
#include "foundation/service_objects.h"

#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/dialogs/dialog_manager.h"
#include "foundation/time/true_time.h"
#include "foundation/tools/tools_manager.h"

namespace tumbrelin {
namespace {

template <class T>
void AddService(Scene& scene) {
  if (!T::Exists()) scene.Spawn([](Object& object) { object.SetName(std::string(T::LogTag)).Add<T>(); });
}

}  // namespace

void AddServiceObjects(Scene& scene) {
  AddService<ToolsManager>(scene);
  AddService<MobileAdsManager>(scene);
  AddService<DialogManager>(scene);
  // Asking for the instance is enough to bring it up.
  TrueTime::Instance();
}

}  // namespace tumbrelin
