#pragma once

#include "meta/board/board_tiles.h"

namespace tumbrelin {

/// A launcher's missile. It blows up on the first other piece or trap that it meets.
class BoardRocketScript : public Component {
 public:
  BoardRocketScript(Seat shooter, BoardTiles& tiles) : shooter_(shooter), tiles_(tiles) {}

 private:
  void OnCreated() override;
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
  void BlowUp();

  Seat shooter_;
  Ref<BoardTiles> tiles_;
  Ref<BoardCircleScript> fired_from_;
};

void FireMissile(Seat shooter, Vec2 from, Vec2 direction, BoardTiles& tiles);

}  // namespace tumbrelin
