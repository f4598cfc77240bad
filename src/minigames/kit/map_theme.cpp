/*
 * Reads the shared part of a map's theme from JSON and turns its weather into drifting particles.
 */
#include "minigames/kit/map_theme.h"

#include "engine/base/json.h"

namespace tumbrelin {

void ReadMapTheme(MapTheme& theme, std::string name, const Json& json) {
  theme.name = std::move(name);
  theme.outside = json.contains("outside") ? json.at("outside").get<Color>() : Color{};
  theme.ground = json.at("ground");
  theme.patch = json.at("patch");
  // An absent key keeps the gap that the theme already holds, where the keys below fall back to
  // fixed values.
  theme.sceneryGap = json.value("sceneryGap", theme.sceneryGap);
  theme.isAfloat = json.value("afloat", false);
  theme.isWintry = json.value("wintry", false);
  theme.music = json.value("music", "");
  theme.ambience = json.value("ambience", "");
  // Without the key the theme's weather stays as it was; with it, all four keys inside must be
  // there, since `at` throws otherwise.
  if (!json.contains("weather")) return;
  const Json& weather = json.at("weather");
  theme.weather = {weather.at("picture"), weather.at("color"), weather.at("drift").get<Vec2>(), weather.at("size")};
}

void AddWeather(Scene& scene, const Weather& weather, const ViewReach& reach) {
  // A default `Weather` has no picture and ends here.
  if (weather.picture.empty()) return;
  // clang-format off
  scene.Add("Weather").SetOrder(Order::kCanopy).With<Particles>(ParticleStyle{
      .picture = weather.picture, .colors = {weather.color.WithAlpha(0.8f)}, .rate = 6, .life = {3, 5},
      .speed = {0, 0.2f}, .area = 2.f * glm::max(reach.widest, reach.tallest),
      .size = {0.7f * weather.size, 1.2f * weather.size}, .drift = weather.drift, .fadeIn = 0.25f, .fadeOut = 0.25f,
      .prewarm = 4});
  // clang-format on
}

}  // namespace tumbrelin
