#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace tumbrelin {

/// A cheap handle on a baked picture. An unknown name is a logged error, and gives an empty handle.
class Picture {
 public:
  /// What the art index says of it.
  struct Facts {
    std::string name;
    Bounds box;
    std::optional<Bounds> middle;
    const Facts* paint = nullptr;
  };

  Picture() = default;
  explicit Picture(std::string_view name);
  static bool Exists(std::string_view name);

  explicit operator bool() const { return facts_ != nullptr; }
  bool operator==(const Picture&) const = default;
  const std::string& Name() const;
  /// Its extent around its pivot, in design pixels.
  Bounds Box() const { return facts_ ? facts_->box : Bounds{}; }
  /// The part of the box within the slice borders, if it has any.
  std::optional<Bounds> Middle() const { return facts_ ? facts_->middle : std::nullopt; }
  /// Its "_paint" companion, or an empty handle.
  Picture Paint() const;
  /// Where its pixels are baked.
  std::filesystem::path File() const;

 private:
  friend class PictureTextures;

  const Facts* facts_ = nullptr;
};

}  // namespace tumbrelin
