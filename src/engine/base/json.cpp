/*
 * Parses JSON without exceptions for bad syntax, giving null instead, and converts colour strings.
 */
#include "engine/base/json.h"

#include <charconv>

#include "engine/base/assets.h"
#include "engine/base/log.h"

namespace tumbrelin {

Json ReadJsonAsset(std::string_view name) {
  const std::string text = Assets::Read(name);
  Json json = Json::parse(text, nullptr, false);
  if (!json.is_discarded()) return json;
  // Empty text gets no error here, since `Assets::Read` has already logged a missing file.
  if (!text.empty()) Log::Error("The asset {} is not JSON", name);
  return nullptr;
}

Json ParseJson(std::string_view text) {
  // Copying and printing a value recurse, so depth must be bounded for the stack's sake.
  constexpr int kDeepest = 32;
  bool tooDeep = false;
  // The flag is needed because a refused inner value merely drops out of its parent, which could
  // still parse well.
  const auto watchDepth = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > kDeepest); };
  Json json = Json::parse(text, watchDepth, false);
  return json.is_discarded() || tooDeep ? Json() : std::move(json);
}

void from_json(const Json& json, Color& color) {
  const std::string& text = json.get_ref<const std::string&>();
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // The length check comes first, as parsing starts at the second character. On failure `color`
  // keeps its old value.
  if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    Log::Error("\"{}\" is not a colour", text);
    return;
  }
  // "#ff000080" splits into 0xff0000 and an alpha of 128/255.
  color = text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.f);
}

}  // namespace tumbrelin
