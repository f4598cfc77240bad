#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/session/keys.h"
#include "core/session/seat.h"

namespace tumbrelin {

// The arithmetic of the board game, apart from any scene.

inline constexpr int kStartKeys = 30;
inline constexpr int kCupPrice = 50;  // keys
inline constexpr int kDieFaces = 10;
inline constexpr int kChestPlaces = 3;
inline constexpr float kFullHealth = 100;

/// By the number under which a seat's stock of it is stored.
enum class BonusKind { Launcher, Health, Shield, BombCar, Teleport, AirBomb, Rocket };

/// How many a seat has of each kind.
using BonusStock = std::array<int, Keys::kBoardBonusKinds>;

/// What a place in a mini-game pays.
struct PlacePrize {
  int keys;
  bool bonus;
};
inline constexpr std::array<PlacePrize, kSeatCount> kPlacePrizes{{{10, true}, {8, true}, {6, false}, {4, false}}};

/// The seats with the highest value first, and equals in seat order: for places and for the order of turns.
std::vector<Seat> Ranked(std::vector<Seat> seats, const PerSeat<int>& values);

/// A prize or a toll is paid in full to whoever has fewer than 99 keys, and leaves anyone else with 99.
int KeysAfterPayment(int held, int amount);

/// The one thing that a bot does before it throws, if anything.
std::optional<BonusKind> ChooseBotBonus(const BonusStock& stock, float health, bool hasTarget);

}  // namespace tumbrelin
