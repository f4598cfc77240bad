/*
 * Runs the paint gallery: guns that spend and reload balls, the balls themselves, and the riders
 * they hit. A button press or a bot's decision in OnFrame() leads to Shoot(), which takes a ball
 * from the seat's pool, sets its owner and launches it. The ball then ends itself on a hit or out
 * of range by going inactive. Bots predict hits from the same launch speed and rider speeds that
 * move the real objects.
 */
#include "minigames/aiming/paint/paint_game.h"

#include "core/minigame/object_poller.h"
#include "minigames/aiming/paint/paint_tags.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {

void PaintGamePlayer::OnCreated() { BulletCount = kMagazine; }

void PaintGamePlayer::OnStart() {
  if (!IsAIPlayer) return;
  NeedTiemr = Random().Float(BotPause[0], BotPause[1]);
  eye_ = Random().Float(Misjudge[0], Misjudge[1]);
  misjudged_ = Random().Float(-eye_, eye_);
  // Riders are looked up here rather than in OnCreated(), since the scene adds them after the
  // guns.
  for (std::string_view tag : PaintTags::kTracks) {
    for (const Ref<Object>& object : Scene::Current().FindAllWithTag(tag))
      riders_.push_back(object->Require<TrackRider>());
  }
  for (const Ref<Object>& box : Scene::Current().FindAllWithTag(PaintTags::kBox)) {
    riders_.push_back(box->Require<TrackRider>());
  }
}

void PaintGamePlayer::OnFrame() {
  if (!IsMove) return;
  // The timer runs only while a ball is missing, and a further shot doesn't restart it. An empty
  // magazine takes 5 * 1.3 = 6.5 seconds to fill.
  if (BulletCount < kMagazine) {
    ReloadTimer += Time::Delta();
    if (ReloadTimer >= kReload) {
      ReloadTimer = 0;
      ++BulletCount;
      UpdateBullets();
    }
  }
  if (!IsAIPlayer) return;
  NeedTiemr -= Time::Delta();
  // Once the pause is over, a bot looks again in each frame until a shot is worth it, with the
  // same misjudgement throughout.
  if (NeedTiemr > 0 || BulletCount <= 0 || !WorthAShot()) return;
  PlayerButtonDownAI();
  NeedTiemr = Random().Float(BotPause[0], BotPause[1]);
  misjudged_ = Random().Float(-eye_, eye_);
}

bool PaintGamePlayer::WorthAShot() const {
  const Vec2 from = Self().Position() + Rotated(ShootTransform, Self().Rotation());
  const Vec2 way = Heading();
  float first = BallRange / kLaunch;  // seconds until the ball meets something
  bool scores = false;
  for (const Ref<TrackRider>& rider : riders_) {
    const Vec2 at = rider->Self().Position();
    // Positive when the rider lies ahead of the muzzle, whether the gun fires up or down.
    const float climb = (at.y - from.y) * (way.y > 0 ? 1.f : -1.f);
    if (std::abs(way.y) < 1e-3f || climb <= 0) continue;
    // A climb of 3 units at way.y = 0.8 takes 3 / (0.8 * 9.5), about 0.39 seconds, in which a
    // rider at 2.1 units a second moves about 0.83.
    const float seconds = climb / (std::abs(way.y) * kLaunch);
    if (seconds >= first) continue;
    const float ballX = from.x + way.x * kLaunch * seconds;
    const float riderX = at.x + rider->Speed * seconds + misjudged_;
    if (std::abs(riderX - ballX) > rider->HalfWidth) continue;
    // Only an earlier meeting gets this far, so a box in front of a target overrules it, whatever
    // the order of the list.
    first = seconds;
    scores = rider->Scores;
  }
  return scores;
}

void PaintGamePlayer::PlayerButtonDown() {
  if (!IsAIPlayer) Shoot();
}

void PaintGamePlayer::PlayerButtonDownAI() {
  if (IsAIPlayer) Shoot();
}

void PaintGamePlayer::Shoot() {
  if (!IsMove || BulletCount <= 0) return;
  --BulletCount;
  UpdateBullets();
  Anim->Restart("PaintShootAnimation");
  PlaySound(RandomLook().Pick({"paint/shot1", "paint/shot2"}), 0.6f, RandomLook().Float(0.95f, 1.05f));
  const Vec2 muzzle = Self().Position() + Rotated(ShootTransform, Self().Rotation());
  // Its up axis along the gun's heading.
  Object* ball = ObjectPoller::Instance().SpawnFromPool(Tag, muzzle, Self().Rotation() - 90);
  if (!ball) return;
  PaintGameBulletScript& script = ball->Require<PaintGameBulletScript>();
  script.playerID = Owner;
  script.ForcePower = kLaunch;
  // Comes last, as Launch() reads ForcePower and takes the ball's present position as the start of
  // its range.
  script.Launch();
  Effects::Poof(muzzle, kWhite.WithAlpha(0.8f), 0.4f);
}

void PaintGameBulletScript::Launch() {
  from_ = Self().Position();
  // From rest, whatever it was doing when the pool took it back.
  Body& body = Self().Require<Body>();
  body.Halt();
  body.SetVelocity(Self().Up() * ForcePower);
}

void PaintGameBulletScript::OnFrame() {
  if (Distance(Self().Position(), from_) > Range) Self().SetActive(false);
}

void PaintGameBulletScript::OnTriggerEnter(const Contact& contact) {
  Object& other = *contact.other;
  auto& controller = RoundController::Current<TimedScoreController>();
  for (std::size_t kind = 0; kind < PaintTags::kTracks.size(); ++kind) {
    if (!other.HasTag(PaintTags::kTracks[kind])) continue;
    // After the end a ball flies on through targets, without a splash or points.
    if (controller.IsGameOver()) return;
    Splash(other, Self().Position(), false);
    // The place of the tag in kTracks sets the worth: 10 for the first, 20 for the second, 30 for
    // the third.
    const int points = 10 * static_cast<int>(kind + 1);
    controller.AddScore(playerID, points);
    Effects::RisingScore(other.Position() + Vec2(0, 0.6f), points, playerID);
    Self().SetActive(false);
    return;
  }
  if (!other.HasTag(PaintTags::kBox)) return;
  Splash(other, Self().Position(), true);
  Self().SetActive(false);
}

void TrackRider::OnFrame() {
  if (!RoundController::Current().IsStart() && RoundController::Current().IsGameOver()) return;
  Self().Move({Speed * Time::Delta(), 0});
  const float x = Self().Position().x;
  if (Turns) {
    // The check on direction keeps a rider still beyond Reach from turning again in the next frame
    // and getting stuck there.
    if ((x > Reach && Speed > 0) || (x < -Reach && Speed < 0)) Speed = -Speed;
    return;
  }
  // Shifting by the full width keeps the overshoot, and so the spacing between riders: with a
  // Reach of 13, 13.1 becomes -12.9.
  if (x > Reach) Self().SetPosition({x - 2 * Reach, Self().Position().y});
  if (x < -Reach) Self().SetPosition({x + 2 * Reach, Self().Position().y});
}

}  // namespace tumbrelin
