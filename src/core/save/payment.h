#pragma once

namespace tumbrelin {

/// The one way to pay: coins, items, levels, trophies, reward steps and their timers, achievement counters. Open one,
/// make the payment and set everything that guards it, in any order; as the outermost closes, all of it reaches the
/// save in one write, so a kill keeps the payment and its guard or neither. Once the save is in charge of them,
/// changing one of those keys while no payment is open is a logged error.
class Payment {
 public:
  Payment();
  ~Payment();
  Payment(const Payment&) = delete;
  Payment& operator=(const Payment&) = delete;

  /// Makes the preference store report a paid key changed outside a payment.
  static void GuardPaidKeys();
};

/// While one is open, the paid keys change without a payment and without a save: a record being restored, or a value
/// set by hand in a tool.
class KeysRestored {
 public:
  KeysRestored();
  ~KeysRestored();
  KeysRestored(const KeysRestored&) = delete;
  KeysRestored& operator=(const KeysRestored&) = delete;
};

}  // namespace tumbrelin
