/*
 * Keeps named ints, floats and strings in memory and mirrors them to one JSON file through
 * Storage. The store loads the file when it is built, and lookups then read the map alone. A
 * change made through Put or Erase starts a frame countdown, and when that runs out the whole map
 * is written at once. Save writes early if a countdown is running.
 */
#include "engine/prefs/prefs.h"

#include <climits>
#include <map>

#include "engine/base/json.h"
#include "engine/base/services.h"
#include "engine/prefs/storage.h"

namespace tumbrelin::Prefs {
namespace {

constexpr std::string_view kFile = "prefs.json";
constexpr int kWriteDelay = 30;  // frames from the first unwritten change

// Booleans, nulls, arrays, objects and numbers out of range give nothing. An integer of 2147483648
// is refused, not wrapped.
std::optional<Value> ValueOf(const Json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number_float() && std::abs(json.get<double>()) <= std::numeric_limits<float>::max()) {
    return json.get<float>();
  }
  if (json.is_number_integer() && json.get<double>() >= INT_MIN && json.get<double>() <= INT_MAX) {
    return json.get<int>();
  }
  return std::nullopt;
}

/// The values, and the countdown to their next write.
class Store : public System {
 public:
  std::map<std::string, Value, std::less<>> values;

  Store() {
    const auto text = Storage::Read(kFile);
    if (text && !Load(ParseJson(*text))) {
      // Load may have stored some entries before it met a bad one, so they are dropped: a file
      // counts whole or not at all.
      values.clear();
      Storage::SetAside(kFile);
    }
  }

  std::function<void(std::string_view)> check;

  void Touch() {
    // A running countdown is not restarted, or a value that changes each frame would put off the
    // write for ever.
    if (frames_to_write_ == 0) frames_to_write_ = kWriteDelay;
  }

  void Write() {
    if (std::exchange(frames_to_write_, 0) == 0) return;
    Json json = Json::object();
    for (const auto& [name, value] : values) std::visit([&](const auto& held) { json[name] = held; }, value);
    // Replaces invalid UTF-8 in a string, where the default handler would throw.
    Storage::Write(kFile, json.dump(1, ' ', false, Json::error_handler_t::replace));
  }

 private:
  bool Load(const Json& json) {
    if (!json.is_object()) return false;
    for (const auto& [name, entry] : json.items()) {
      auto value = ValueOf(entry);
      if (!value) return false;
      values[name] = std::move(*value);
    }
    return true;
  }

  void EndFrame() override {
    // Set to 30, the count reaches 1 after 29 calls and the 30th writes.
    if (frames_to_write_ == 1) Write();
    if (frames_to_write_ > 1) --frames_to_write_;
  }

  int frames_to_write_ = 0;
};

Store& TheStore() { return Services::Get<Store>(); }

}  // namespace

const Value* Find(std::string_view name) {
  const auto& values = TheStore().values;
  const auto found = values.find(name);
  return found == values.end() ? nullptr : &found->second;
}

void Put(std::string_view name, Value value) {
  // JSON has no form for these, and one such value would spoil the whole file.
  if (float* number = std::get_if<float>(&value); number && !std::isfinite(*number)) *number = 0;
  // The type counts too: int 1 over float 1 is a change.
  if (const Value* old = Find(name); old && *old == value) return;
  if (TheStore().check) TheStore().check(name);
  TheStore().values.insert_or_assign(std::string(name), std::move(value));
  TheStore().Touch();
}

void Erase(std::string_view name) {
  if (TheStore().check && Find(name)) TheStore().check(name);
  if (TheStore().values.erase(std::string(name)) > 0) TheStore().Touch();
}

void DeleteAll() {
  TheStore().values.clear();
  TheStore().Touch();
}

void SetWriteCheck(std::function<void(std::string_view name)> check) { TheStore().check = std::move(check); }

void Save() { TheStore().Write(); }

int Add(const IntKey& key, std::int64_t amount) {
  // Summed in 64 bits, so 2147483647 plus 1 is clamped back to 2147483647.
  const int sum = static_cast<int>(std::clamp<std::int64_t>(Get(key) + amount, INT_MIN, INT_MAX));
  Set(key, sum);
  return sum;
}

}  // namespace tumbrelin::Prefs
