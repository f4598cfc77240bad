/*
 * Steps a text through its list in one coroutine, which starts afresh on each enabling.
 */
#include "foundation/ui/text/text_counter.h"

namespace tumbrelin {

void TextCounter::OnEnabled() {
  // A cycle still waiting would otherwise write to the same text as the new one.
  StopRoutines();
  Stop = false;
  StartRoutine(Cycle());
}

Routine TextCounter::Cycle() {
  for (std::size_t step = 0; !Texts.empty(); ++step) {
    Self().Require<Text>().Set(Texts[step % Texts.size()]);
    if (Stop) co_return;
    co_await Wait(Delay);
  }
}

}  // namespace tumbrelin
