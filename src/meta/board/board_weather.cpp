/*
 * Keeps the particle styles of the board's weather in one table and looks them up by name.
 */
#include "meta/board/board_weather.h"

#include "core/widgets/theme.h"

namespace tumbrelin {

// The table is built at the first call and lives until the program ends, so callers may keep the
// reference. An unknown name makes `at` throw `std::out_of_range`. Fields that a style leaves out
// keep the defaults of `ParticleStyle`, as the picture and colours of "snow" do. Those that it
// names must follow the order in which the struct declares them, or the code won't compile.
const ParticleStyle& BoardWeather(const std::string& name) {
  // clang-format off
  static const std::map<std::string, ParticleStyle> styles{
      {"smoke", {.picture = "fx/puff", .colors = {Color::Hex(0xc9c6da, 0.8f), Color::Hex(0xa5a3bd, 0.8f)}, .rate = 2.2f,
                 .life = {1.8f, 2.4f}, .speed = {0.5f, 0.7f}, .direction = 78, .spread = 20, .size = {0.7f, 1},
                 .endSize = 2.2f, .rotation = {0, 360}, .fadeIn = 0.15f, .fadeOut = 0.6f, .prewarm = 2}},
      {"embers", {.colors = {Theme::kGold, Theme::kCoral}, .rate = 6, .life = {0.6f, 1}, .speed = {1.5f, 2.6f},
                  .spread = 50, .size = {0.15f, 0.3f}, .endSize = 0.4f, .gravity = {0, -2}}},
      {"gulls", {.picture = "board/gull", .rate = 0.5f, .life = {12, 16}, .speed = {1, 1.6f}, .direction = 10,
                 .spread = 30, .area = {50, 28}, .size = {0.6f, 0.9f}, .rotation = {-12, 12}, .fadeIn = 0.05f,
                 .fadeOut = 0.05f, .prewarm = 12}},
      {"butterflies", {.picture = "effects/butterfly", .rate = 1, .life = {4, 7}, .speed = {0.3f, 0.6f},
                       .area = {26, 8}, .size = {0.6f, 0.8f}, .rotation = {-30, 30}, .spin = {-15, 15},
                       .fadeIn = 0.1f, .fadeOut = 0.1f, .prewarm = 5}},
      {"snow", {.rate = 60, .life = {4, 6}, .speed = {0.8f, 1.5f}, .direction = -105, .spread = 30, .area = {56, 38},
                .size = {0.15f, 0.32f}, .fadeIn = 0.15f, .fadeOut = 0.2f, .prewarm = 5}},
  };
  // clang-format on
  return styles.at(name);
}

}  // namespace tumbrelin
