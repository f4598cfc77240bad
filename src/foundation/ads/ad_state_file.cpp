#include "foundation/ads/ad_state_file.h"

#include <climits>

#include <fmt/core.h>

#include "engine/base/json.h"
#include "engine/prefs/storage.h"

namespace tumbrelin {
namespace {

/// Below 128, so that the ASCII of the JSON stays ASCII: one byte is one UTF-16 unit, and the file is valid UTF-8.
constexpr char kKey = 0x15;

bool IsIntegerUpTo(const Json& json, int most) {
  return json.is_number_unsigned() && json.get<std::uint64_t>() <= unsigned(most);
}

std::optional<AdStateFile> Parse(std::string_view text) {
  const Json json = ParseJson(text);
  if (!json.is_object()) return std::nullopt;
  const Json consent = json.value("consent_status", Json(0u));
  const Json age = json.value("age", Json(0u));
  const Json inEEA = json.value("inEEA", Json(false));
  const bool sound = IsIntegerUpTo(consent, static_cast<int>(ConsentType::NonPersonalized)) &&
                     IsIntegerUpTo(age, INT_MAX) && inEEA.is_boolean();
  if (!sound) return std::nullopt;
  return AdStateFile{consent.get<ConsentType>(), age.get<int>(), inEEA.get<bool>()};
}

}  // namespace

AdStateFile AdStateFile::Load() {
  const std::optional<std::string> text = Storage::Read(kName);
  if (!text) return {};
  const std::optional<AdStateFile> state = Parse(EncryptDecrypt(*text));
  if (!state) Storage::SetAside(kName);
  return state.value_or(AdStateFile());
}

void AdStateFile::Save() const {
  Storage::Write(kName, EncryptDecrypt(fmt::format(R"({{"consent_status":{},"age":{},"inEEA":{}}})",
                                                   static_cast<int>(consent), std::max(age, 0), inEEA)));
}

std::string AdStateFile::EncryptDecrypt(std::string text) {
  for (char& unit : text) unit ^= kKey;
  return text;
}

}  // namespace tumbrelin
