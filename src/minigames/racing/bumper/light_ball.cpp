/*
 * Handles the light balls' launch, contacts, colour and scoring. Ownership sits in two places: the
 * object's name, which `Owner()` reads for scoring, and `PlayerKey`, which `GetColor()` reads, so
 * both have to be set before the colour is asked for. A contact throws sparks and rebounds the
 * ball; a goal compares the owner with the goal's seat and adds or takes a point.
 */
#include "minigames/racing/bumper/light_ball.h"

#include "core/session/palette.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/seat_player.h"
#include "minigames/racing/bumper/bumper_light_game_controller.h"
#include "minigames/racing/bumper/bumper_tags.h"

namespace tumbrelin {
namespace {

constexpr float kGlowOpacity = 40.f / 255;
// How the glow around an owner's ball is seen, besides its tint.
constexpr float kHaloOpacity = 0.85f;
constexpr Color kBlackBall = Color::Bytes(10, 10, 10);

}  // namespace

void LightBall::OnObjectSpawn() {
  BouncingBall::OnObjectSpawn();
  // A ball handed out again belongs to nobody until a bumper touches it.
  Self().SetName(std::string(BumperTags::kUnowned));
  // `PlayerKey` keeps its last value here, but scoring goes by the name, so the ball still counts
  // as nobody's.
  for (const Ref<SpriteRenderer>& glow : Sprites) glow->Self().SetActive(false);
  MySprite->Tint = kWhite;
  PlaySound("bumper/spark_launch", 0.55f);
}

void LightBall::GetColor() {
  if (IsFinish) return;
  const Color color = ColorOf(PlayerKey, 0);
  for (std::size_t i = 0; i < Sprites.size(); ++i) {
    Sprites[i]->Self().SetActive(true);
    // The first sprite gets 0.85, the others 160/255, about 0.63.
    Sprites[i]->Tint = color.WithAlpha(i == 0 ? kHaloOpacity : kGlowOpacity * 4);
  }
  const bool black = color.r == 0 && color.g == 0 && color.b == 0;
  MySprite->Tint = black ? kBlackBall : color;
}

void LightBall::OnContactEnter(const Contact& contact) {
  if (IsFinish) return;
  ObjectPoller::Instance().SpawnFromPool(BumperTags::kSparkles, contact.point, Self().Rotation());
  const bool bumper = contact.other->HasTag(kPlayerTag);
  Rebound(contact, bumper ? Kick : 1, !bumper);
  PlaySound(Random().Pick({"bumper/zap1", "bumper/zap2", "bumper/zap3"}), 0.4f);
}

void LightBall::OnTriggerEnter(const Contact& contact) {
  const std::optional<Seat> goal = EnterGoal(contact);
  if (!goal) return;
  auto& controller = RoundController::Current<BumperLightGameController>();
  // Comes before the owner check, because an unowned ball also has to reach the controller
  // although it scores nothing.
  controller.BallResume();
  PlaySound(Random().Pick({"bumper/goal1", "bumper/goal2"}), 0.8f, 1.15f);
  const std::optional<Seat> owner = Owner();
  Effects::Ring(Self().Position(), 0.9f, owner ? ColorOf(*owner) : kWhite);
  if (!owner) return;
  if (*owner == *goal) {
    controller.RemovePoint(*owner, Self().Position());
  } else {
    controller.AddPoint(*owner, Self().Position());
  }
}

}  // namespace tumbrelin
