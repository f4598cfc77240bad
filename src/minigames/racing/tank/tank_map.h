#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/catalogue/script_object_singleton.h"
#include "minigames/kit/map_order.h"
#include "minigames/kit/map_theme.h"

namespace tumbrelin {

/// The place that a tank map lies in.
struct TankTheme : MapTheme {
  Color paving, fence, pool, bank, debris;

  std::string Picture(std::string_view piece) const { return "tankfield/" + name + "/" + std::string(piece); }
};

/// Something that stands on a tank map.
struct TankPiece {
  enum class Kind { Wall, Post, Crate, Car, Landmark, Gun, Battery, Start, Drop, Box, Flag, Base };

  Kind kind = Kind::Wall;
  Vec2 position{0};
  float turn = 0;  // degrees
  std::string picture, top;
};

/// One field, unfolded from its top left quarter; see assets/data/tankfield/README.md.
struct TankMap {
  static constexpr int kColumns = 24, kRows = 12;
  static constexpr int kCornerCells = 2;  // cut from each corner, both ways
  static constexpr float kCell = 0.7f;    // units
  static constexpr Vec2 kHalfSize{kColumns * kCell / 2, kRows* kCell / 2};
  static constexpr float kViewHalfHeight = 5.4f;  ///< Of what a window of 16:9 shows, in units.
  static constexpr ViewReach kReach = ViewReachOf(kViewHalfHeight);

  static constexpr char kOutside = ' ', kGround = '.', kPaving = ',', kPool = '~', kWall = '#';

  TankTheme theme;
  std::vector<std::string> quarter;
  /// From the top down, which is the order to draw them in.
  std::vector<TankPiece> pieces;

  /// The character of any cell, counted from the top left one, also beyond the field.
  char At(int column, int row) const;
  /// The cells of one character, as all the largest rectangles that fit into them. Paving goes on under pieces.
  std::vector<Bounds> Areas(char symbol) const;
  std::vector<Vec2> PlacesOf(TankPiece::Kind kind) const;
};

/// The maps of all three tank games, by scene name.
class TankMaps : public ScriptObjectSingleton<TankMaps> {
 public:
  TankMaps();
  /// The scenes of the maps, in order, from the data alone, which needs no running engine.
  static std::vector<std::string> SceneNames();

  const TankMap& Of(const std::string& scene) const { return maps_.at(scene); }
  const std::map<std::string, TankMap, ByMapNumber>& All() const { return maps_; }

 private:
  std::map<std::string, TankMap, ByMapNumber> maps_;
};

}  // namespace tumbrelin
