/*
 * Passes log lines, notifications, review requests and watchdog control on to the services behind
 * them, subject to ToolsSettings. OnStart sets up notifications and the watchdog if they are
 * switched on, and each setup raises a flag; until then the calls that depend on it do nothing.
 * Logging needs no instance, and a review reads its switch at each request and then runs as a
 * routine that may wait across frames.
 */
#include "foundation/tools/tools_manager.h"

#include "engine/base/log.h"
#include "foundation/ads/mobile_ads_manager.h"
#include "foundation/notifications/notification_centre.h"
#include "foundation/platform_service.h"
#include "foundation/tools/review_service.h"
#include "foundation/tools/tools_settings.h"
#include "foundation/tools/watchdog.h"

namespace tumbrelin {
namespace {

constexpr const char* kChannel = "default";
constexpr const char* kProductName = "Tumbrelin";

const ToolsSettings& Settings() { return ToolsSettings::Instance(); }
Watchdog& CurrentWatchdog() { return ProvidedOr<Watchdog, FakeWatchdog>(); }

void Write(Log::Level level, std::string_view tag, std::string_view message) {
  // The level plays no part: in Disabled and Graphics even errors are dropped.
  if (Settings().debugMode != DebugMode::Log && Settings().debugMode != DebugMode::Full) return;
  Log::Write(level, fmt::format("[{}] {}", tag, message));
}

}  // namespace

void ToolsManager::Log(std::string_view tag, std::string_view message) { Write(Log::Level::Info, tag, message); }

void ToolsManager::LogWarning(std::string_view tag, std::string_view message) {
  Write(Log::Level::Warning, tag, message);
}

void ToolsManager::LogError(std::string_view tag, std::string_view message) { Write(Log::Level::Error, tag, message); }

void ToolsManager::SendNotification(std::string_view, const std::string& title, const std::string& text, LocalTime time,
                                    std::string smallIcon, std::string largeIcon) {
  if (!is_notification_initialized_) return;
  // An empty title is replaced only in what is shown; intentData keeps it as given, so title ""
  // with text "Hi" shows Tumbrelin and carries a line break followed by Hi.
  NotificationCentre::Current().Schedule({.channel = kChannel,
                                          .title = title.empty() ? kProductName : title,
                                          .text = text,
                                          .smallIcon = std::move(smallIcon),
                                          .largeIcon = std::move(largeIcon),
                                          .fireTime = time,
                                          .autoCancel = true,
                                          .intentData = title + "\n" + text});
}

void ToolsManager::CancelAllNotification() {
  if (is_notification_initialized_) NotificationCentre::Current().CancelAll();
}

void ToolsManager::RequestReview() {
  if (Settings().reviewEnabled) StartRoutine(Review());
}

void ToolsManager::StartANRManager() {
  if (is_anr_manager_initialized_) CurrentWatchdog().Start();
}

void ToolsManager::StopANRManager() {
  if (is_anr_manager_initialized_) CurrentWatchdog().Stop();
}

void ToolsManager::MakeANR() {
  if (is_anr_manager_initialized_) CurrentWatchdog().GenerateHang();
}

void ToolsManager::OnInitialize() { Self().KeepAcrossScenes(); }

void ToolsManager::OnStart() {
  // A duplicate left SetInstance unmarked; going on would create the shared watchdog a second time
  // and could subscribe to the ads twice.
  if (!WasInitialized()) return;
  if (Settings().notificationEnabled) InitializeNotifications();
  if (Settings().anrSupervisor != AnrSupervisorType::Disabled) InitializeWatchdog();
}

void ToolsManager::OnDestroyed() {
  // In a duplicate the flag is still false, so its destruction leaves the first one's watchdog
  // running.
  StopANRManager();
  SingletonComponent::OnDestroyed();
}

void ToolsManager::InitializeNotifications() {
  NotificationCentre& centre = NotificationCentre::Current();
  // A channel that already exists is kept as it is, so edits to the values below do not reach it.
  if (!centre.HasChannel(kChannel)) {
    centre.RegisterChannel({.id = kChannel,
                            .name = "Default Channel",
                            .description = "Generic notifications",
                            .importance = NotificationChannel::Importance::High,
                            .canBypassDnd = true,
                            .showsBadge = true,
                            .lights = true,
                            .vibration = true,
                            .publicOnLockScreen = true});
  }
  Log(LogTag, fmt::format("Opened from notification - {}", centre.WasOpenedFromNotification() ? "True" : "False"));
  is_notification_initialized_ = true;
}

void ToolsManager::InitializeWatchdog() {
  // The settings' whole seconds widen to milliseconds here: a timeout of 2 becomes 2000.
  CurrentWatchdog().Create(std::chrono::seconds(Settings().anrTimeout), std::chrono::seconds(Settings().anrInterval));
  is_anr_manager_initialized_ = true;
  // Always starts at once. The remaining mode, OnlyAds, watches from an ad's Showing to its Closed
  // or FailedToShown; without an ads manager only a direct StartANRManager call starts it.
  if (Settings().anrSupervisor == AnrSupervisorType::Always) return StartANRManager();

  MobileAdsManager* ads = MobileAdsManager::Instance();
  if (!ads) return;
  for (AdFormat format : {AdFormat::Interstitial, AdFormat::Reward}) {
    ads->FindEvent(format, AdSignal::Showing)->Subscribe(*this, &ToolsManager::StartANRManager);
    ads->FindEvent(format, AdSignal::Closed)->Subscribe(*this, &ToolsManager::StopANRManager);
    ads->FindEvent(format, AdSignal::FailedToShown)->Subscribe(*this, &ToolsManager::StopANRManager);
  }
}

Routine ToolsManager::Review() {
  // Launch must follow a request that succeeded, so the steps run in order and the first non-empty
  // answer ends the routine.
  static constexpr std::array kSteps{&ReviewService::RequestFlow, &ReviewService::LaunchFlow};
  for (auto step : kSteps) {
    const Pending<std::string> error = (ProvidedOr<ReviewService, FakeReviewService>().*step)();
    while (!error->IsGiven()) co_await NextFrame();
    if (!error->Value().empty()) {
      LogError(LogTag, "Android review error: " + error->Value());
      co_return;
    }
  }
  Log(LogTag, "Android review started.");
}

}  // namespace tumbrelin
