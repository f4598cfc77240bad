#pragma once

#include <cstdint>
#include <type_traits>

#include "core/save/payment.h"
#include "core/session/wallet.h"
#include "engine/prefs/prefs.h"

namespace tumbrelin {

/// Sets a preference as a player who edits the file does: outside any payment, and without a save.
template <class T>
void SetByHand(const Key<T>& key, std::type_identity_t<T> value) {
  const KeysRestored byHand;
  Prefs::Set(key, std::move(value));
}

inline void AddByHand(const IntKey& key, std::int64_t amount) {
  const KeysRestored byHand;
  Prefs::Add(key, amount);
}

inline void EarnByHand(int amount) {
  const KeysRestored byHand;
  Wallet::Earn(amount);
}

}  // namespace tumbrelin
