#pragma once

#include <any>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tumbrelin {

/// The values that a view or popup is shown with, or that a popup closes with: `{day, collected}`. Screens know each
/// other only by id, so the types are checked as the values are read.
class ScreenData {
 public:
  /// Any kind of text is kept as a `std::string`.
  struct Value {
    template <class T>
    requires(!std::same_as<T, ScreenData>) Value(T value) {
      if constexpr (std::convertible_to<T, std::string_view>) {
        held = std::string(value);
      } else {
        held = std::move(value);
      }
    }
    std::any held;
  };

  ScreenData() = default;
  ScreenData(std::initializer_list<Value> values) : values_(values) {}

  bool IsEmpty() const { return values_.empty(); }

  /// Nothing if there is no such value, or it is of another type.
  template <class T>
  std::optional<T> Get(std::size_t index = 0) const {
    const T* value = index < values_.size() ? std::any_cast<T>(&values_[index].held) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
  }
  bool IsTrue(std::size_t index = 0) const { return Get<bool>(index).value_or(false); }

 private:
  std::vector<Value> values_;
};

}  // namespace tumbrelin
