#include "foundation/tools/mobile_event_executor.h"

#include <atomic>
#include <mutex>

#include "engine/base/services.h"

namespace tumbrelin::MobileEventExecutor {
namespace {

/// The posted actions. Not a service, since those belong to the main thread.
class Queue {
 public:
  /// Never destroyed: a thread may still post while the process exits.
  static Queue& Instance() {
    static Queue& queue = *new Queue;
    return queue;
  }

  void Push(Callback<> action) {
    const std::lock_guard lock(mutex_);
    actions_.push_back(std::move(action));
    empty_ = false;
  }

  std::vector<Callback<>> TakeAll() {
    if (empty_) return {};
    const std::lock_guard lock(mutex_);
    empty_ = true;
    return std::exchange(actions_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<Callback<>> actions_;
  std::atomic<bool> empty_ = true;
};

/// Empties the queue once a frame.
class Executor : public System {
  void BeginFrame() override {
    for (const Callback<>& action : Queue::Instance().TakeAll()) action();
  }
};

}  // namespace

void Initialize() { Services::Get<Executor>(); }

bool IsActive() { return Services::Find<Executor>() != nullptr; }

void ExecuteInUpdate(Callback<> action) { Queue::Instance().Push(std::move(action)); }

}  // namespace tumbrelin::MobileEventExecutor
