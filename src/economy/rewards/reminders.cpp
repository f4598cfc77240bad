/*
 * Draws one of a reminder's wordings at random, takes its text in the current language or else in
 * English, and hands it to the notification scheduler.
 */
#include "economy/rewards/reminders.h"

#include "core/localization/in_text_language.h"
#include "economy/rewards/notification_texts.h"
#include "engine/base/random.h"
#include "foundation/tools/tools_manager.h"

namespace tumbrelin {

void SendReminder(std::string_view id, LocalTime time) {
  ToolsManager* tools = ToolsManager::Instance();
  const int wordings = NotificationWordings(id);
  // Checked before the draw, since a range from 1 to 0 would hold no wording.
  if (!tools || wordings == 0) return;
  const int wording = RandomLook().Int(1, wordings);
  std::optional<NotificationBody> text = NotificationText(id, wording, InTextLanguageBase::LanguageGlobal());
  if (!text) text = NotificationText(id, wording, "English");
  // Cancelling the id first leaves just the new time and wording pending.
  tools->CancelNotification(id);
  tools->SendNotification(id, text->title, text->body, time);
}

}  // namespace tumbrelin
