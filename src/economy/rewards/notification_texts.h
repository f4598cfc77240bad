#pragma once

// The reminders' texts, in data/notifications.json: one or two wordings of each, a title and a body in every
// language. They carry emoji, which only the device's notifications draw, so they stay out of the game's texts.

#include <optional>
#include <string>
#include <string_view>

namespace tumbrelin {

struct NotificationBody {
  std::string title;
  std::string body;
};

/// 2 for "spin" and "daily", 1 for "morning".
int NotificationWordings(std::string_view kind);
/// A wording, from 1, in a language of the game; nothing for another language.
std::optional<NotificationBody> NotificationText(std::string_view kind, int wording, std::string_view language);

}  // namespace tumbrelin
