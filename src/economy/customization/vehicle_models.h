#pragma once

#include <string>
#include <vector>

#include "core/session/palette.h"
#include "engine/render/sprite.h"

namespace tumbrelin {

/// The shop's models of one kind of vehicle. Model number n is entry n - 1.
template <class Model>
class VehicleModels {
 public:
  const std::vector<Model>& Models() const { return models_; }

  /// Null for an unknown name.
  const Model* Find(std::string_view name) const {
    const auto found = std::ranges::find(models_, name, &Model::name);
    return found == models_.end() ? nullptr : &*found;
  }

 protected:
  /// The model whose number is under a key; the first unless that is a valid one.
  const Model& Chosen(const IntKey& key) const {
    return models_.at(ItemNumber(key, static_cast<int>(models_.size()), 1) - 1);
  }

  std::vector<Model> models_;
};

/// What the looks of cars and tanks share: pieces in the seat's colour, and the driver's head, which stays upright.
class VehicleLook : public Component {
 public:
  void SetColor(Color color);
  /// For `WearHat`.
  Object& HatPoint() const { return *hat_point_; }

 protected:
  Object& AddPainted(Object& parent, std::string name, std::string_view picture);
  void AddDriver(Object& parent, Vec2 seat, float scale);

 private:
  std::vector<Ref<SpriteRenderer>> painted_;
  Ref<Object> hat_point_;
};

}  // namespace tumbrelin
