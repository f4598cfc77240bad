#pragma once

namespace tumbrelin {

class Scene;

/// Adds the services that outlive scene loads: `ToolsManager`, `MobileAdsManager`, `DialogManager` and `TrueTime`.
/// Those that exist already are left as they are.
void AddServiceObjects(Scene& scene);

}  // namespace tumbrelin
