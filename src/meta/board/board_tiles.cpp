/*
 * Puts a layout into the scene as one object per tile, and shows which seat owns each group of
 * trap tiles. `BoardTiles` makes the groups first, then the tiles, which join their group as they
 * are made. The owner of a group is kept in the preferences under the group's number, so a group
 * finds its owner again when it starts.
 */
#include "meta/board/board_tiles.h"

#include "core/session/keys.h"
#include "core/session/palette.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

struct TileLook {
  std::string_view tag, picture;
};

/// In the order of `TileKind`.
constexpr TileLook kLooks[] = {
    {"Box", "board/tile_start"},    {"Box", "board/tile_plain"},     {"Wheels", "board/tile_keys"},
    {"Track1", "board/tile_bonus"}, {"Track2", "board/tile_health"}, {"Hazard", "board/tile_hazard"},
    {"Ball", "board/tile_trap"},    {"Track3", "board/tile_chest"},
};

}  // namespace

std::string PictureOf(TileKind kind) { return std::string(kLooks[static_cast<int>(kind)].picture); }

void BoardCircleScript::ChangeColor() {
  constexpr float kFlash = 0.15f;  // seconds
  SR->SetActive(true);
  CallAfter(kFlash, [this] { SR->SetActive(false); });
  Tween::Punch(Self(), 0.22f);
  PlaySound("board/tile", 0.4f);
}

void HazardPoint::ActiveteBomb(Color color) { Self().SetActive(true).Require<SpriteRenderer>().Paint = color; }

// A stored colour number of 0 means a free group: `Owner()` is then empty and the points stay
// hidden.
void TrapGroupScript::OnStart() {
  KeyName = Prefs::Get(Keys::BoardHazardTrap(Number));
  ColorCount = Prefs::Get(Keys::BoardHazard(Number));
  if (Owner()) GetColor();
}

// Saves the name and the colour number together, since `Owner()` needs both to restore the seat.
void TrapGroupScript::SetHazard(Seat owner) {
  KeyName = ObjectNameOf(owner);
  ColorCount = ColorNumberOf(owner);
  Prefs::Set(Keys::BoardHazard(Number), ColorCount);
  Prefs::Set(Keys::BoardHazardTrap(Number), KeyName);
  GetColor();
  PlaySound("board/trap", 0.5f, 1.15f);
  for (const Ref<HazardPoint>& point : Points) {
    Effects::Ring(point->Self().Position(), 1.4f, ColorOf(owner));
    Tween::Punch(point->Self(), 0.4f, 0.5f);
  }
}

// Reveals the points as well as painting them, because `ActiveteBomb` activates their objects.
void TrapGroupScript::GetColor() {
  constexpr int kBlackAs = 55;
  for (const Ref<HazardPoint>& point : Points) point->ActiveteBomb(PaletteColor(ColorCount, kBlackAs));
}

void BoardTiles::OnAttached() {
  std::vector<Ref<TrapGroupScript>> groups;
  for (int number = 1; number <= Keys::kTrapGroups; ++number) {
    groups.push_back(Self().AddChild(Keys::BoardHazard(number).name).Add<TrapGroupScript>(number));
  }
  for (const Tile& tile : Layout.tiles) {
    Object& object = Self().AddChild("Tile", tile.position).Sprite(PictureOf(tile.kind), Order::kDecals);
    BoardCircleScript& circle = object.Add<BoardCircleScript>();
    object.SetTag(std::string(kLooks[static_cast<int>(tile.kind)].tag));
    circle.Kind = tile.kind;
    if (tile.kind == TileKind::Trap) {
      // Groups count from 1 and the vector from 0, so group 3 is `groups[2]`. A trap tile with
      // group 0 or one past the last makes `at` throw.
      circle.TrapScript = groups.at(tile.trapGroup - 1);
      Object& point = object.AddChild("HazardPoint").Sprite("board/trap_owned", Order::kDecals + 1).SetActive(false);
      circle.TrapScript->Points.push_back(point.Add<HazardPoint>());
    }
    circle.SR = object.AddChild("Flash").Sprite("board/tile_flash", Order::kDecals + 2).SetActive(false);
    // Added in the layout's order, so that an index into `Layout.tiles` finds the same tile here.
    circles_.push_back(circle);
  }
}

BoardCircleScript* BoardTiles::At(Vec2 point) const {
  const std::optional<int> tile = Layout.TileAt(point);
  return tile ? circles_[*tile].Get() : nullptr;
}

}  // namespace tumbrelin
