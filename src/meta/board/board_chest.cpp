/*
 * Builds the chest from sprites and moves it with two clips: a looping one that OnStart plays
 * while the chest waits, and one that OpenChest plays once. The clips find their parts by path,
 * such as "Box/Lid", so the names given in OnAttached must match those in the clips.
 */
#include "meta/board/board_chest.h"

#include "core/widgets/widgets.h"
#include "meta/board/board_rules.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

// Seconds after the key is turned.
constexpr float kOpens = 0.9f, kCloses = 3.5f, kLeaves = 4, kGone = 4.5f;

Clip Waiting() {
  constexpr float kBeat = 1.2f;
  return Clip("ChestStaticAnimation", kBeat)
      .Looping()
      .ScaleY("Box", Swing(1, 1.07f, kBeat))
      .Y("Price", Swing(0, 0.12f, kBeat));
}

Clip Opening() {
  // Copied into the confetti callback, which runs after this function has returned; a captured
  // reference would dangle.
  const auto at = [](Object& chest) { return chest.Position() + Vec2(0, 0.9f); };
  return Clip("ChestOpenAnimation", kGone)
      .Active("Price", Hold(0))
      .Rotation("Box", {{0, 0}, {0.15f, 7}, {0.3f, -7}, {0.45f, 9}, {0.6f, -9}, {0.75f, 6}, {kOpens, 0}})
      .Active("Box/Lid", {{0, 1}, {kOpens, 0}, {kCloses, 1}})
      .Active("Box/Inside", {{0, 0}, {kOpens, 1}, {kCloses, 0}})
      .Active("Cup", {{0, 0}, {kOpens, 1}, {kCloses, 0}})
      .Y("Cup", {{kOpens, 0}, {kOpens + 0.5f, 1.5f, Ease::OutBack}})
      .Scale("Cup",
             {{kOpens, 0.2f}, {kOpens + 0.5f, 1, Ease::OutBack}, {kCloses - 0.4f, 1}, {kCloses, 0, Ease::InBack}})
      .Rotation("Cup/Rays", {{0, 0}, {kGone, -200, Ease::Linear}})
      .Scale("Box", {{kLeaves, 1}, {kGone, 0, Ease::InBack}})
      .At(kOpens,
          [=](Object& chest) {
            PlaySound("board/cup");
            Effects::Confetti(at(chest));
          })
      .At(kCloses, [](Object&) { PlaySound("board/lid"); })
      .At(kLeaves, [](Object&) { PlaySound("ui/whoosh"); });
}

}  // namespace

void BoardGameChestScript::OnAttached() {
  Object& box = Self().SetName("Chest").SetOrder(Order::kActors).AddChild("Box", {0, -0.05f}).SetScale(0.95f);
  box.AddChild("Inside", {0, 0.65f}).Sprite("board/chest_inside").SetActive(false);
  box.AddChild("Front").Sprite("board/chest_box");
  box.AddChild("Lid", {0, 0.67f}).Sprite("board/chest_lid");

  Object& cup = Self().AddChild("Cup", {0, 0.7f}).SetOrder(Order::kLabels).SetActive(false);
  cup.AddChild("Rays").Sprite("ui/rays", Theme::kGold).SetScale(0.5f);
  cup.AddChild("Trophy").Sprite("ui/trophy");

  Object& price = AddPixelSpace(Self().AddChild("Price", {0, 1.7f}).SetOrder(Order::kEffects), "Pixels");
  Object& tag = AddImage(price, "Tag", {{}, {176, 80}}, "ui/pill", Theme::kNight).Self();
  AddImage(tag, "Key", {{-42, 0}, Vec2(58)}, "board/key");
  // Taken from the rules, so that the tag follows a change of price.
  AddText(tag, "Count", {{26, 2}, {84, 60}}, std::to_string(kCupPrice));

  Self().Add<Animator>().Add(Waiting()).Add(Opening());
}

void BoardGameChestScript::OnStart() {
  Self().Require<Animator>().Play("ChestStaticAnimation");
  Tween::Scale(Self().SetScale(0), 1, 0.4f).Eased(Ease::OutBack);
  Effects::Sparkle(Self().Position() + Vec2(0, 0.6f), Theme::kGold);
}

void BoardGameChestScript::OnFrame() {
  if (Input::WasPressed(DebugKey::A)) OpenChest();
}

void BoardGameChestScript::OpenChest() {
  // A second call must not restart the clip or schedule another removal.
  if (std::exchange(is_open_, true)) return;
  Self().Require<Animator>().Play("ChestOpenAnimation");
  PlaySound("board/lock");
  // The clip is just as long, so the object goes when the box has shrunk to nothing.
  Self().DestroyAfter(kGone);
}

}  // namespace tumbrelin
