/*
 * Works out the order of seats, the keys after a payment and the bonus that a bot uses, from the
 * values passed in and, for bots, from chance.
 */
#include "meta/board/board_rules.h"

#include "engine/base/random.h"

namespace tumbrelin {

std::vector<Seat> Ranked(std::vector<Seat> seats, const PerSeat<int>& values) {
  std::ranges::stable_sort(seats, std::greater(), [&](Seat seat) { return values[seat]; });
  return seats;
}

// With 98 held, a payment of 10 makes 108, and the next payment brings that down to 99.
int KeysAfterPayment(int held, int amount) {
  constexpr int kPlenty = 99;
  return held < kPlenty ? held + amount : kPlenty;
}

std::optional<BonusKind> ChooseBotBonus(const BonusStock& stock, float health, bool hasTarget) {
  using enum BonusKind;
  constexpr float kHurt = 70;
  const auto has = [&](BonusKind kind) { return stock[static_cast<int>(kind)] > 0; };
  // A hurt bot heals or does nothing.
  if (health <= kHurt) return has(Health) ? std::optional(Health) : std::nullopt;
  if (Random().Chance(0.5f)) return std::nullopt;
  if (has(Launcher)) {
    if (hasTarget) return Launcher;
    if (Random().Chance(0.5f)) return std::nullopt;
  }
  if (has(Shield)) return Shield;
  return has(Rocket) ? std::optional(Rocket) : std::nullopt;
}

}  // namespace tumbrelin
