/*
 * Converts a progress record between the preference store and JSON text. Keys and values travel as
 * paired lists, in which a name belongs to the value at the same index. Writing and parsing both
 * go through `VisitFields`, so they share one set of field names.
 */
#include "core/save/save_object.h"

#include <limits>

#include "core/save/saved_keys.h"
#include "core/session/keys.h"
#include "engine/base/json.h"

namespace tumbrelin {
namespace {

// Each of these reads a value, or gives false if it is of another type or would not fit.

bool Read(const Json& json, std::string& text) {
  if (json.is_string()) json.get_to(text);
  return json.is_string();
}

template <class Number>
requires std::is_arithmetic_v<Number>
bool Read(const Json& json, Number& number) {
  // An integer field refuses 3.0, while a floating-point field also takes 3.
  if (!(std::is_integral_v<Number> ? json.is_number_integer() : json.is_number())) return false;
  const double value = json.get<double>();
  // Checked before the cast, which would be undefined for a double beyond an integer's range:
  // 3000000000 does not fit a 32-bit `int` and is refused.
  if (value < std::numeric_limits<Number>::lowest() || value > std::numeric_limits<Number>::max()) return false;
  number = static_cast<Number>(value);
  return true;
}

template <class T>
bool Read(const Json& json, std::vector<T>& list) {
  // Stops at the first bad entry and leaves the list partly filled; `Parse` then drops the whole
  // record.
  return json.is_array() &&
         std::ranges::all_of(json, [&](const Json& entry) { return Read(entry, list.emplace_back()); });
}

/// Calls `visit` with the name of each field and the field, in the order of the text.
void VisitFields(auto& record, const auto& visit) {
  visit("JsonKeysList", record.JsonKeysList);
  visit("JsonAmountList", record.JsonAmountList);
  visit("JsonNamesKeysList", record.JsonNamesKeysList);
  visit("JsonNamesAmountList", record.JsonNamesAmountList);
  visit("JsonMyPoints", record.JsonMyPoints);
  visit("JsonSaveNum", record.JsonSaveNum);
}

template <class T>
void Gather(const std::vector<Key<T>>& keys, std::vector<std::string>& names, std::vector<T>& values) {
  for (const Key<T>& key : keys) {
    names.push_back(key.name);
    values.push_back(Prefs::Get(key));
  }
}

template <class T>
void Scatter(const std::vector<std::string>& names, const std::vector<T>& values) {
  // Needs a value for each name, which `Parse` ensures by comparing the sizes. The names come from
  // the record, so a key that it lacks keeps its present value.
  for (std::size_t i = 0; i < names.size(); ++i) Prefs::Put(names[i], values[i]);
}

}  // namespace

SaveObject SaveObject::FromPrefs(int saveNum) {
  SaveObject record{.JsonMyPoints = Prefs::Get(Keys::kCurPoints), .JsonSaveNum = saveNum};
  Gather(SavedKeys::Instance().Keys, record.JsonKeysList, record.JsonAmountList);
  Gather(SavedKeys::Instance().KeysName, record.JsonNamesKeysList, record.JsonNamesAmountList);
  return record;
}

void SaveObject::ToPrefs() const {
  Scatter(JsonKeysList, JsonAmountList);
  Scatter(JsonNamesKeysList, JsonNamesAmountList);
  Prefs::Set(Keys::kCurPoints, JsonMyPoints);
}

std::optional<SaveObject> SaveObject::Parse(std::string_view text) {
  const Json json = ParseJson(text);
  SaveObject record;
  // Only the save number is required. Other absent fields keep their defaults, but a name list
  // without its values fails the size check below. Text that holds no JSON object has no such
  // field either, and is refused.
  bool isSound = json.contains("JsonSaveNum");
  VisitFields(record, [&](const char* name, auto& field) {
    if (json.contains(name) && !Read(json[name], field)) isSound = false;
  });
  const bool listsMatch = record.JsonKeysList.size() == record.JsonAmountList.size() &&
                          record.JsonNamesKeysList.size() == record.JsonNamesAmountList.size();
  return isSound && listsMatch ? std::optional(std::move(record)) : std::nullopt;
}

std::string SaveObject::ToText() const {
  std::string text;
  VisitFields(*this, [&](const char* name, const auto& field) {
    // The first field opens the brace and later ones follow a comma. The `replace` handler matters
    // for names with invalid UTF-8, on which `dump` would otherwise throw.
    text += fmt::format("{}\"{}\":{}", text.empty() ? '{' : ',', name,
                        Json(field).dump(-1, ' ', false, Json::error_handler_t::replace));
  });
  return text + '}';
}

}  // namespace tumbrelin
