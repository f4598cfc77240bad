#include "economy/rewards/reminders.h"

#include <fmt/core.h>

#include "core/localization/language_data.h"
#include "engine/base/random.h"
#include "foundation/tools/tools_manager.h"

namespace tumbrelin {

void SendReminder(std::string_view id, LocalTime time) {
  // The older menu's reminders say the same: the morning has one wording, the others two.
  const int wordings = id == "morning" ? 1 : 2;
  ToolsManager* tools = ToolsManager::Instance();
  if (!tools) return;
  const std::string term = fmt::format("reminder.{}.{}", id, RandomLook().Int(1, wordings));
  tools->CancelNotification(id);
  tools->SendNotification(id, Translate(term + ".title"), Translate(term + ".body"), time);
}

}  // namespace tumbrelin
