#pragma once

// What the reward popups share: their confetti, their coins and the pair of buttons that collects or doubles a prize.

#include "core/widgets/widgets.h"
#include "engine/render/particles.h"

namespace tumbrelin {

/// A burst of confetti from a point of a screen, also while the game is paused. `Play` fires it again.
Particles& AddConfettiBurst(Object& parent, std::string name, Vec2 at, float zoom = 1);

/// Coins that spring out of a pile and tumble down, each with a clink, a while after it is shown.
class CoinFountain : public Component {
 public:
  float Delay = 0.35f;  // seconds
  int Clinks = 10;
  float ClinkGap = 0.07f;  // seconds

  void Play();

 private:
  void OnAttached() override;
  Routine Emit();

  Ref<Particles> coins_;
};

CoinFountain& AddCoinFountain(Object& parent, Vec2 at);

/// Flies coins from a point of a screen to the coin counter in front, which counts them as they land. Call it as
/// `coins` are paid. It lives on the popups' canvas, so the popup that paid may go at once.
void FlyCoins(const Object& from, int coins);

/// The coins in a flight, for the counter: one in so many of the amount, within bounds.
int FlyingCoins(int coins);

/// Twice the coins, or as many as a counter holds.
int Doubled(int coins);

/// "Collect" beside "x2", which shows only while a rewarded advert is ready, and a grey look of it otherwise.
struct PrizeButtons {
  Button& collect;
  Button& doubling;
  Object& noDoubling;

  /// Shows the doubling button exactly when an advert is loaded.
  void Refresh() const;
};

PrizeButtons AddPrizeButtons(Object& parent, float y);

/// A big amount of coins with its coin, such as "+250", centred at `at`.
Text& AddPrizeAmount(Object& parent, Vec2 at, float size = 120);

}  // namespace tumbrelin
