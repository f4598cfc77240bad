/*
 * Carries a zombie from birth to hunt and turns the seats it touches into more zombies. Its start
 * adds it to the controller's list and sets the timers that end in IsMove, the flag that walking,
 * shoving and infecting all wait for. Human zombies move by the stick in the frame hook, bots by
 * force in the physics step. An infection first asks the controller to put the seat out, then
 * spawns the successor, and removes the victim last.
 */
#include "minigames/elimination/zombie/zombie_script.h"

#include "core/figure/figure_clips.h"
#include "core/minigame/game_camera.h"
#include "core/save/payment.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "minigames/elimination/zombie/zombie_game_controller.h"
#include "minigames/elimination/zombie/zombie_player.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr int kAchievement = 36;
constexpr float kFullSize = 1e-10f;  ///< Squared: nearer than this to full size, it has grown.

}  // namespace

void ZombieScript1::OnStart() {
  auto& controller = RoundController::Current<ZombieGameController>();
  controller.Zombies.push_back(*this);
  PlayerNumers = Prefs::Get(Keys::kPlayerNumers);
  // Starts from nothing; OnFrame grows it back towards NormalScale.
  Self().SetScale(0);
  PlaySound();
  if (IsAiPlayer) AiSpeed = Random().Float(kLeastPush, kMostPush);
}

void ZombieScript1::PlaySound() {
  CallAfter(kGroanAfter, [this] {
    // The namespace is spelled out because the member PlaySound hides the free function of that
    // name.
    tumbrelin::PlaySound(RandomLook().Pick({"zombie/groan1", "zombie/groan2", "zombie/groan3"}), 0.15f);
    // A zombie born as the round ends, of the last infection or from a hole, never starts.
    CallAfter(kHuntAfter - kGroanAfter, [this] { IsMove = RoundController::Current().IsStart(); });
  });
}

void ZombieScript1::OnFrame() {
  const Vec2 scale = Self().Scale();
  if (Dot(NormalScale - scale, NormalScale - scale) >= kFullSize) {
    // Closes a share of the remaining gap, 2 * 1/60 or a thirtieth in a frame at 60 a second. The
    // cap of 1 stops a frame longer than half a second from overshooting.
    Self().SetScale(scale + (NormalScale - scale) * std::min(1.f, kGrowth * Time::Delta()));
  }
  // A bot is judged by its body's speed, as the push can come to nothing; a human's zombie is
  // moved directly and judged by the stick below.
  bool walking = IsAiPlayer && rb && Length(rb->Velocity()) > 0.3f;
  if (!IsAiPlayer && IsMove) {
    const Vec2 tilt = Input::Axis(Index(Steerer));
    // Only off both axes: a stick held exactly along one of them does not move it.
    if (tilt.x != 0 && tilt.y != 0) {
      Self().SetRotation(LerpAngle(Self().Rotation(), AngleOf(tilt), Time::Delta() * 10));
      Self().Move(tilt * MoveSpeed * Time::Delta());
      walking = true;
    }
  }
  if (Look) Look->Anim().Play(walking && IsMove ? "ZombieWalk" : "ZombieStand");
}

void ZombieScript1::OnStep() {
  if (!IsAiPlayer || !IsMove || !CheckTarget) return;
  const Object* target = CheckTarget->Puck.Get();
  if (!target || !target->IsActive()) return;
  const Vec2 way = target->Position() - Self().Position();
  Self().SetRotation(LerpAngle(Self().Rotation(), AngleOf(way), Time::Delta() * kTurnRate));
  // Pushes along its facing, not straight at the target, so it swings round in a curve when the
  // seat dodges.
  rb->AddForce(Self().Right() * AiSpeed);
}

void ZombieScript1::Infect(const Contact& contact) {
  // Lasting contacts come here as well, so a touch that began before IsMove was set still infects
  // once it is.
  if (!IsMove || !contact.other->HasTag(kPlayerTag) || contact.other->IsDoomed()) return;
  auto* victim = SeatPlayer::Of<ZombiePlayer>(contact);
  if (!victim) return;
  const Seat seat = victim->Owner;
  // However many zombies touch a seat at once, only the first takes it; and once the round is over none does.
  if (!RoundController::Current<ZombieGameController>().AddName(seat)) return;

  const Vec2 place = victim->Self().Position();
  Effects::Poof(place, Color::Hex(0x9bd16a), 1.3f);
  tumbrelin::PlaySound("zombie/infect", 0.5f);
  tumbrelin::PlaySound("round/out", 0.5f);
  ShakeCamera(0.15f);
  // Needs the victim's place and rotation, so it must run before Infected destroys that object.
  Scene::Current().Spawn(ReplacementOf(seat), place, victim->Self().Rotation());
  if (seat == Seat::Red && PlayerNumers == 1 && Achievements::IsLocked(kAchievement)) {
    const Payment payment;
    Prefs::Add(Keys::kZombieAchieve, 1);
    if (Prefs::Get(Keys::kZombieAchieve) >= kInfections) {
      // Holds the count at the goal, so a later infection cannot carry it past 100.
      Prefs::Set(Keys::kZombieAchieve, kInfections);
      Achievements::Unlock(kAchievement);
    }
  }
  victim->Infected();
}

// Picks a human zombie for a seat that a person plays, and a bot otherwise. With two players, Red
// and Blue get slots 0 and 1, Green and Yellow the bots in 5 and 6; with three, Green moves to
// slot 2.
const Builder& ZombieScript1::ReplacementOf(Seat seat) const {
  const ZombieTemplates& templates = *ZombiePrefab;
  switch (seat) {
    case Seat::Red:
      return templates[0];
    case Seat::Blue:
      return templates[PlayerNumers == 1 ? 4 : 1];
    case Seat::Green:
      return templates[PlayerNumers >= 3 ? 2 : 5];
    case Seat::Yellow:
      return templates[PlayerNumers == 4 ? 3 : 6];
  }
  return templates[0];
}

}  // namespace tumbrelin
