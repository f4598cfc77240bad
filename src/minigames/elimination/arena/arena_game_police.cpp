#include "minigames/elimination/arena/arena_game_police.h"

#include "core/minigame/game_camera.h"
#include "core/minigame/object_poller.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "minigames/elimination/arena/arena_game_controller.h"
#include "minigames/elimination/arena/arena_tags.h"
#include "minigames/elimination/arena/wanter_frames_script.h"

namespace tumbrelin {
namespace {

/// Seconds for which a police car without a seat to chase waits for the board to give it one.
constexpr float kPatience = 0.2f;
/// The stands cheer a catch.
constexpr float kCheerVolume = 0.35f;

}  // namespace

void ArenaGamePolice::OnStart() {
  if (!Controller) Controller = RoundController::Current<ArenaGameController>();
}

void ArenaGamePolice::SetTarget() {
  Agent->Target = Target;
  Agent->SetEnabled(true);
}

void ArenaGamePolice::DeactivatePolice() {
  Agent->Stop();
  Agent->SetEnabled(false);
}

void ArenaGamePolice::OnFrame() {
  if (!Controller->IsStart() || !Agent->IsEnabled()) return;
  chasing_for_ += Time::Delta();
  Agent->MaxSpeed = std::min(TopSpeed, StartSpeed + SpeedRise * chasing_for_);
  // It goes after whoever is nearest: the wanted seat from afar, but any car that comes nearer within `GrabReach`.
  // One that has lost its seat and is given none by the board takes the nearest car in play.
  lost_for_ = Target ? 0 : lost_for_ + Time::Delta();
  Ref<Object> nearest = NearestCar();
  if (!nearest) return;
  const bool grabs = Distance(Self().Position(), nearest->Position()) < GrabReach;
  if ((Target && grabs && Target != nearest) || lost_for_ > kPatience) {
    Target = nearest;
    SetTarget();
  }
}

Ref<Object> ArenaGamePolice::NearestCar() const {
  const Vec2 here = Self().Position();
  Ref<Object> nearest;
  for (const Ref<Object>& car : WantedScript->ActivePlayers) {
    if (car && (!nearest || Distance(here, car->Position()) < Distance(here, nearest->Position()))) nearest = car;
  }
  return nearest;
}

void ArenaGamePolice::OnContactEnter(const Contact& contact) {
  // Once the round is over nobody is caught and nothing blows up.
  if (!Self().IsActive() || !Controller->IsStart()) return;
  if (SeatPlayer* seat = SeatPlayer::Of(contact); seat && seat->Self().HasTag(kPlayerTag)) {
    Catch(seat->Self());
  } else if (contact.other->HasTag(ArenaTags::kPlane)) {
    BlowUp();
  }
}

void ArenaGamePolice::Catch(Object& car) {
  const Seat seat = car.Require<SeatPlayer>().Owner;
  // A seat that another police car has caught in this same step is out already: this one drives on.
  if (!Controller->AddName(seat)) return;
  if (seat == Seat::Red) {
    Achievements::CountSolo(ArenaGameController::kAchievement, Keys::kPoliceAchiv, ArenaGameController::kCatchesNeeded);
  }
  Bang(Self().Position());
  Bang(car.Position());
  PlaySound("fx/crowd", kCheerVolume);
  WantedScript->PlayerName = car.Name();
  WantedScript->RemoveStickmanFromList();
  WantedScript->RemovePoliceCar();
  // What is left of the car stays where it was caught, flat enough to drive over.
  constexpr float kWreckScale = 0.75f;
  Scene::Current()
      .Add("Wreck" + car.Name(), car.Position())
      .SetRotation(car.Rotation())
      .SetOrder(Order::kDecals + 4)
      .SetScale(kWreckScale)
      .Sprite("tankfield/car_wreck");
  car.Destroy();
  Self().SetActive(false);
}

void ArenaGamePolice::BlowUp() {
  Bang(Self().Position());
  WantedScript->RemovePoliceCar();
  Self().SetActive(false);
}

void ArenaGamePolice::Bang(Vec2 at) {
  ObjectPoller::Instance().SpawnFromPool(ArenaTags::kExplosion, at);
  ShakeCamera(ShakeTime);
}

}  // namespace tumbrelin
