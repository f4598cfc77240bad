/*
 * Runs the chase as a chain of timed calls: a roll flickers random portraits, its last step draws
 * one or two wanted seats, marks their cars and sends police after them, and `RemovePoliceCar`
 * counts the police down until the next roll is due. Seats travel as indexes into `ActivePlayers`,
 * so the portrait lists must match it entry for entry. `CheckPlayers` fills those lists and has to
 * run first: a roll that ends without portraits picks nobody, and the chain stops there. Between
 * rolls seats are remembered by name, because indexes shift when a car goes.
 */
#include "minigames/elimination/arena/wanter_frames_script.h"

#include "minigames/elimination/arena/arena_game_police.h"
#include "minigames/elimination/arena/follow.h"

namespace tumbrelin {
namespace {

constexpr float kRollVolume = 0.65f, kResultVolume = 0.4f, kSirenVolume = 0.7f;

void SetAll(const std::vector<Ref<Object>>& objects, bool shown) {
  for (const Ref<Object>& object : objects) {
    if (object) object->SetActive(shown);
  }
}

void DropGone(std::vector<Ref<Object>>& objects) {
  std::erase_if(objects, [](const Ref<Object>& object) { return !object; });
}

}  // namespace

// Three cars take the first three portraits of each group, so the groups must hold at least as
// many as there are cars. With fewer than two cars the lists stay as they were.
void WanterFramesScript::CheckPlayers() {
  const std::size_t count = ActivePlayers.size();
  if (count >= 4) {
    LeftStickman = LeftStickmanGroup;
    RightStickman = RightStickmanGroup;
    return;
  }
  if (count < 2) return;
  LeftStickman.assign(LeftStickmanGroup.begin(), LeftStickmanGroup.begin() + static_cast<std::ptrdiff_t>(count));
  RightStickman.assign(RightStickmanGroup.begin(), RightStickmanGroup.begin() + static_cast<std::ptrdiff_t>(count));
}

void WanterFramesScript::PlayRandom() { CallAfter(kFirstRollDelay, &WanterFramesScript::FirstSpawn); }

void WanterFramesScript::FirstSpawn() {
  TargetImg1->SetActive(false);
  TargetImg2->SetActive(false);
  SetAll(Questions, false);
  SetAll(StickmanShadow, true);
  PoliceSource->Stop();
  IsMove = true;
  Roll();
}

void WanterFramesScript::NextSpawn() {
  SetAll(Police, false);
  TargetImg1->SetActive(false);
  TargetImg2->SetActive(false);
  PoliceSource->Stop();
  if (!IsMove) return;
  Roll();
}

// Everything is queued at once: 14 flickers at 0, 0.07 and so on up to 0.91 seconds, then the
// result at 0.98.
void WanterFramesScript::Roll() {
  Source->ClipName = "arena/roll";
  Source->Loop = true;
  Source->Volume = kRollVolume;
  Source->Play();
  for (int flicker = 0; flicker < kFlickers - 1; ++flicker) {
    CallAfter(flicker * kFlickerTime, &WanterFramesScript::TestPrintTime);
  }
  CallAfter((kFlickers - 1) * kFlickerTime, &WanterFramesScript::NextImg);
}

void WanterFramesScript::TestPrintTime() {
  // Hides the whole groups, not just the seats in play, so that the portrait of a seat caught in
  // mid-roll goes too.
  ShowPortraits(false);
  if (LeftStickman.empty() || RightStickman.empty()) return;
  Random().Pick(LeftStickman)->SetActive(true);
  Random().Pick(RightStickman)->SetActive(true);
}

void WanterFramesScript::ShowPortraits(bool shown) {
  SetAll(LeftStickmanGroup, shown);
  SetAll(RightStickmanGroup, shown);
}

void WanterFramesScript::NextImg() {
  Source->Stop();
  Source->PlayOneShot("arena/open", kResultVolume);
  RandomCount = Random().Int(1, 100);
  // The lists may differ in length for a while after a catch; the shortest keeps the drawn index
  // valid in all three.
  const int portraits = static_cast<int>(std::min({LeftStickman.size(), RightStickman.size(), ActivePlayers.size()}));
  ShowPortraits(false);
  if (portraits == 0) return;
  // A roll that was under way at game over still shows whom it picked, but sends nobody.
  const bool sends = IsMove;
  bool two = false;
  // The draws from 70 to 100 are 31 in 100. Two equal seats fall back to one, so with four seats
  // about 23 rolls in 100 want two.
  if (RandomCount >= kTwoSeatsFrom) {
    LeftCount = Random().Int(0, portraits - 1);
    RightCount = Random().Int(0, portraits - 1);
    two = LeftCount != RightCount;
  }
  if (two) {
    LeftTargetName = ActivePlayers[LeftCount]->Name();
    RightTargetName = ActivePlayers[RightCount]->Name();
    if (sends) {
      Mark(*TargetImg1, *Follow1, LeftCount);
      Mark(*TargetImg2, *Follow2, RightCount);
      Dispatch(0, LeftCount);
      Dispatch(1, RightCount);
      policeCount = 2;
    }
  } else {
    LeftCount = RightCount = Random().Int(0, portraits - 1);
    const int police = Random().Int(0, static_cast<int>(Police.size()) - 1);
    if (sends) {
      Dispatch(police, LeftCount);
      Mark(*TargetImg1, *Follow1, LeftCount);
      policeCount = 1;
    }
  }
  PoliceSource->PlayOneShot(Random().Pick(SirenSound), kSirenVolume);
  LeftStickman[LeftCount]->SetActive(true);
  RightStickman[RightCount]->SetActive(true);
}

// The marker takes the seat's name, by which `RemoveStickmanFromList` finds it again. It is placed
// here as well as by `Follow`, so that it is in position before it shows.
void WanterFramesScript::Mark(Object& marker, Follow& follow, int seat) {
  marker.SetName(ActivePlayers[seat]->Name());
  follow.target = ActivePlayers[seat];
  marker.SetPosition(ActivePlayers[seat]->Position() + follow.offset);
  marker.SetActive(true);
}

// `police` indexes three parallel lists. The car is switched on last, once its target and starting
// pose are set.
void WanterFramesScript::Dispatch(int police, int seat) {
  ArenaGamePolice& car = *PoliceScript[police];
  car.Target = ActivePlayers[seat];
  car.SetTarget();
  const Object& start = *PoliceTransform[police];
  car.Agent->Teleport(start.Position());
  Police[police]->SetRotation(start.Rotation());
  Police[police]->SetActive(true);
}

void WanterFramesScript::RemoveStickmanFromList() {
  const auto named = [this](const Ref<Object>& portrait) { return portrait && portrait->Name() == PlayerName; };
  std::erase_if(LeftStickman, named);
  std::erase_if(RightStickman, named);
  for (const Ref<Object>& marker : {TargetImg1, TargetImg2}) {
    if (marker->Name() == PlayerName) marker->SetActive(false);
  }
}

// Of a dispatch of two, the first spent car brings just `CheckTarget`, which may turn the other
// police car to a new target; the second brings the next roll as well.
void WanterFramesScript::RemovePoliceCar() {
  --policeCount;
  CallAfter(kAfterSpent, &WanterFramesScript::CheckTarget);
  if (policeCount <= 0) CallAfter(kAfterSpent, &WanterFramesScript::NextSpawn);
}

void WanterFramesScript::CheckTarget() {
  // After game over the police stay where they stopped.
  if (!IsMove || PoliceScript.size() < 2) return;
  const auto retarget = [this](ArenaGamePolice& police, const std::string& name) {
    if (police.Target) return;
    police.Target = CarNamed(name);
    if (police.Target) police.SetTarget();
  };
  // The names are crossed on purpose: police car 0 was sent after the left seat, so once that is
  // gone it takes the right one, and car 1 the other way round.
  if (ActivePlayers.size() >= 2) retarget(*PoliceScript[0], RightTargetName);
  retarget(*PoliceScript[1], LeftTargetName);
}

Ref<Object> WanterFramesScript::CarNamed(const std::string& name) const {
  for (const Ref<Object>& car : ActivePlayers) {
    if (car && car->Name() == name) return car;
  }
  return {};
}

// Leaves `IsMove` as it is; clearing that is what keeps later rolls from starting and a running
// one from sending police.
void WanterFramesScript::TurnOff() {
  for (const Ref<ArenaGamePolice>& police : PoliceScript) police->DeactivatePolice();
  PoliceSource->Stop();
}

// When the car of entry 1 goes, entry 2 moves down to 1. The portraits keep step because
// `RemoveStickmanFromList` takes out the same seat.
void WanterFramesScript::OnFrame() {
  DropGone(ActivePlayers);
  DropGone(LeftStickman);
  DropGone(RightStickman);
}

}  // namespace tumbrelin
