#pragma once

#include <array>
#include <vector>

#include "core/minigame/object_poller.h"
#include "engine/nav/path_agent.h"
#include "minigames/kit/walker.h"
#include "minigames/timed/market/fake_product.h"

namespace tumbrelin {

/// A shopper with a cart. A human pushes it forward while the stick is tilted, turning it towards the stick; a bot
/// drives to the nearest product it sees, or roams, and once it holds a few goes to pay at its cashier. A product
/// touched goes into the cart, ten at most; a bomb leaves the shopper dizzy and the cart empty, unless it is paying.
/// At a cashier the cart hands its products over one by one, and their number goes to that cashier's team.
class MarketPlayer : public Walker {
 public:
  static constexpr int kCartSize = 10;
  static constexpr int kNeedLeast = 2, kNeedMost = 4;  ///< Products a bot collects before it pays.
  static constexpr float kTurnRate = 4;                ///< A human's cart, as a part of the way a second.
  static constexpr float kHandOver = 0.075f;           ///< Seconds between two products at the till.
  static constexpr float kStunTime = 2.5f;             // seconds
  static constexpr float kFastTime = 6;                // seconds
  static constexpr float kRoamReach = 0.6f;            ///< Units from a roaming point at which a bot picks another.

  // Speeds, in units a second: a human's, a bot's, and each while fast. Set by the scene.
  float HumanSpeed{}, BotSpeed{}, FastHumanSpeed{}, FastBotSpeed{};

  int Mypoints = 0;  ///< Products in the cart.
  int AiNeedCount = kNeedLeast;
  bool IsDone = false;                            ///< A bot has what it came for, and goes to pay.
  bool BuyItems = false;                          ///< Paying.
  std::array<Ref<FakeProduct>, kCartSize> Icons;  ///< The basket's slots: the rules' `FakeProduct`.
  int FakeCount = 0;
  int CashierIndex = 0;  ///< 0 at the red cashier, 1 at the blue.
  int TeamId = 1;        ///< Of the cashier being paid: 1 red, 2 blue.
  Ref<Object> CasierTransform;
  std::array<Ref<Animator>, 2> CashierAnim;
  Color RedColor, BlueColor;
  Ref<Object> Cart;      ///< The cart's picture, upright, which bounces when something lands in it.
  Ref<Object> CartFlip;  ///< Inside it, turned to face the way the cart goes.
  std::string PickUpSound, DropSound, CashSound;

  // A bot's.
  Ref<PathAgent> PathScript;
  std::vector<Ref<Object>> CashierTarget;   ///< Entry 0 is where it pays.
  std::vector<Ref<Object>> EmptyTransform;  ///< Where it roams.
  Ref<Object> Destination;                  ///< The rules' `Target`: where a bot is driving.

  bool IsFast() const { return fast_.IsPending(); }

  void FastSpeed();
  void ResetSpeedState();

 private:
  void OnCreated() override;
  void OnPlayStarted() override;
  void OnStep() override;
  void OnRoundOver(bool won) override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnLateFrame() override;

  /// A human's cart is pushed by the stick in `Think` too, as it drives rather than walks.
  bool IsLed() const override { return true; }
  void Think() override;
  void Push();
  void Shop();

  void TakeProduct(Object& product);
  void BigExplosion(Object& bomb);
  void StartPaying(Object& cashier, bool red);
  void TestPrintTime();
  void NextAction();
  void StopAgent();

  Timer fast_;
  Timer paying_;
  int handed_ = 0;  ///< Products over the counter so far in this payment.
  bool cart_behind_ = false;
};

}  // namespace tumbrelin
