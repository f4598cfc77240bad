#pragma once

#include "meta/board/board_game_controller.h"

namespace tumbrelin {

/// The base of the bonuses that a human steers over the board with the seat's stick, while the camera follows.
class SteeredBonus : public Component {
 public:
  explicit SteeredBonus(BoardPlayer& user) : Player(user) {}

 protected:
  BoardGameController& Game() const { return *Player->Game; }
  StickGesture::Reading ReadStick() { return stick_.Read(Player->Owner); }
  /// Moves freely, but not away from the board.
  void Hover(Vec2 tilt) {
    constexpr float kSpeed = 8;  // units a second
    const Bounds board = Game().Tiles->Layout.Extent();
    Self().SetPosition(
        Bounds{board.min - 1.f, board.max + 1.f}.Clamp(Self().Position() + tilt * kSpeed * Time::Delta()));
  }

  Ref<BoardPlayer> Player;

 private:
  StickGesture stick_;
};

template <std::derived_from<SteeredBonus> T>
void LaunchSteered(BoardPlayer& user) {
  const auto build = [&](Object& object) { object.SetName(ObjectNameOf(user.Owner)).With<T>(user); };
  user.Game->View->m_Target = Scene::Current().Spawn(build, user.Self().Position());
}

}  // namespace tumbrelin
