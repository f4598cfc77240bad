/*
 * Eases a note's size through three states while it slides: a spawn starts it growing, full size
 * holds, and the ground strip sets it shrinking even if it was still growing.
 */
#include "minigames/aiming/rhythm/rytm_note_script.h"

#include "minigames/aiming/rhythm/rhythm_tags.h"

namespace tumbrelin {
namespace {

constexpr float kSameSize = 1e-10f;  // squared difference

// The clamp stops a long frame overshooting: at a rate of 5, 0.1 s closes half the gap and 0.3 s
// lands on the target.
Vec2 Toward(Vec2 from, Vec2 to, float rate) { return from + (to - from) * std::clamp(rate * Time::Delta(), 0.f, 1.f); }

}  // namespace

void RytmNoteScript::OnObjectSpawn() {
  i = 0;
  Self().SetScale(StartSize);
}

void RytmNoteScript::OnFrame() {
  if (i == 0) {
    const Vec2 size = Toward(Self().Scale(), BigSize, scalingRate);
    const Vec2 left = size - BigSize;
    if (glm::dot(left, left) < kSameSize) {
      Self().SetScale(BigSize);
      i = 1;
    } else {
      Self().SetScale(size);
    }
  } else if (i == 2) {
    Self().SetScale(Toward(Self().Scale(), StartSize, scalingRate));
  }
  Self().Move(Self().Up() * Speed * Time::Delta());
}

void RytmNoteScript::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(RhythmTags::kGround)) i = 2;
}

}  // namespace tumbrelin
