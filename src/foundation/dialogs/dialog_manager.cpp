/*
 * Opens system dialogs and matches each answer to its callback by the dialog's id. The static
 * calls go through `Show`, which files the callback; `OnSubmit`, `OnCancel` and `Close` all end in
 * `Resolve`, which takes it out and runs it.
 */
#include "foundation/dialogs/dialog_manager.h"

#include "foundation/dialogs/dialog_editor.h"
#include "foundation/platform_service.h"
#include "foundation/tools/tools_manager.h"

namespace tumbrelin {

int DialogManager::ShowSelect(std::string message, std::string negative, std::string positive, Callback<bool> callback,
                              bool icon) {
  // Refused because a dialog without a negative text would have just one button.
  return negative.empty() ? kNoDialog : Show({"", message, negative, positive, icon}, callback);
}

int DialogManager::ShowSelect(std::string title, std::string message, std::string negative, std::string positive,
                              Callback<bool> callback, bool icon) {
  return title.empty() || negative.empty() ? kNoDialog : Show({title, message, negative, positive, icon}, callback);
}

int DialogManager::ShowSubmit(std::string message, std::string submit, Callback<bool> callback, bool icon) {
  return Show({"", message, "", submit, icon}, callback);
}

int DialogManager::ShowSubmit(std::string title, std::string message, std::string submit, Callback<bool> callback,
                              bool icon) {
  return title.empty() ? kNoDialog : Show({title, message, "", submit, icon}, callback);
}

void DialogManager::Close(int id) {
  DialogManager* manager = Instance();
  if (!manager) return;
  manager->dialog_->Close(id);
  // The callback gets false here; an answer that still arrives for this id finds no entry and only
  // logs a warning.
  manager->Resolve(std::to_string(id), false);
}

void DialogManager::OnInitialize() {
  Self().KeepAcrossScenes();
  dialog_ = ProvidedOr<IDialog, DialogEditor>();
  dialog_->Receiver = this;
}

void DialogManager::OnDestroyed() {
  // The dialog service may outlive this manager, and must not go on answering to it.
  if (dialog_) dialog_->Receiver = nullptr;
  SingletonComponent::OnDestroyed();
}

int DialogManager::Show(const DialogContent& content, Callback<bool> callback) {
  DialogManager* manager = Instance();
  if (!manager || content.message.empty() || content.positive.empty()) return kNoDialog;
  const int id = manager->dialog_->Show(content);
  // Filed only after `Show` has returned, so an implementation must answer later, as
  // `DialogEditor` does from a following frame.
  manager->callbacks_[std::to_string(id)] = std::move(callback);
  return id;
}

void DialogManager::Resolve(const std::string& idStr, bool submitted) {
  // The entry leaves the map before the callback runs, so the callback can open or close dialogs
  // and cannot run twice.
  const auto entry = callbacks_.extract(idStr);
  if (!entry) return ToolsManager::LogWarning(LogTag, "Undefined id: " + idStr);
  entry.mapped()(submitted);
}

}  // namespace tumbrelin
