#pragma once

#include "core/session/keys.h"

/// The player's coins, with the two statistics that follow them.
namespace tumbrelin::Wallet {

inline int Coins() { return Prefs::Get(Keys::kCoins); }

inline void Earn(int amount) {
  Prefs::Add(Keys::kCoins, amount);
  Prefs::Add(Keys::kEarnedCoins, amount);
}

/// False, and nothing changes, when the coins do not suffice.
inline bool Spend(int amount) {
  if (Coins() < amount) return false;
  Prefs::Add(Keys::kCoins, -amount);
  Prefs::Add(Keys::kSpentCoins, amount);
  return true;
}

}  // namespace tumbrelin::Wallet
