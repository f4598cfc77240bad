#pragma once

#include "meta/board/steered_bonus.h"

namespace tumbrelin {

/// The sight with which a seat picks where its plane bombs.
class AirBombTarget : public SteeredBonus {
 public:
  using SteeredBonus::SteeredBonus;

 private:
  void OnCreated() override;
  void OnFrame() override;
};

/// Crosses the board in a straight line, and drops a string of bombs over its target.
class BoardPlaneScript : public Component {
 public:
  BoardPlaneScript(BoardPlayer& user, Vec2 target) : Player(user), targetPos(target) {}

 private:
  void OnCreated() override;
  void OnFrame() override;
  void ReturnZoom();

  Ref<BoardPlayer> Player;
  Vec2 targetPos;
  int BombCount = 0;
  float BombSpawnTimer = 0;
};

/// A gift-wrapped bomb on its way down.
class DropBombScript : public Component {
 public:
  explicit DropBombScript(Seat bomber) : bomber_(bomber) {}

 private:
  void OnCreated() override;

  Seat bomber_;
};

}  // namespace tumbrelin
