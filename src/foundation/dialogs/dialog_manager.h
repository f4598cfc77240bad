#pragma once

#include <map>

#include "engine/objects/event.h"
#include "foundation/dialogs/dialog.h"
#include "foundation/tools/singleton_component.h"

namespace tumbrelin {

/// Asks through the system's own dialogs. Each callback runs once: with true for the positive or only button.
class DialogManager : public SingletonComponent<DialogManager>, public IDialogReceiver {
 public:
  static constexpr std::string_view LogTag = "DialogManager";
  static constexpr int kNoDialog = -1;

  // These return the dialog's id, or `kNoDialog` if a text is empty or there is no manager.
  static int ShowSelect(std::string message, std::string negative, std::string positive, Callback<bool> callback,
                        bool icon = false);
  static int ShowSelect(std::string title, std::string message, std::string negative, std::string positive,
                        Callback<bool> callback, bool icon = false);
  static int ShowSubmit(std::string message, std::string submit, Callback<bool> callback, bool icon = false);
  static int ShowSubmit(std::string title, std::string message, std::string submit, Callback<bool> callback,
                        bool icon = false);
  /// Counts as a refusal.
  static void Close(int id);

  void OnSubmit(const std::string& idStr) override { Resolve(idStr, true); }
  void OnCancel(const std::string& idStr) override { Resolve(idStr, false); }

 private:
  void OnInitialize() override;
  void OnDestroyed() override;

  static int Show(const DialogContent& content, Callback<bool> callback);
  void Resolve(const std::string& idStr, bool submitted);

  Ref<IDialog> dialog_;
  std::map<std::string, Callback<bool>> callbacks_;  ///< By the id in decimal, as the answers give it.
};

}  // namespace tumbrelin
