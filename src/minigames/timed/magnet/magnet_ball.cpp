/*
 * Takes a pooled piece from lying free, to held by a magnet, to sinking into a goal. Trigger
 * events change that state, and OnFrame moves the piece towards whatever TragetTransform points
 * at. The layer and the name change with the state, and a bot's Think reads both to judge whether
 * its chosen piece is still free. MSence->Pucks records what a magnet holds, so a catch, a release
 * and a score each update it along with the piece's own flags.
 */
#include "minigames/timed/magnet/magnet_ball.h"

#include "minigames/kit/effects.h"
#include "minigames/timed/magnet/magnet_game_controller.h"
#include "minigames/timed/magnet/magnet_goal.h"
#include "minigames/timed/magnet/magnet_tags.h"
#include "minigames/timed/magnet/magnete_sence.h"

namespace tumbrelin {
namespace {

// Free pieces lie among the things on the ground; a held one hangs before its robot.
constexpr int kFreeOrder = Order::kItems, kHeldOrder = Order::kActors + 5;
constexpr float kLiftTime = 0.15f;  // seconds

MagnetGameController& Controller() { return RoundController::Current<MagnetGameController>(); }

}  // namespace

void MagnetBall::OnObjectSpawn() {
  Self().SetScale(StartSize).SetName(std::string(MagnetTags::kBall)).SetLayer(MagnetTags::kFreeLayer);
  Self().Require<Body>().Halt();
  Draw(false);
  // A lift or drop left over from the last use would otherwise go on moving the picture after the
  // reset below.
  Tween::KillAll(*Picture);
  Picture->SetLocalPosition(Vec2(0));
  // Starts full, so that a fresh piece can ring at its first touch.
  SoundTimer = kSoundGap;
  MSence = nullptr;
  FlytoTarget = IsParent = Goal = IsPlaySound = false;
  TragetTransform = nullptr;
}

void MagnetBall::OnFrame() {
  if (Goal && TragetTransform) {
    Self().SetPosition(MoveTowards(Self().Position(), TragetTransform->Position(), kGoalPull * Time::Delta()));
    // At 60 frames a second this closes 8/60, about 0.13, of what is left each frame. The cap
    // keeps a frame longer than 0.125 s from shrinking the piece past FinishSize.
    const float part = std::min(kShrinkRate * Time::Delta(), 1.f);
    Self().SetScale(Self().Scale() + (FinishSize - Self().Scale()) * part);
  } else if (FlytoTarget && TragetTransform) {
    Self().SetPosition(MoveTowards(Self().Position(), TragetTransform->Position(), kMagnetPull * Time::Delta()));
  }
  if (!IsPlaySound) SoundTimer += Time::Delta();
  // Once the round is over the pieces lie still.
  if (Controller().IsGameOver()) Self().Require<Body>().Halt();
}

void MagnetBall::OnTriggerEnter(const Contact& contact) {
  Object& other = *contact.other;
  if (other.HasTag(MagnetTags::kFinish) && !IsParent && !Goal) {
    if (MagneteSence* sense = other.Get<MagneteSence>()) Catch(*sense);
  } else if (other.HasTag(MagnetTags::kRocket) && !Goal && Controller().IsStart()) {
    Score(other);
  }
}

void MagnetBall::Catch(MagneteSence& sense) {
  // A magnet holds one piece at a time; a second one that touches it stays free.
  if (!sense.Pucks.empty()) return;
  sense.Pucks.emplace_back(*this);
  MSence = sense;
  Self().SetName(sense.Self().Name());
  if (IsBomb) {
    sense.SetBomb();
  } else {
    sense.SetBall();
  }
  Self().SetLayer(MagnetTags::kHeldLayer);
  Draw(true);
  TragetTransform = sense.Self();
  FlytoTarget = IsParent = true;
  // Only the picture rises; the piece itself keeps its place on the field.
  Tween::Move(*Picture, {0, HeldLift}, kLiftTime).Eased(Ease::OutBack);
  Ring();
}

void MagnetBall::OnTriggerExit(const Contact& contact) {
  // Only the magnet that holds it lets it go, and only when that magnet is switched off: a robot that turns about
  // swings its magnet past the piece faster than the piece flies after it, and the piece must not drop for that.
  if (!IsParent || Goal || !MSence || contact.other != &MSence->Self() || MSence->Self().IsActive()) return;
  Release();
}

void MagnetBall::Release() {
  Self().SetName(std::string(MagnetTags::kBall));
  std::erase(MSence->Pucks, Ref<MagnetBall>(*this));
  MSence->RemoveBall();
  MSence = nullptr;
  Draw(false);
  TragetTransform = nullptr;
  FlytoTarget = IsParent = false;
  Self().SetLayer(MagnetTags::kFreeLayer);
  IsPlaySound = false;
  Tween::Move(*Picture, Vec2(0), kLiftTime).Eased(Ease::OutBounce);
}

void MagnetBall::Score(Object& goal) {
  // From here on both trigger handlers ignore the piece, so it scores only once.
  Goal = true;
  Self().SetLayer(MagnetTags::kHeldLayer);
  // A piece pushed in without a magnet has no holder to clear.
  if (MSence) {
    std::erase(MSence->Pucks, Ref<MagnetBall>(*this));
    MSence->RemoveBall();
  }
  FlytoTarget = false;
  TragetTransform = goal;
  PlaySound(RandomLook().Pick({"magnet/goal1", "magnet/goal2"}), 0.7f);
  MagnetGoal& scorer = goal.Require<MagnetGoal>();
  if (IsBomb) {
    scorer.SetBomb();
  } else if (IsGold) {
    scorer.SetGoldGoal();
  } else {
    scorer.SetGoal();
  }
  CallAfter(kSinkTime, &MagnetBall::DestroyBall);
}

void MagnetBall::DestroyBall() {
  TragetTransform = nullptr;
  Self().SetActive(false);
}

void MagnetBall::OnContactEnter(const Contact& contact) {
  if (contact.other->HasTag(MagnetTags::kWall) || contact.other->HasTag(MagnetTags::kGround)) Ring();
}

// After a ring the piece stays silent until Release clears IsPlaySound, and only then does the
// timer run again. A piece let go that hits a wall 1 s later makes no sound; one that hits it
// after 2 s does.
void MagnetBall::Ring() {
  if (IsPlaySound || SoundTimer < kSoundGap) return;
  PlaySound(RandomLook().Pick({"magnet/clink1", "magnet/clink2", "magnet/clink3"}), 0.5f,
            RandomLook().Float(0.9f, 1.1f));
  SoundTimer = 0;
  IsPlaySound = true;
}

void MagnetBall::Draw(bool held) {
  Picture->SetOrder(held ? kHeldOrder : kFreeOrder);
  ShadowSprite->SetOrder(held ? Order::kShadows + 1 : Order::kShadows);
}

}  // namespace tumbrelin
