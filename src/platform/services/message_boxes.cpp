/*
 * Runs each dialog as a blocking SDL box on a background job and brings the answer back through
 * the event executor. `Show` returns an id at once and keeps it in `open_`; `Answer` reports to
 * the receiver only while that id is still there.
 */
#include "platform/services/message_boxes.h"

#include <SDL2/SDL.h>

#include "engine/base/log.h"
#include "foundation/tools/mobile_event_executor.h"

namespace tumbrelin {
namespace {

enum ButtonId { kNegative, kPositive };

/// A box that cannot be shown counts as dismissed.
bool Ask(const DialogContent& content) {
  // The positive button must stay first, because a dialog without negative text passes only one
  // entry.
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kPositive, content.positive.c_str()},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNegative, content.negative.c_str()}};
  const SDL_MessageBoxData box{.flags = content.icon ? Uint32{SDL_MESSAGEBOX_INFORMATION} : 0,
                               .title = content.title.c_str(),
                               .message = content.message.c_str(),
                               .numbuttons = content.negative.empty() ? 1 : 2,
                               .buttons = buttons};
  // SDL reports -1 for a box closed without a button, so only an exact match with `kPositive`
  // counts as submitting.
  int pressed = kNegative;
  if (SDL_ShowMessageBox(&box, &pressed) != 0) Log::Warning("Cannot show a dialog: {}", SDL_GetError());
  return pressed == kPositive;
}

}  // namespace

int MessageBoxes::Show(const DialogContent& content) {
  const int id = ++last_id_;
  open_.insert(id);
  MobileEventExecutor::Initialize();
  const auto answer = MobileEventExecutor::Posting(*this, [this, id](bool submitted) { Answer(id, submitted); });
  jobs_.Run([content, answer] { answer(Ask(content)); });
  return id;
}

void MessageBoxes::Answer(int id, bool submitted) {
  // An id that `Close` has already dropped erases nothing, so its late answer ends here.
  if (!open_.erase(id) || !Receiver) return;
  submitted ? Receiver->OnSubmit(std::to_string(id)) : Receiver->OnCancel(std::to_string(id));
}

}  // namespace tumbrelin
