/*
 * Makes the short-lived things on the board: blasts, hearts and pop-ups over a piece. An explosion
 * is split in two, a tagged trigger that does the harm and a scorch mark, sparks and sound that
 * are only for show. The pop-ups share AddPopUp, which removes them when they have faded, so
 * callers just fill the pixel space it returns and keep no reference to it.
 */
#include "meta/board/board_effects.h"

#include "core/minigame/game_camera.h"
#include "core/widgets/widgets.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

/// Something that springs up over a piece's head, rises and fades. Returns its pixel space.
Object& AddPopUp(std::string name, Vec2 position) {
  constexpr float kSeconds = 1.8f;
  const Vec2 overhead = position + Vec2(0, 2.2f);
  Object& popUp = Scene::Current().Add(std::move(name), overhead).SetOrder(Order::kLabels + 1).SetScale(0.2f);
  Tween::Scale(popUp, 1, 0.3f).Eased(Ease::OutBack);
  Tween::Move(popUp, overhead + Vec2(0, 0.8f), kSeconds);
  // The fade begins at 1.5 s and ends with the rise at 1.8 s. Destroying the pop-up takes along
  // whatever the caller has put in its pixel space.
  Tween::Fade(popUp, 0, 0.3f).Delay(kSeconds - 0.3f).Then([&popUp] { popUp.Destroy(); });
  return AddPixelSpace(popUp, "Pixels");
}

// Throws as many key pictures as flying says, so a text of "+3" comes with three of them.
void ShowKeys(Vec2 position, std::string text, Color color, int flying) {
  Object& popUp = AddPopUp("KeysText", position);
  AddImage(popUp, "Key", {{-80, 0}, Vec2(110)}, "board/key");
  AddText(popUp, "Count", {{60, 0}, {190, 130}}, std::move(text), {.size = 110, .color = color});
  // clang-format off
  SpawnParticles({.picture = "board/key", .burst = flying, .life = {0.7f, 0.9f}, .speed = {4, 6}, .spread = 90,
                  .size = {0.55f}, .rotation = {0, 360}, .spin = {-400, 400}, .gravity = {0, -13}, .fadeOut = 0.2f},
                 position + Vec2(0, 0.5f));
  // clang-format on
}

}  // namespace

void Explode(Vec2 position, float radius, const std::string& tag, Seat seat) {
  constexpr float kHurtsFor = 0.15f, kScorchLasts = 6;  // seconds
  Scene& scene = Scene::Current();
  // The name says whose blast it is and the tag whom it hurts. The trigger is gone after 0.15 s,
  // long before the scorch mark, so a piece that walks over the mark later is not hurt.
  scene.Add(ObjectNameOf(seat), position).SetTag(tag).CircleTrigger(radius).DestroyAfter(kHurtsFor);
  Object& scorch = scene.Add("Scorch", position).Sprite("fx/scorch", Order::kShadows).SetScale(radius * 1.2f);
  // InQuad keeps the mark dark at first: after 3 of the 6 seconds only a quarter of it has faded.
  Tween::Fade(scorch, 0, kScorchLasts).Eased(Ease::InQuad).Then([&scorch] { scorch.Destroy(); });
  Effects::Explosion(position + Vec2(0, 0.3f), radius);
  PlaySound("fx/explosion");
  ShakeCamera();
}

void ShowHealing(Vec2 position) {
  // clang-format off
  SpawnParticles({.picture = "ui/heart", .burst = 9, .life = {0.8f, 1.3f}, .speed = {1, 2.4f}, .spread = 50,
                  .radius = 0.6f, .size = {0.35f, 0.6f}, .fadeIn = 0.15f}, position + Vec2(0, 0.6f));
  // clang-format on
  Effects::Ring(position, 1.3f, Theme::kGreen);
  PlaySound("board/heal");
}

void ShowKeysWon(Vec2 position, int count) {
  ShowKeys(position, fmt::format("+{}", count), Theme::kGreen, count);
  PlaySound("board/keys-won");
}

void ShowKeysLost(Vec2 position, int count) {
  // The count comes in positive, since the sign is written here and the same number sets how many
  // keys fly.
  ShowKeys(position, fmt::format("-{}", count), Theme::kRed, count);
  PlaySound("board/keys-lost");
}

void ShowBonusWon(Vec2 position, BonusKind kind) {
  Object& popUp = AddPopUp("BoardBonus", position);
  AddRays(popUp, {0, 40}, 380, Theme::kGold);
  AddImage(popUp, "Icon", {{0, 40}, Vec2(190)}, LookOf(kind).icon);
  AddLabel(popUp, "Name", {{0, -76}, {440, 70}}, LookOf(kind).name, {.size = 56});
  PlaySound("round/bonus");
}

BonusLook LookOf(BonusKind kind) {
  // Indexed by the value of BonusKind, so the order must follow the enum. Value 2 gives "shield",
  // and with it "board/bonus_shield", "board.shield" and "board.use-shield".
  constexpr const char* kNames[] = {"launcher", "health", "shield", "car", "teleport", "plane", "rocket"};
  const std::string name = kNames[static_cast<int>(kind)];
  return {"board/bonus_" + name, "board." + name, "board.use-" + name};
}

}  // namespace tumbrelin
