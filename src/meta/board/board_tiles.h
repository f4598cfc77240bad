#pragma once

#include "core/session/seat.h"
#include "engine/engine.h"
#include "meta/board/board_layout.h"

namespace tumbrelin {

class TrapGroupScript;

/// A tile in the scene. Its object takes the name of the piece that counted it last.
class BoardCircleScript : public Component {
 public:
  TileKind Kind = TileKind::Plain;
  /// The chest stands here.
  bool IsReady = false;
  Ref<Object> SR;  ///< The flash.
  Ref<TrapGroupScript> TrapScript;

  bool IsCountedBy(Seat seat) const { return Self().Name() == ObjectNameOf(seat); }
  void MarkFor(Seat seat) { Self().SetName(ObjectNameOf(seat)); }
  /// Flashes and sounds.
  void ChangeColor();
};

/// The owner's colours on one trap tile, hidden while its group is free.
class HazardPoint : public Component {
 public:
  void ActiveteBomb(Color color);
};

/// Trap tiles that belong, for the rest of the game, to the first seat that stops on one of them.
class TrapGroupScript : public Component {
 public:
  int Number;  ///< From 1.
  std::vector<Ref<HazardPoint>> Points;

  explicit TrapGroupScript(int number) : Number(number) {}
  std::optional<Seat> Owner() const { return ColorCount != 0 ? SeatNamed(KeyName) : std::nullopt; }
  void SetHazard(Seat owner);

 private:
  void OnStart() override;
  void GetColor();

  std::string KeyName;
  int ColorCount = 0;
};

/// The layout with its tiles in the scene.
class BoardTiles : public Component {
 public:
  BoardLayout Layout;

  explicit BoardTiles(BoardLayout layout) : Layout(std::move(layout)) {}
  BoardCircleScript& operator[](int tile) const { return *circles_[tile]; }
  /// Null between tiles.
  BoardCircleScript* At(Vec2 point) const;

 private:
  void OnAttached() override;

  std::vector<Ref<BoardCircleScript>> circles_;
};

std::string PictureOf(TileKind kind);

}  // namespace tumbrelin
