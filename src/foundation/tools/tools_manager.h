#pragma once

#include <string>
#include <string_view>

#include "foundation/time/local_time.h"
#include "foundation/tools/singleton_component.h"

namespace tumbrelin {

/// Tagged logging, local notifications, the store's review request and the not-responding watchdog, each as far as
/// `ToolsSettings` switches it on.
class ToolsManager : public SingletonComponent<ToolsManager> {
 public:
  static constexpr std::string_view LogTag = "ToolsManager";

  // These write "[tag] message", and work before the manager exists.
  static void Log(std::string_view tag, std::string_view message);
  static void LogWarning(std::string_view tag, std::string_view message);
  static void LogError(std::string_view tag, std::string_view message);

  /// Takes translated texts; an empty title becomes the game's name. The platform keeps no record of `id`.
  void SendNotification(std::string_view id, const std::string& title, const std::string& text, LocalTime time,
                        std::string smallIcon = "icon_1", std::string largeIcon = "icon_2");
  /// Has no effect, as a scheduled notification does not remember its id.
  void CancelNotification(std::string_view /*id*/) {}
  void CancelAllNotification();

  void RequestReview();

  void StartANRManager();
  void StopANRManager();
  /// Hangs on purpose, to try the watchdog.
  void MakeANR();

 private:
  void OnInitialize() override;
  void OnStart() override;
  void OnDestroyed() override;

  void InitializeNotifications();
  void InitializeWatchdog();
  Routine Review();

  bool is_notification_initialized_ = false;
  bool is_anr_manager_initialized_ = false;
};

}  // namespace tumbrelin
