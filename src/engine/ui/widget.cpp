#include "engine/ui/widget.h"

#include "engine/input/input_router.h"

namespace tumbrelin {

bool Widget::IsUsable() const {
  if (!IsLive() || !Interactable) return false;
  for (const Object* object = &Self(); object; object = object->Parent()) {
    const UiRect* rect = object->Get<UiRect>();
    if (rect && rect->Locked) return false;
  }
  return true;
}

void Widget::OnDisabled() { InputRouter::Current().Drop(*this); }

}  // namespace tumbrelin
