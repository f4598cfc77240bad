/*
 * Turns the settings text into ToolsSettings. A key that is absent keeps its default from the
 * struct, so "{}" yields everything switched off, with a timeout of 2 and an interval of 5; text
 * that is not valid JSON throws.
 */
#include "foundation/tools/tools_settings.h"

#include "engine/base/json.h"

namespace tumbrelin {

// In both enums a text that matches no entry reads as the first, Disabled.
NLOHMANN_JSON_SERIALIZE_ENUM(DebugMode, {{DebugMode::Disabled, "Disabled"},
                                         {DebugMode::Log, "Log"},
                                         {DebugMode::Graphics, "Graphics"},
                                         {DebugMode::Full, "Full"}})
NLOHMANN_JSON_SERIALIZE_ENUM(AnrSupervisorType, {{AnrSupervisorType::Disabled, "Disabled"},
                                                 {AnrSupervisorType::OnlyAds, "OnlyAds"},
                                                 {AnrSupervisorType::Always, "Always"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ToolsSettings, debugMode, anrSupervisor, anrTimeout, anrInterval,
                                                reviewEnabled, notificationEnabled)

ToolsSettings ToolsSettings::Parse(std::string_view json) { return Json::parse(json).get<ToolsSettings>(); }

}  // namespace tumbrelin
