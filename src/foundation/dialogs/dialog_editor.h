#pragma once

#include <deque>

#include "engine/base/services.h"
#include "engine/time/time.h"
#include "foundation/dialogs/dialog.h"

namespace tumbrelin {

/// Stands in for the system's dialogs: shows nothing, and submits by itself after a delay, or never answers.
class DialogEditor : public IDialog, public System {
 public:
  float mockCallbackDelay = 1;  // seconds
  bool mockResult = true;

  int Show(const DialogContent&) override {
    ExecuteMockCallback(++id_);
    return id_;
  }
  void Close(int) override {}
  void ExecuteMockCallback(int id) { due_.push_back({id, Time::Now() + mockCallbackDelay}); }

 private:
  struct Due {
    int id;
    double time;
  };

  void BeginFrame() override {
    for (; !due_.empty() && due_.front().time <= Time::Now(); due_.pop_front()) {
      if (mockResult && Receiver) Receiver->OnSubmit(std::to_string(due_.front().id));
    }
  }

  int id_ = 0;
  std::deque<Due> due_;
};

}  // namespace tumbrelin
