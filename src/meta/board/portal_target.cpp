/*
 * Steers a sight over the board until a tap picks a piece in range, then breaks that piece's
 * shield or swaps its place with the user's piece. While steering lasts, a frame moves the sight,
 * tints it by whether a piece is in range, and handles a tap; a tap on nothing only buzzes. A
 * successful pick ends steering for good and starts one of two routines, both of which finish in
 * `NextPlayer`, where the turn is handed back and the sight destroyed.
 */
#include "meta/board/portal_target.h"

#include "core/widgets/theme.h"
#include "economy/customization/worn_effect.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kCheckRadius = 1.4f;  // units
constexpr Vec2 kAtChest{0, 0.5f};

void OpenPortal(Vec2 position) {
  constexpr float kOpenFor = 3.9f;  // seconds
  Object& portal = Scene::Current().Add("Portal", position).SetOrder(Order::kItems).SetScale(0);
  Tween::Rotate(portal.AddChild("Swirl").Sprite("board/portal"), -1500, kOpenFor + 0.4f).Eased(Ease::Linear);
  // The closing tween ends at 3.9 + 0.4 = 4.3 seconds, exactly as long as the swirl turns, so the
  // portal spins until it is destroyed.
  Tween::Scale(portal, {2.1f, 1.7f}, 0.5f).Eased(Ease::OutBack);
  Tween::Scale(portal, 0, 0.4f).Eased(Ease::InBack).Delay(kOpenFor).Then([&portal] { portal.Destroy(); });
}

}  // namespace

void PortalTargetScript::OnCreated() {
  MySprite = Self().AddChild("Sight", kAtChest).SetOrder(Order::kLabels).Add<SpriteRenderer>("board/crosshair");
  Game().View->ChangeZoom();
}

BoardPlayer* PortalTargetScript::PieceInSight() const {
  BoardPlayer* nearest = nullptr;
  // `least` is both the range and the best distance so far: of pieces at 1.2 and 0.9 units the
  // second wins, and one at exactly 1.4 is out of reach.
  float least = kCheckRadius;
  for (const Ref<BoardPlayer>& piece : Game().ActivePlayers) {
    const float distance = Distance(piece->Self().Position(), Self().Position());
    if (piece == Player || !piece->IsLive() || distance >= least) continue;
    nearest = piece.Get();
    least = distance;
  }
  return nearest;
}

void PortalTargetScript::OnFrame() {
  if (!IsCanMove) return;
  const StickGesture::Reading stick = ReadStick();
  Hover(stick.tilt);
  BoardPlayer* puck = PieceInSight();
  MySprite->Tint = puck ? Theme::kGreen : Theme::kRed;
  if (!stick.tapped) return;
  if (!puck) {
    Tween::Punch(MySprite->Self(), 0.3f);
    return PlaySound("ui/error");
  }
  // Later frames return at the top, so a second tap can't start another routine while the first
  // one waits.
  IsCanMove = false;
  MySprite->SetEnabled(false);
  Game().DeactivateJoystick();
  Game().Tell(puck->IsShield ? "board.use-shield" : "board.teleport");
  StartRoutine(puck->IsShield ? BreakShield(puck) : Swap(puck));
}

Routine PortalTargetScript::BreakShield(Ref<BoardPlayer> other) {
  Effects::Hit(other->Self().Position() + kAtChest, 1.5f);
  other->DeactivateShield();
  co_await Wait(1.5f);
  NextPlayer();
}

Routine PortalTargetScript::Swap(Ref<BoardPlayer> other) {
  const std::array<Ref<BoardPlayer>, 2> both{Player, other};
  for (const auto& piece : both) OpenPortal(piece->Self().Position());
  PlaySound("fx/shield-on", 1, 0.7f);
  co_await Wait(1.5f);

  for (const auto& piece : both) {
    piece->IsTeleport = true;
    piece->Look->Vanish();
  }
  PlaySound("fx/teleport");
  co_await Wait(0.55f);

  // Both places are read before either piece moves; otherwise the two would end up on the same
  // spot.
  const Vec2 here = Player->Self().Position(), there = other->Self().Position();
  for (const auto& piece : both) {
    Effects::Hit(piece->Self().Position());
    piece->Self().GetInChildren<PlayerParticlesEffect>()->DeactivateParticle();
  }
  Player->Self().SetPosition(there);
  other->Self().SetPosition(here);
  co_await Wait(1);

  for (const auto& piece : both) {
    piece->Look->GrowIn();
    piece->Self().GetInChildren<PlayerParticlesEffect>()->ActivateParticles();
  }
  PlaySound("fx/poof");
  co_await Wait(1.5f);

  for (const auto& piece : both) piece->IsTeleport = false;
  NextPlayer();
}

void PortalTargetScript::NextPlayer() {
  Game().View->ChangeZoom();
  Game().Tell("board.stopped");
  Player->StandPlayer();
  Self().Destroy();
}

}  // namespace tumbrelin
