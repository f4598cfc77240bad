/*
 * Holds the developers' shortcuts behind ViewMain::OnTest: an index picks an action from a table,
 * such as wiping progress, moving the next reward's day or previewing a popup with sample values.
 * The helpers above it serve the table's entries.
 */
#include "core/save/game_data.h"
#include "core/save/save_system.h"
#include "core/session/achievement_gate.h"
#include "core/session/match.h"
#include "economy/rewards/reminders.h"
#include "engine/base/random.h"
#include "engine/prefs/storage.h"
#include "foundation/ads/ad_state_file.h"
#include "foundation/time/date_time_helper.h"
#include "foundation/tools/tools_manager.h"
#include "foundation/ui/screens/popup_manager.h"
#include "menus/main/view_main.h"

namespace tumbrelin {
namespace {

void WipeProgress() {
  Prefs::DeleteAll();
  // By name: the player may have chosen a data folder that holds other things too.
  for (const std::string_view file : {SaveSystem::kFile, AdStateFile::kName}) Storage::Delete(file);
  // Stored data goes first, then the game data in memory, if there is any, starts over; otherwise
  // the old progress would live on in the running game.
  if (GameData::Instance()) GameData::Instance()->StartOver();
}

void SetNextRewardIn(int days) {
  // Counts from today: 0 makes it today, 1 tomorrow and -1 yesterday.
  DateTimeHelper::SetToPreferences(DateTimeHelper::Today() + std::chrono::days(days), Keys::kNextRewardDay);
}

void Preview(std::string_view popup, const ScreenData& inData) { PopupManager::Instance()->Show(popup, inData); }

}  // namespace

void ViewMain::OnTest(int index) {
  // The position is the index callers pass, so add new entries at the end; index 1 is the wipe.
  const std::function<void()> shortcuts[] = {
      [] { SendReminder("daily", DeviceNow() + std::chrono::seconds(15)); },
      WipeProgress,
      [] { AddProfilePoints(25); },
      [] { SetNextRewardIn(0); },
      [] { SetNextRewardIn(1); },
      [] { SetNextRewardIn(-1); },
      [] { Achievements::Unlock(Random().Int(1, Keys::kAchievements)); },
      [] { Preview("menu-pinata", {0}); },
      [] { Preview("menu-pinata", {1}); },
      [] {
        Preview("menu-new-level", {10, 12345});
      },
      [] {
        Preview("menu-trophyes-reward", {Random().Int(0, 3), Random().Int(1000, 99999)});
      },
      [] { ToolsManager::Instance()->RequestReview(); },
  };
  // An index outside the table does nothing.
  if (index >= 0 && index < std::ssize(shortcuts)) shortcuts[index]();
}

}  // namespace tumbrelin
