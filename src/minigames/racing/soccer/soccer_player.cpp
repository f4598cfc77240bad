/*
 * Drives a footballer: a bot picks its walk or shot in Think, a human shoots through OnRelease,
 * and both shots go through Kick. `IsHaveBall` is the state they share: SetBall raises it and
 * shows the child ball, RemoveMyBall clears it and hides the ball, and a shot then takes a loose
 * one from the pool. Two numbers pace a bot: `BotWaitTimer` counts up, and `DumbTimer` is the mark
 * it must reach before the bot chases. The subclass wraps SetBall and RemoveMyBall to switch its
 * take zone.
 */
#include "minigames/racing/soccer/soccer_player.h"

#include "core/minigame/bots/bot_moves.h"
#include "core/minigame/object_poller.h"
#include "minigames/kit/effects.h"
#include "minigames/racing/soccer/carried_ball.h"
#include "minigames/racing/soccer/loose_ball.h"
#include "minigames/racing/soccer/soccer_layers.h"
#include "minigames/racing/soccer/soccer_tags.h"

namespace tumbrelin {
namespace {

constexpr float kFirstRefresh = 4;                                         // seconds
constexpr float kDumbLeast = 0.35f, kDumbMost = 1, kDumbAfterLoss = 0.8f;  // seconds
constexpr float kBotTurnRate = 14;
constexpr float kAccompanyPace = 0.7f;  // of `MoveSpeed`
constexpr float kSidestep = 1.2f;       ///< Of a step across for each step ahead, round a figure in the way.

void PlayKick(float volume) { PlaySound(RandomLook().Pick({"soccer/kick1", "soccer/kick2"}), volume); }

}  // namespace

// `TeamId` and `MyBall` must be set before this runs, as the carried ball is given its team number
// here.
void SoccerPlayer::OnCreated() {
  Walker::OnCreated();
  MyBall->Require<MySoccerBallScript>().TeamId = TeamId;
  if (!IsAIPlayer) return;
  TurnRate = kBotTurnRate;
  DrawDumbTimer(kDumbMost);
  CallEvery(kFirstRefresh, kRefreshPeriod, &SoccerPlayer::RefreshTimer);
}

// Sends a bot without the ball back to wandering, first after 4 s and then every 8 s. The spell
// lasts until the timer has climbed to the `DumbTimer` drawn last.
void SoccerPlayer::RefreshTimer() {
  if (!IsHaveBall) BotWaitTimer = 0;
}

void SoccerPlayer::DrawDumbTimer(float most) { DumbTimer = Random().Float(kDumbLeast, most); }

void SoccerPlayer::OnStep() {
  Walker::OnStep();
  if (IsHeld) Look->Anim().Play(held_clip_);
}

void SoccerPlayer::Think() {
  if (IsHaveBall) {
    const Vec2 here = Self().Position(), goal = TargetBaseTransform->Position();
    if (const Object* blocker = Blocker()) {
      // Round the one in the way, on the side away from it.
      const Vec2 ahead = Normalized(goal - here), across{-ahead.y, ahead.x};
      // `across` is `ahead` turned a quarter left. With `ahead` (1, 0) and the blocker (1, 0.2)
      // away, the dot product is 0.2, so the side is -1 and the bot heads along (1, -1.2). This
      // comes before the distance test, so a blocked bot does not shoot.
      const float side = Dot(blocker->Position() - here, across) > 0 ? -1.f : 1.f;
      return WalkTo(here + Normalized(ahead + across * side * kSidestep), MoveSpeed * DribblePace);
    }
    if (Distance(here, goal) <= NeedGoalDistance) {
      if (ShotSpread > 0) Self().Rotate(Random().Float(-ShotSpread, ShotSpread));
      return Kick();
    }
    return WalkTo(goal, MoveSpeed * DribblePace);
  }
  const Object* target = Target();
  if (!target || BotWaitTimer < DumbTimer) return Support();
  // A team-mate's ball or a keeper's is left alone.
  if (const auto* carried = target->Get<MySoccerBallScript>()) {
    if (carried->TeamId == TeamId) return Accompany(*carried->Owner());
    if (carried->TeamId == 0) return Support();
  }
  WalkTo(target->Position(), DrawSpeed(MoveSpeed, ChasePaceLeast, ChasePaceMost));
}

void SoccerPlayer::Accompany(const SoccerPlayer& mate) {
  constexpr float kAhead = 2.2f, kAside = 1.8f;  // units
  constexpr Bounds kOpenPlay{{-6.4f, -3.2f}, {6.4f, 2.4f}};
  const Vec2 from = mate.Self().Position();
  const Vec2 ahead = Normalized(TargetBaseTransform->Position() - from), across{-ahead.y, ahead.x};
  const float side = Dot(Self().Position() - from, across) >= 0 ? 1.f : -1.f;
  // With the mate at (5, 0), `ahead` (1, 0) and side 1, the point (7.2, 1.8) is clamped to (6.4,
  // 1.8), short of the goal line.
  WalkTo(kOpenPlay.Clamp(from + ahead * kAhead + across * side * kAside), MoveSpeed * kAccompanyPace);
}

const Object* SoccerPlayer::Blocker() const {
  constexpr float kLook = 1.6f;  // units ahead of the ball
  // Starts beyond the figure's own body, so that the ray does not hit it. A keeper or team-mate
  // met first counts as no blocker, whoever stands behind.
  const Vec2 from = Self().Position() + Heading() * kShotStart;
  const auto hit =
      Physics::Raycast(from, Heading(), kLook, {.layers = MaskOf(SoccerLayers::kPlayers), .triggers = false});
  if (!hit || !hit->object->HasTag(kPlayerTag)) return nullptr;
  const auto* other = hit->object->Get<SoccerPlayer>();
  return other && other->TeamId != TeamId ? hit->object : nullptr;
}

void SoccerPlayer::OnFrame() {
  if (IsAIPlayer && IsMove) BotWaitTimer += Time::Delta();
  const Vec2 place = Self().Position();
  MyBall->Require<MySoccerBallScript>().Speed = Distance(place, std::exchange(last_place_, place)) / Time::Delta();
  Walker::OnFrame();
}

void SoccerPlayer::OnContactEnter(const Contact& contact) {
  if (!contact.other->HasTag(kPlayerTag) || !IsMove) return;
  Self().Require<Body>().AddImpulse(Normalized(contact.normal) * force);
  // Both hear the bump; one of them answers it.
  const auto* other = contact.other->Get<SoccerPlayer>();
  if (other && Index(Owner) < Index(other->Owner)) {
    PlaySound(RandomLook().Pick({"fx/bump1", "fx/bump2"}), 0.35f);
    Effects::Dust(contact.point);
  }
}

bool SoccerPlayer::SetBall() {
  if (IsHaveBall) return false;
  auto& carried = MyBall->Require<MySoccerBallScript>();
  carried.IsNotDestroy = false;
  MyBall->SetActive(true);
  IsHaveBall = true;
  PlayKick(0.5f);
  Tween::Punch(MyBall->At("Picture"), 0.3f);
  return true;
}

void SoccerPlayer::RemoveMyBall() {
  if (IsAIPlayer) {
    BotWaitTimer = 0;
    DrawDumbTimer(kDumbAfterLoss);
  }
  MyBall->SetActive(false);
  IsHaveBall = false;
  PlayerMoveWithBall = false;
}

namespace {

/// Where a shot from `from` along `heading` can leave without starting beyond a wall.
Vec2 ShotPlace(Vec2 from, Vec2 heading) {
  constexpr float kClearance = BallScript::kRadius + 0.04f;
  float reach = SoccerPlayer::kShotStart;
  const auto wall =
      Physics::Raycast(from, heading, reach + kClearance, {.layers = MaskOf(SoccerLayers::kWalls), .triggers = false});
  // Pulls the shot back so that the ball's edge stays 0.04 short of the wall. With a wall nearer
  // than the clearance, it starts at the figure's own middle.
  if (wall) reach = std::max(wall->distance - kClearance, 0.f);
  return from + heading * reach;
}

}  // namespace

void SoccerPlayer::Kick() {
  if (!IsHaveBall) return;
  const Vec2 place = ShotPlace(Self().Position(), Heading());
  RemoveMyBall();
  if (Object* ball = ObjectPoller::Instance().SpawnFromPool(SoccerTags::kBall, place, Self().Rotation())) {
    ball->Require<BallScript>().Kicker = *this;
  }
  PlayKick(0.8f);
  Effects::Dust(place);
  Look->Anim().Restart("Kick");
  // Nothing happens when the timer ends; what counts is that it is pending, which `IsBusy` reads
  // to hold the kicker still.
  kicking_ = CallAfter(kKickTime, [] {});
}

void SoccerPlayer::PushBall() {
  const Vec2 place = ShotPlace(Self().Position(), Heading());
  if (Object* ball = ObjectPoller::Instance().SpawnFromPool(SoccerTags::kBall, place, Self().Rotation())) {
    ball->Require<BallScript>().Kicker = *this;
  }
  PlayKick(0.7f);
  Effects::Hit(place + Vec2(0, 0.3f), 0.5f);
}

void SoccerPlayer::Hold(bool held, bool cheers) {
  IsHeld = held;
  if (!held) return;
  // Asked first, because RemoveMyBall would restart the wandering of a bot that has no ball and,
  // on the beach, the take zone's rest.
  if (IsHaveBall) RemoveMyBall();
  held_clip_ = cheers ? FigureClips::kCheer : FigureClips::kSulk;
  Look->Anim().Play(held_clip_);
}

bool SoccerLevel2Player::SetBall() {
  if (!SoccerPlayer::SetBall()) return false;
  // Drops a reopening still due from an earlier loss, as the zone must stay off while the ball is
  // held.
  zone_.Cancel();
  MyTrigger->SetActive(false);
  return true;
}

void SoccerLevel2Player::RemoveMyBall() {
  SoccerPlayer::RemoveMyBall();
  zone_ = CallAfter(kZoneRest, &SoccerLevel2Player::ActiveTrigger);
}

void SoccerLevel2Player::ActiveTrigger() {
  if (!IsHaveBall) MyTrigger->SetActive(true);
}

}  // namespace tumbrelin
