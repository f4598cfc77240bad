#pragma once

// What the reward popups share: their confetti, their coins and the pair of buttons that collects or doubles a prize.

#include "core/widgets/widgets.h"
#include "engine/render/particles.h"
#include "foundation/ui/screens/popup.h"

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
/// `coins` are paid; of them, `held` were paid ahead. It lives on the popups' canvas, so the popup that paid may go at
/// once.
void FlyCoins(const Object& from, int coins, int held = 0);

/// Pays coins at once that a popup shows as its prize later, so that they reach the save in the same write as
/// whatever stops them from being won again. The counter in front keeps them back until they fly.
void PayAhead(int coins);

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

/// The coins that a reward popup pays, shown on `label`, and the pile that they fly from.
struct CoinPrize {
  int coins = 0;
  /// Of `coins`, those in the wallet already.
  int paid = 0;
  Ref<Text> label;
  Ref<Object> pile;

  /// Of `amount`, `paidAhead` were paid when the prize was won.
  void Show(int amount, int paidAhead = 0);
  /// Pays what is not paid yet, saves, and closes the popup: once, as a popup that is hiding takes no more.
  void Collect(Popup& popup) const;
  /// Shows a rewarded advert. Once it has been watched the prize doubles and `collect` pays it; `closed` runs when the
  /// advert goes, watched or not.
  void OfferDouble(Popup& popup, std::function<void()> collect, std::function<void()> closed);
};

/// A big amount of coins with its coin, such as "+250", centred at `at`.
Text& AddPrizeAmount(Object& parent, Vec2 at, float size = 120);

}  // namespace tumbrelin
