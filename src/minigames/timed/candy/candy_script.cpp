/*
 * Handles what happens to a candy or bomb from spawn to exit, and what a blast does. Touch() and
 * RemoveMushroom() are the two ways out, by a figure or by the clock, and both end in Leave(),
 * which gives the spawn point back and hides the object for reuse. A bomb charges nobody itself:
 * it spawns an explosion, whose own trigger takes the points.
 */
#include "minigames/timed/candy/candy_script.h"

#include "core/minigame/game_camera.h"
#include "core/session/palette.h"
#include "minigames/kit/effects.h"
#include "minigames/timed/candy/candy_game_controller.h"
#include "minigames/timed/candy/candy_player.h"
#include "minigames/timed/candy/candy_spawner.h"

namespace tumbrelin {
namespace {

constexpr int kWrapperColours = 12;  // the first of the palette

// Looked up on each call and used without a check, so the scene must hold an object of that name.
CandySpawner& Spawner() { return Scene::Current().Find("CandySpawner")->Require<CandySpawner>(); }
CandyGameController& Controller() { return RoundController::Current<CandyGameController>(); }

}  // namespace

void CandyScript::OnObjectSpawn() {
  armed_at_ = Time::Now() + kLanding;
  if (!StartSound.empty()) PlaySound(RandomLook().Pick(StartSound), 0.5f, RandomLook().Float(0.95f, 1.1f));
}

void CandyScript::Touch(const Contact& contact, bool entering) {
  if (!contact.other->HasTag(kPlayerTag) || !Controller().IsStart()) return;
  // A candy can be taken by a figure already standing on it, but a bomb needs a fresh entry after
  // kLanding has passed, so one that lands on a figure does not go off at once.
  if (IsBomb && (!entering || Time::Now() < armed_at_)) return;
  CandyPlayer* player = SeatPlayer::Of<CandyPlayer>(contact);
  if (!player) return;
  player->lookTimer = 0;
  const Vec2 place = Self().Position();
  if (IsBomb) {
    ObjectPoller::Instance().SpawnFromPool(Tag, place);
  } else if (Controller().CandyEaten(player->Owner, ScoreCount)) {
    Effects::RisingScore(place + Vec2(0, 0.4f), ScoreCount, player->Owner);
    PlaySound("candy/munch", 0.8f, RandomLook().Float(1, 1.1f));
    Effects::Sparkle(place, ColorOf(player->Owner));
    Effects::Ring(place, 0.7f, ColorOf(player->Owner));
  }
  Leave();
}

void CandyScript::RemoveMushroom() {
  // Once the game is over items still leave, but without a poof or a blast.
  if (!Tag.empty() && !Controller().IsGameOver()) ObjectPoller::Instance().SpawnFromPool(Tag, Self().Position());
  Leave();
}

void CandyScript::Leave() {
  CandySpawner& spawner = Spawner();
  // Gives back this item's point before PreSpawn() is called.
  spawner.AddPointCandy(PointName);
  spawner.PreSpawn();
  Self().SetActive(false);
}

void CandyExplosionScript::OnEnabled() {
  const Vec2 place = Self().Position();
  Effects::Explosion(place, 1.4f);
  Effects::Ring(place, 2, kWhite);
  PlaySound("fx/explosion", 0.9f);
  ShakeCamera(0.25f);
}

void CandyExplosionScript::OnTriggerEnter(const Contact& contact) {
  if (!contact.other->HasTag(kPlayerTag)) return;
  const CandyPlayer* player = SeatPlayer::Of<CandyPlayer>(contact);
  // A figure that cannot move, such as one already knocked down, loses no points.
  if (!player || !player->IsMove) return;
  Controller().Blasted(player->Owner, ScoreCount);
  Effects::RisingScore(player->Self().Position() + Vec2(0, 1.2f), -ScoreCount, player->Owner);
}

void CandyRandomColor::OnCreated() {
  ColorCount = RandomLook().Int(1, kWrapperColours);
  SR->Paint = PaletteColor(ColorCount);
}

void RandomRotationScript::OnCreated() {
  if (!IsBomd) {
    Self().SetRotation(RandomLook().Float(0, 359));
  } else if (RandomLook().Int(1, 2) == 1) {
    Self().SetScale(Self().Scale() * Vec2(-1, 1));
  }
}

}  // namespace tumbrelin
