#pragma once

#include <string>

#include "engine/objects/ref.h"

namespace tumbrelin {

/// What a dialog of the system shows. It has no title if that is empty, and without `negative` only one button.
struct DialogContent {
  std::string title;
  std::string message;
  std::string negative;
  std::string positive;
  bool icon = false;
};

/// Hears the player's answers, on the main thread. The id is in decimal.
class IDialogReceiver {
 public:
  virtual ~IDialogReceiver() = default;
  virtual void OnSubmit(const std::string& idStr) = 0;
  virtual void OnCancel(const std::string& idStr) = 0;
};

/// Shows the system's own dialogs, without waiting for the answer.
class IDialog : public Referable {
 public:
  /// Where the answers go; null for nowhere.
  IDialogReceiver* Receiver = nullptr;

  /// Returns the new dialog's id.
  virtual int Show(const DialogContent& content) = 0;
  virtual void Close(int id) = 0;
};

}  // namespace tumbrelin
