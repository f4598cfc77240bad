#pragma once

#include "meta/board/steered_bonus.h"

namespace tumbrelin {

/// The sight with which a seat picks another piece to change places with. The swap ends the turn.
class PortalTargetScript : public SteeredBonus {
 public:
  using SteeredBonus::SteeredBonus;

 private:
  void OnCreated() override;
  void OnFrame() override;
  BoardPlayer* PieceInSight() const;
  Routine Swap(Ref<BoardPlayer> other);
  Routine BreakShield(Ref<BoardPlayer> other);
  void NextPlayer();

  Ref<SpriteRenderer> MySprite;
  bool IsCanMove = true;
};

}  // namespace tumbrelin
