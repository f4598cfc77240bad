/*
 * Takes a mummy through sleep, waking, whirl and rest. Timers end the waking and the rest, while
 * OnStep steers the whirl and ends it at the last node.
 */
#include "minigames/elimination/rocket/mummy_parent_script.h"

#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "minigames/kit/round_controller.h"

namespace tumbrelin {

void MummyParentScript::OnStart() {
  for (Object* node : Path->Children()) nodes.emplace_back(*node);
  Show(kAsleep);
}

void MummyParentScript::MummyActivation() {
  // The count is read afresh at each wake-up: two mummies share it.
  Achievements::CountSolo(kAchievement, Keys::kMummyCount, kWakeUpsNeeded);
  Show(kWaking_);
  PlaySound("rocket/mummy_wake", 0.7f, RandomLook().Float(0.9f, 1.1f));
  CallAfter(kWaking, &MummyParentScript::SpinMummy);
}

void MummyParentScript::SpinMummy() {
  IsSpin = true;
  Show(kWhirling);
  PlaySound("rocket/mummy_whirl", 0.6f);
}

void MummyParentScript::OnStep() {
  if (!IsSpin || nodes.empty() || RoundController::Current().IsGameOver()) return;
  const Vec2 node = nodes[curnode]->Position();
  const Vec2 at = Self().Position();
  // Turns by a share of the angle left, so the path curves: 90 degrees off with a step of 0.02 s
  // gives a turn of 1.8 degrees.
  Self().SetRotation(LerpAngle(Self().Rotation(), AngleOf(node - at), Time::Delta()));
  Self().Move(Self().Right() * (speed * Time::Delta()));
  // It moves where it faces, not straight at the node, so coming within reach has to count as
  // arriving.
  if (Distance(Self().Position(), node) >= kNodeReach) return;
  if (curnode + 1 < static_cast<int>(nodes.size())) {
    ++curnode;
    return;
  }
  // The next whirl starts again from the first node, though the mummy itself stays where it
  // stopped.
  curnode = 0;
  IsSpin = false;
  Self().SetRotation(0);
  Show(kResting_);
  CallAfter(kResting, &MummyParentScript::RestartState);
}

void MummyParentScript::RestartState() { Show(kAsleep); }

void MummyParentScript::Show(int state) {
  // One state at a time, even when a wake-up comes in the middle of another.
  for (int i = 0; i < static_cast<int>(MummyState.size()); ++i) {
    if (MummyState[i]) MummyState[i]->SetActive(i == state);
  }
}

int MummyParentScript::ShownState() const {
  for (int i = 0; i < static_cast<int>(MummyState.size()); ++i) {
    if (MummyState[i] && MummyState[i]->IsActiveSelf()) return i;
  }
  return -1;
}

}  // namespace tumbrelin
