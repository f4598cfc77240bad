/*
 * Moves a figure over the floor blocks and keeps each claim in the block's own name, so there is
 * no separate list of owners. Paint writes that name and IsOwn reads it for the bot's choices. In
 * the first level TakeColorBox counts the claimed names and then changes them, which leaves those
 * blocks open to be claimed again; in the second, Paint scores directly when the name changes.
 * Think steers the bots between boxes and blocks, while the contact handlers do the painting and
 * taking.
 */
#include "minigames/timed/colour/color_player.h"

#include "core/session/palette.h"
#include "minigames/kit/effects.h"
#include "minigames/timed/colour/box_life_time.h"
#include "minigames/timed/colour/color_game_controller.h"
#include "minigames/timed/colour/colour_tags.h"

namespace tumbrelin {
namespace {

constexpr int kNearestFew = 4;
/// Blocks closer than this overlap the figure already: only one that it enters takes its colour.
constexpr float kStandingIn = 0.9f;  // units

void Tint(Object& block, Color color) {
  if (auto* sprite = block.Get<SpriteRenderer>()) sprite->Paint = color;
}

}  // namespace

void ColorPlayer::OnCreated() {
  MyColor = ColorOf(Owner);
  if (IsAIPlayer) MoveSpeed = BotMoveSpeed;
  Walker::OnCreated();
}

void ColorPlayer::OnStart() {
  Controller = Camera::Main()->Self().Get<ColorGameController>();
  for (const Ref<Object>& block : Scene::Current().FindAllWithTag(ColourTags::kColorBlock)) blocks_.push_back(block);
}

void ColorPlayer::OnPlayStarted() {
  // The blocks it already stands on were entered before anything could be painted.
  const auto& body = Self().Require<Collider>();
  for (const Ref<Object>& block : blocks_) {
    if (const auto* area = block ? block->Get<Collider>() : nullptr; area && body.IsTouching(*area)) Paint(*block);
  }
}

bool ColorPlayer::IsOwn(const Object& block) const { return block.Name() == (IsLevel2 ? Self().Name() : BlockName); }

bool ColorPlayer::MoveOff() {
  // A refused stun leaves the bot's target and look timer as they were.
  if (!Stun(StunTime)) return false;
  PlaySound(Random().Pick({"colour/boing1", "colour/boing2"}), 0.8f);
  lookTimer = 0;
  Puck = nullptr;
  return true;
}

int ColorPlayer::Claimed() const {
  return static_cast<int>(std::ranges::count_if(blocks_, [this](const Ref<Object>& b) { return b && IsOwn(*b); }));
}

void ColorPlayer::Think() {
  const Object* box = Target();
  // A colour box is dropped before the look timer runs: with `BankAt` at 7 and 6 blocks claimed,
  // the timer goes back to 0 and the bot keeps to blocks.
  if (box && box->HasTag(ColourTags::kFinish) && Claimed() < BankAt) box = nullptr;
  if (box) {
    lookTimer += Time::Delta();
    if (lookTimer >= kLookTime) {
      return WalkTo(box->Position(), Random().Float(kLeastPace, kMostPace) * MoveSpeed);
    }
  } else {
    lookTimer = 0;
  }
  chosen_for_ += Time::Delta();
  // `chosen_for_` stands still while the bot walks to a box, since that path returns earlier.
  // NextBlock leaves out the current choice, so giving up on a block leads to another one or to
  // none, never straight back to it.
  if (!Puck || IsOwn(*Puck) || chosen_for_ > kGiveUpAfter) {
    Puck = NextBlock();
    chosen_for_ = 0;
  }
  if (!Puck) return Roam();
  WalkTo(Puck->Position(), MoveSpeed);
}

Object* ColorPlayer::NextBlock() const {
  const Vec2 from = Self().Position();
  std::vector<std::pair<float, Object*>> near;
  for (const Ref<Object>& block : blocks_) {
    if (!block || IsOwn(*block) || block == Puck) continue;
    const float distance = Distance(block->Position(), from);
    if (distance > kStandingIn) near.emplace_back(distance, &*block);
  }
  if (near.empty()) return nullptr;
  // Only the front few need to be in order. With 2 blocks left, `few` is 2 and the draw is index 0
  // or 1.
  const auto few = std::min<std::ptrdiff_t>(kNearestFew, std::ssize(near));
  std::ranges::partial_sort(near, near.begin() + few, {}, &std::pair<float, Object*>::first);
  return near[static_cast<std::size_t>(Random().Int(0, static_cast<int>(few) - 1))].second;
}

void ColorPlayer::OnContactEnter(const Contact& contact) {
  if (contact.other->HasTag(kPlayerTag)) {
    const Vec2 towards = contact.point - Self().Position();
    // A contact right at the figure's centre gives no direction to push along.
    if (towards != Vec2(0)) Self().Require<Body>().AddImpulse(-force * Normalized(towards));
    return;
  }
  // Once the round is over nothing is taken; a box that two figures reach in one step goes to the first.
  Object& box = contact.otherCollider->Self();
  // TakeColorBox and TakeRocketBox use `Controller` unchecked and rely on this test.
  if (!IsMove || !Controller || box.IsDoomed()) return;
  if (box.HasTag(ColourTags::kFinish)) TakeColorBox(box);
  if (box.HasTag(ColourTags::kRocket)) TakeRocketBox(box);
}

void ColorPlayer::OnTriggerEnter(const Contact& contact) {
  if (IsMove && contact.other->HasTag(ColourTags::kColorBlock)) Paint(*contact.other);
}

void ColorPlayer::Paint(Object& block) {
  Tint(block, MyColor);
  if (!IsLevel2) {
    block.SetName(BlockName);
    return;
  }
  // Crossing its own block again scores nothing; only a change of name does.
  if (block.Name() == Self().Name()) return;
  block.SetName(Self().Name());
  if (!Controller) return;
  if (Time::SinceSceneStart() - painted_sound_at_ >= kPaintSoundGap) {
    painted_sound_at_ = Time::SinceSceneStart();
    PlaySound("colour/paint", IsAIPlayer ? 0.25f : 0.45f, Random().Float(0.9f, 1.15f));
  }
  Tween::Punch(block, 0.12f, 0.25f);
  Controller->AddScore(Owner, 1);
}

// The new name matches no claim, so a later box cannot bank the same blocks until they are painted
// again. With nothing claimed the box is still used up, for 0 points.
void ColorPlayer::TakeColorBox(Object& box) {
  Controller->BoxGone(false, box.Name());
  int count = 0;
  for (const Ref<Object>& block : blocks_) {
    if (!block || block->Name() != BlockName) continue;
    Tint(*block, BlockColor);
    block->SetName(std::string(ColourTags::kBankedBlock));
    Tween::Punch(*block, 0.15f, 0.3f);
    ++count;
  }
  Controller->Bank(Owner, count);
  PlaySound("colour/bank", 0.8f);
  Effects::RisingText(Self().Position() + Vec2(0, 1.2f), "+" + std::to_string(count), ColorOf(Owner), 1.2f);
  if (SparkPrefab) Scene::Current().Spawn(SparkPrefab, box.Position(), box.Rotation());
  box.Destroy();
}

void ColorPlayer::TakeRocketBox(Object& box) {
  Controller->BoxGone(true, box.Name());
  PlaySound("colour/launch", 0.8f);
  if (RocketPrefabPrefab) Scene::Current().Spawn(RocketPrefabPrefab, Self().Position());
  if (SparkPrefab) Scene::Current().Spawn(SparkPrefab, box.Position(), box.Rotation());
  box.Destroy();
}

}  // namespace tumbrelin
