#pragma once

#include <set>

#include "foundation/dialogs/dialog.h"
#include "platform/services/background_jobs.h"

namespace tumbrelin {

/// Dialogs as SDL's message boxes. Each blocks until it is answered, so they are shown one by one from background jobs.
class MessageBoxes : public IDialog {
 public:
  int Show(const DialogContent& content) override;
  /// SDL cannot take a box down again, so this only drops its answer.
  void Close(int id) override { open_.erase(id); }

 private:
  void Answer(int id, bool submitted);

  int last_id_ = 0;
  std::set<int> open_;
  BackgroundJobs jobs_{BackgroundJobs::Mode::InOrder};
};

}  // namespace tumbrelin
