/*
 * Counts the open payments and restorations in one shared service, which the store's write check
 * consults. A write during a payment marks it as changed, and the closing of the last one turns
 * that mark into a single save.
 */
#include "core/save/payment.h"

#include "core/save/game_data.h"
#include "core/save/saved_keys.h"
#include "engine/base/log.h"
#include "engine/base/services.h"

#include <utility>

namespace tumbrelin {
namespace {

/// How many payments and restorations are open now.
struct OpenScopes {
  int payments = 0;
  int restorations = 0;
  /// A value has changed in the payments open now.
  bool changed = false;
};

OpenScopes& Open() { return Services::Get<OpenScopes>(); }

}  // namespace

Payment::Payment() { ++Open().payments; }

Payment::~Payment() {
  // Nested payments only lower the count: from 2 to 1 nothing is saved and the mark stays for the
  // outer one.
  if (--Open().payments == 0 && std::exchange(Open().changed, false)) GameData::SaveData();
}

void Payment::GuardPaidKeys() {
  Prefs::SetWriteCheck([](std::string_view name) {
    OpenScopes& open = Open();
    if (open.payments > 0) open.changed = true;
    if (open.payments == 0 && open.restorations == 0 && SavedKeys::Instance().IsPaid(name)) {
      Log::Error("\"{}\" changed outside a payment, so a kill could keep it apart from what it pays or guards", name);
    }
  });
}

KeysRestored::KeysRestored() { ++Open().restorations; }

KeysRestored::~KeysRestored() { --Open().restorations; }

}  // namespace tumbrelin
