#include "drive/floor_scene.h"

#include "core/minigame/game_camera.h"
#include "engine/engine.h"

namespace tumbrelin {
namespace {

constexpr int kSprites = 400;
// What a round is made of: props, items and figures' size, of a few pictures, as a game uses them.
constexpr std::string_view kPictures[] = {"hammer/mushroom", "hammer/mushroom_gold", "hammer/flowers",
                                          "hammer/stump",    "sumo/lily1",           "sumo/lily2",
                                          "sumo/duck",       "sumo/rocks",           "sumo/koi"};
constexpr Bounds kField{{-9, -5}, {9, 5}};  // units: the whole screen at 16:9

/// Drifts across the field and comes in again on the far side, turning as it goes, so that no frame is like the last.
class Drift : public Component {
 public:
  Drift(Vec2 velocity, float spin) : velocity_(velocity), spin_(spin) {}

 private:
  void OnFrame() override {
    Vec2 position = Self().Position() + velocity_ * Time::Delta();
    if (!kField.Contains(position)) position = kField.min + glm::mod(position - kField.min, kField.Size());
    Self().SetPosition(position).Rotate(spin_ * Time::Delta());
  }

  Vec2 velocity_;
  float spin_;  // degrees a second
};

}  // namespace

void BuildFloor(Scene& scene) {
  constexpr float kSpeed = 1.5f;  // units a second
  constexpr float kSpin = 60;     // degrees a second
  AddGameCamera(scene);
  scene.Add("Background").SetOrder(Order::kBackdrop).With<TiledSprite>("hammer/grass");
  RandomStream random(kSprites);
  for (int i = 0; i < kSprites; ++i) {
    scene.Add("Sprite", random.In(kField))
        .SetOrder(Order::kActors)
        .Sprite(random.Pick(kPictures))
        .With<Drift>(random.InCircle(kSpeed), random.Float(-kSpin, kSpin));
  }
}

}  // namespace tumbrelin
