/*
 * Looks up a reminder's title and body by kind, wording and language in a JSON asset that is
 * loaded once and shared through Services.
 */
#include "economy/rewards/notification_texts.h"

#include "core/localization/language_data.h"
#include "engine/base/json.h"
#include "engine/base/services.h"

namespace tumbrelin {
namespace {

/// Read once a run.
struct LoadedTexts {
  Json texts = ReadJsonAsset("data/notifications.json");
};

const Json& Texts() { return Services::Get<LoadedTexts>().texts; }

}  // namespace

int NotificationWordings(std::string_view kind) {
  const auto found = Texts().find(kind);
  return found == Texts().end() ? 0 : static_cast<int>(found->size());
}

std::optional<NotificationBody> NotificationText(std::string_view kind, int wording, std::string_view language) {
  // An unknown kind has 0 wordings, so every wording fails the range check and the lookups below
  // aren't reached. Wordings count from 1 and the array from 0.
  if (LanguageId(language) < 0 || wording < 1 || wording > NotificationWordings(kind)) return std::nullopt;
  const Json& pair = Texts()[std::string(kind)][wording - 1][std::string(language)];
  return NotificationBody{pair[0], pair[1]};
}

}  // namespace tumbrelin
