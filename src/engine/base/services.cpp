#include <vector>

#include "engine/base/service_table.h"

namespace tumbrelin {
namespace {

struct Entry {
  int slot;
  std::shared_ptr<void> service;
  System* system;
};

std::vector<Entry> entries;

}  // namespace

std::vector<void*> Services::detail::by_slot;

int Services::detail::NextSlot() {
  static int count = 0;
  return count++;
}

void Services::detail::Put(int slot, std::shared_ptr<void> service, System* system) {
  // A replaced service stays until the run ends, as others may hold on to it, but takes no more turns.
  for (Entry& entry : entries) {
    if (entry.slot == slot) entry.system = nullptr;
  }
  if (slot >= std::ssize(by_slot)) by_slot.resize(slot + 1);
  by_slot[slot] = service.get();
  entries.push_back({slot, std::move(service), system});
}

void ServiceTable::Broadcast(void (System::*hook)()) {
  // By index: a hook may bring in another service.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (System* system = entries[i].system) (system->*hook)();
  }
}

void ServiceTable::Clear() {
  while (!entries.empty()) {
    const Entry last = std::move(entries.back());
    entries.pop_back();
    Services::detail::by_slot[last.slot] = nullptr;
  }
}

}  // namespace tumbrelin
