#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace tumbrelin {

/// The name of a preference, with the type of its value.
template <class T>
struct Key {
  std::string name;
};
using IntKey = Key<int>;
using FloatKey = Key<float>;
using StringKey = Key<std::string>;

/// The preference store. It writes itself shortly after a change, and on exit.
namespace Prefs {

using Value = std::variant<int, float, std::string>;

// By name, for tools and for the save.
const Value* Find(std::string_view name);
void Put(std::string_view name, Value value);
void Erase(std::string_view name);

void DeleteAll();
/// Called with the name of every value that changes or goes, before it does: for a layer above to hold who may write
/// what. One at a time; an empty one removes it.
void SetWriteCheck(std::function<void(std::string_view name)> check);
/// Starts writing now.
void Save();

/// The value, or `fallback` when the key is absent or holds another type.
template <class T>
T Get(const Key<T>& key, std::type_identity_t<T> fallback = {}) {
  const T* value = std::get_if<T>(Find(key.name));
  return value ? *value : fallback;
}

template <class T>
void Set(const Key<T>& key, std::type_identity_t<T> value) {
  Put(key.name, std::move(value));
}

template <class T>
bool Has(const Key<T>& key) {
  return Find(key.name) != nullptr;
}

template <class T>
void Delete(const Key<T>& key) {
  Erase(key.name);
}

inline bool IsSet(const IntKey& key) { return Get(key) != 0; }

/// Adds to a counter, which saturates and never wraps. Returns the new value.
int Add(const IntKey& key, std::int64_t amount);

}  // namespace Prefs
}  // namespace tumbrelin
