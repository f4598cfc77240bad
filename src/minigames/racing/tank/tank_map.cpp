/*
 * Unfolds the tank maps from their JSON data into whole fields and answers questions about the
 * cells. The constructor of TankMaps reads theme and quarter first, because At and AddMirrored
 * need them, then turns each quarter cell that the legend knows into up to four mirrored pieces,
 * sorted for drawing. Areas works from the characters of the cells, whereas PlacesOf reads the
 * finished pieces.
 */
#include "minigames/racing/tank/tank_map.h"

#include "engine/base/json.h"

namespace tumbrelin {
namespace {

using Kind = TankPiece::Kind;

const std::map<std::string, Kind> kKinds{
    {"wall", Kind::Wall},         {"post", Kind::Post}, {"crate", Kind::Crate},     {"car", Kind::Car},
    {"landmark", Kind::Landmark}, {"gun", Kind::Gun},   {"battery", Kind::Battery}, {"start", Kind::Start},
    {"drop", Kind::Drop},         {"box", Kind::Box},   {"flag", Kind::Flag},       {"base", Kind::Base}};

/// A point given in cells from the field's top left corner.
Vec2 PlaceOf(Vec2 cells) {
  // Rows count downwards while y grows upwards, so the row is subtracted. The centre of the first
  // cell, (0.5, 0.5), becomes (-11.5, 5.5) * 0.7 = (-8.05, 3.85).
  return Vec2(cells.x - TankMap::kColumns / 2, TankMap::kRows / 2 - cells.y) * TankMap::kCell;
}

TankTheme ReadTheme(const std::string& name, const Json& json) {
  TankTheme theme;
  ReadMapTheme(theme, name, json);
  theme.paving = json.at("paving");
  theme.fence = json.at("fence");
  theme.pool = json.at("pool");
  theme.bank = json.at("bank");
  theme.debris = json.at("debris");
  return theme;
}

void AddMirrored(TankMap& map, const Json& entry, int column, int row) {
  const auto picture = [&](const char* key) {
    constexpr std::string_view kThemed = "{theme}/";
    const std::string name = entry.value(key, "");
    return name.starts_with(kThemed) ? map.theme.Picture(name.substr(kThemed.size())) : "tankfield/" + name;
  };
  const Vec2 place = PlaceOf(Vec2(column, row) + 0.5f + entry.at("offset").get<Vec2>());
  for (Vec2 mirror : {Vec2(1, 1), Vec2(-1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
    // A piece on a middle line is its own mirror image and would otherwise be added twice. In
    // column 11 an offset of 0.5 gives x = 11 + 0.5 + 0.5 - 12 = 0, so only the copies with
    // mirror.x = 1 stay.
    if ((mirror.x < 0 && place.x == 0) || (mirror.y < 0 && place.y == 0)) continue;
    map.pieces.push_back(
        {kKinds.at(entry.at("kind")), place * mirror, entry.value("turn", 0.f), picture("picture"), picture("top")});
  }
}

}  // namespace

char TankMap::At(int column, int row) const {
  // Folds the right and lower halves onto the quarter: column 23 becomes 0, while 24 and -1 both
  // end as -1, which is outside.
  column = std::min(column, kColumns - 1 - column);
  row = std::min(row, kRows - 1 - row);
  return column < 0 || row < 0 ? kOutside : quarter.at(row).at(column);
}

std::vector<Bounds> TankMap::Areas(char symbol) const {
  // The outside is given some depth, so that nothing gets through it.
  constexpr int kBeyond = 2;
  const auto matches = [&](int column, int row) {
    if (column < -kBeyond || column >= kColumns + kBeyond || row < -kBeyond || row >= kRows + kBeyond) return false;
    const char own = At(column, row);
    if (own == symbol) return true;
    const bool isPiece = own != kGround && own != kPool && own != kOutside;
    // A piece counts as paved if the cell directly left or right of it is paving; those above and
    // below have no say.
    return symbol == kPaving && isPiece && (At(column - 1, row) == kPaving || At(column + 1, row) == kPaving);
  };
  const auto fills = [&](int left, int top, int right, int bottom) {
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) {
        if (!matches(column, row)) return false;
      }
    }
    return true;
  };

  std::vector<Bounds> areas;
  for (int top = -kBeyond; top < kRows + kBeyond; ++top) {
    for (int left = -kBeyond; left < kColumns + kBeyond; ++left) {
      for (int right = left; matches(right, top); ++right) {
        // Each rectangle is found once, from its highest row, and dropped if it could still grow
        // sideways. Cells (0,0), (0,1) and (1,1) give two that overlap in (0,1): the left column
        // and the lower row.
        if (fills(left, top - 1, right, top - 1)) continue;
        int bottom = top;
        while (fills(left, bottom + 1, right, bottom + 1)) ++bottom;
        if (fills(left - 1, top, left - 1, bottom) || fills(right + 1, top, right + 1, bottom)) continue;
        areas.push_back({PlaceOf({left, bottom + 1}), PlaceOf({right + 1, top})});
      }
    }
  }
  return areas;
}

std::vector<Vec2> TankMap::PlacesOf(Kind kind) const {
  std::vector<Vec2> places;
  for (const TankPiece& piece : pieces) {
    if (piece.kind == kind) places.push_back(piece.position);
  }
  return places;
}

std::vector<std::string> TankMaps::SceneNames() { return MapScenes("data/tankfield/maps.json"); }

TankMaps::TankMaps() {
  const Json legend = ReadJsonAsset("data/tankfield/legend.json");
  const Json themes = ReadJsonAsset("data/tankfield/themes.json");
  const Json fields = ReadJsonAsset("data/tankfield/maps.json");
  for (const auto& [scene, field] : fields.items()) {
    const std::string theme = field.at("theme");
    TankMap& map = maps_[scene] = {ReadTheme(theme, themes.at(theme)), field.at("quarter")};
    for (int row = 0; row < TankMap::kRows / 2; ++row) {
      for (int column = 0; column < TankMap::kColumns / 2; ++column) {
        const auto entry = legend.find(std::string(1, map.At(column, row)));
        if (entry != legend.end()) AddMirrored(map, *entry, column, row);
      }
    }
    // Stable, so pieces at the same height keep the order in which they were added.
    std::ranges::stable_sort(map.pieces, std::greater{}, [](const TankPiece& piece) { return piece.position.y; });
  }
}

}  // namespace tumbrelin
