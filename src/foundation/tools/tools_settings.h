#pragma once

#include "foundation/tools/singleton_scriptable_object.h"

namespace tumbrelin {

enum class DebugMode { Disabled, Log, Graphics, Full };
enum class AnrSupervisorType { Disabled, OnlyAds, Always };

/// The switches of `ToolsManager`.
struct ToolsSettings : SingletonScriptableObject<ToolsSettings> {
  static constexpr std::string_view Name = "ToolsSettings";
  static ToolsSettings Parse(std::string_view json);

  DebugMode debugMode = DebugMode::Disabled;  ///< The services log only in `Log` and `Full`.
  AnrSupervisorType anrSupervisor = AnrSupervisorType::Disabled;
  int anrTimeout = 2;   // seconds
  int anrInterval = 5;  // seconds
  bool reviewEnabled = false;
  bool notificationEnabled = false;
};

}  // namespace tumbrelin
