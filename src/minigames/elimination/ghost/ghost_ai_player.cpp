/*
 * Moves a ghost, swells and flips its picture, and turns caught seats into further ghosts. The
 * frame step handles looks and the physics step motion, while both contact events lead to Catch.
 * There the round controller decides whether the seat may be taken, and a template from the shared
 * set replaces it. Ghosts enter themselves in the controller's list, from which the running bots
 * learn what to flee.
 */
#include "minigames/elimination/ghost/ghost_ai_player.h"

#include "core/minigame/game_camera.h"
#include "core/session/achievement_gate.h"
#include "core/session/keys.h"
#include "core/session/match.h"
#include "minigames/elimination/ghost/ghost_game_controller.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/seat_player.h"
#include "minigames/kit/thrown_figure.h"

namespace tumbrelin {
namespace {

constexpr float kFullSize = 1e-10f;  ///< Squared: nearer than this to full size, it has grown.
constexpr float kGrowth = 1.5f;      ///< Of the way to full size, a second.

}  // namespace

void GhostAiPlayer::OnStart() {
  RoundController::Current<GhostGameController>().Ghosts.push_back(*this);
  PlayerNumers = Prefs::Get(Keys::kPlayerNumers);
  Self().SetScale(0);
  tumbrelin::PlaySound(Random().Pick({"ghost/laugh1", "ghost/laugh2"}), 0.5f);
  // SpeedScale and IsFirstGhost are read once, here, so they must be set before the ghost starts.
  AiSpeed = Random().Float(kPush.x, kPush.y) * SpeedScale;
  const Vec2 speed = IsFirstGhost ? kFirstSpeed : kSpeed;
  const Vec2 drag = IsFirstGhost ? kFirstDrag : kDrag;
  Speed = Random().Float(speed.x, speed.y) * SpeedScale;
  rb->SetDrag(Random().Float(drag.x, drag.y));
}

void GhostAiPlayer::OnFrame() {
  const Vec2 scale = Self().Scale();
  // Each step closes a share of the gap that is left, so growth slows near full size: a frame of
  // 0.02 seconds closes 3%. The min keeps a long frame from overshooting.
  if (Dot(NormalScale - scale, NormalScale - scale) >= kFullSize) {
    Self().SetScale(scale + (NormalScale - scale) * std::min(1.f, kGrowth * Time::Delta()));
  }
  // The sheet leans the way it drifts.
  if (Art) {
    const Vec2 velocity = rb->Velocity();
    if (auto* sprite = Art->Get<SpriteRenderer>(); sprite && std::abs(velocity.x) > 0.2f)
      sprite->FlipX = velocity.x < 0;
  }
}

void GhostAiPlayer::OnStep() {
  if (!IsSMove) return;
  if (!IsAIPlayer) {
    const Vec2 tilt = Input::Axis(Index(Steerer));
    if (tilt != Vec2(0)) Self().SetRotation(LerpAngle(Self().Rotation(), AngleOf(tilt), Time::Delta() * 10));
    Self().Move(tilt * Speed * Time::Delta());
    return;
  }
  const Object* target = CheckTarget ? CheckTarget->Puck.Get() : nullptr;
  if (!target || !target->IsActive()) return;
  const Vec2 way = target->Position() - Self().Position();
  Self().SetRotation(LerpAngle(Self().Rotation(), AngleOf(way), Time::Delta() * kTurnRate));
  const Vec2 velocity = rb->Velocity();
  if (Length(velocity) <= kTopSpeed) rb->AddForce(Self().Right() * AiSpeed);
  if (way != Vec2(0)) {
    const Vec2 ahead = Normalized(way);
    // Takes away the part of the velocity that points at the target and pushes against the rest:
    // drifting at {2, 1} with the target along {1, 0} leaves {0, 1}, so the force is {0, -3}.
    rb->AddForce(-(velocity - Dot(velocity, ahead) * ahead) * kSideGrip);
  }
}

void GhostAiPlayer::Catch(const Contact& contact) {
  if (!contact.other->HasTag(kPlayerTag) || contact.other->IsDoomed()) return;
  auto* victim = SeatPlayer::Of(contact);
  if (!victim) return;
  const Seat seat = victim->Owner;
  // However many ghosts touch a seat at once, only the first takes it; and once the round is over none does.
  if (!RoundController::Current<GhostGameController>().AddName(seat)) return;

  const Vec2 place = victim->Self().Position();
  Effects::Poof(place, Color::Hex(0xd8d0ff), 1.3f);
  Effects::Ring(place, 1.2f, Color::Hex(0xc9b8ff));
  tumbrelin::PlaySound("ghost/catch", 0.6f);
  tumbrelin::PlaySound("round/out", 0.5f);
  ShakeCamera(0.15f);
  ThrowOutFigure(place, seat, false);
  if (seat == Seat::Red && PlayerNumers == 1) Achievements::CountSolo(kAchievement, Keys::kGhostAchieveCount, kCatches);
  // The new ghost takes its rotation from the victim, so the victim is destroyed last.
  Scene::Current().Spawn(GhostOf(seat), place, victim->Self().Rotation());
  victim->Self().Destroy();
}

const Builder& GhostAiPlayer::GhostOf(Seat seat) const {
  const GhostTemplates& templates = *GhostPrefab;
  // Places 0 to 3 are steered ghosts, 4 to 6 bots. With two players and NeedBot set, Green gets 5
  // and Yellow 6; with it clear, 2 and 3.
  switch (seat) {
    case Seat::Red:
      return templates[0];
    case Seat::Blue:
      return templates[PlayerNumers == 1 ? 4 : 1];
    case Seat::Green:
      return templates[PlayerNumers >= 3 || (PlayerNumers == 2 && !Lineup::Current().NeedBot) ? 2 : 5];
    case Seat::Yellow:
      return templates[PlayerNumers == 4 || (PlayerNumers > 1 && !Lineup::Current().NeedBot) ? 3 : 6];
  }
  return templates[0];
}

}  // namespace tumbrelin
