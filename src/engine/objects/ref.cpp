#include "engine/objects/ref.h"

#include <deque>
#include <vector>

#include "engine/base/log.h"
#include "engine/objects/scenes.h"

namespace tumbrelin {
namespace {

/// One generation counter for each referable. Slots are reused but never freed, so any old handle can still read its
/// own.
struct Slots {
  std::deque<std::uint32_t> generations;
  std::vector<std::uint32_t*> unused;
};

Slots& TheSlots() {
  static Slots slots;
  return slots;
}

}  // namespace

Referable::Referable() {
  Slots& slots = TheSlots();
  if (slots.unused.empty()) slots.unused.push_back(&slots.generations.emplace_back());
  lifetime_.slot_ = slots.unused.back();
  lifetime_.generation_ = *lifetime_.slot_;
  slots.unused.pop_back();
}

Referable::~Referable() { Expire(); }

void Referable::Expire() {
  if (!lifetime_.IsAlive()) return;
  ++*lifetime_.slot_;
  TheSlots().unused.push_back(lifetime_.slot_);
}

void FailOnEmptyRef() { Log::Fatal(fmt::format("An empty Ref was used in scene \"{}\"", Scenes::ActiveName())); }

}  // namespace tumbrelin
