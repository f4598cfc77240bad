/*
 * Runs the bomb car from its arrival to its blast. Each frame burns the fuse, then either blows
 * the car up or ticks and drives it, while the player's piece holds the remote and faces the car.
 * The blast ends the remote pose, calls `ReturnCube` on the player and destroys the car.
 */
#include "meta/board/bomb_car.h"

#include "core/widgets/theme.h"
#include "meta/board/board_effects.h"
#include "minigames/kit/effects.h"

namespace tumbrelin {
namespace {

constexpr float kMoveSpeed = 5;       // units a second
constexpr float kBlastRadius = 1.7f;  // units

}  // namespace

void BombCarScript::OnCreated() {
  Self().SetOrder(Order::kActors).Sprite("fx/shadow");
  Self()
      .AddChild("Reach")
      .Sprite("board/tile_ring", Theme::kRed.WithAlpha(0.45f))
      .SetOrder(Order::kShadows)
      .SetScale(2.2f);
  picture_ = Self().AddChild("Facing", {0, 0.22f}).AddChild("Car").Sprite("board/bomb_car");
  picture_->Add<Animator>().Add(Clip("BombCarAnimation", 0.16f).Looping().Y("", Swing(0, 0.06f, 0.16f)));
  CarEngine = Self().Add<AudioSource>();
  CarEngine->ClipName = "engines/kart";
  CarEngine->Loop = true;
  Effects::Poof(Self().Position());
  Player->Look->Play(PieceLook::kRemote);
}

void BombCarScript::OnFrame() {
  const StickGesture::Reading stick = ReadStick();
  BonusTime -= Time::Delta();
  // Tested before the rest, so that the last frame neither ticks nor drives.
  if (stick.tapped || BonusTime <= 0) return BlowUp();
  Tick();
  Player->Look->Face(Self().Position() - Player->Self().Position());
  if (stick.Steers()) return Drive(stick.tilt);
  CarEngine->Stop();
  picture_->Require<Animator>().Stop();
}

void BombCarScript::Drive(Vec2 tilt) {
  Self().SetPosition(Game().Tiles->Layout.Walk(Self().Position(), tilt * kMoveSpeed * Time::Delta()));
  // A nearly vertical tilt keeps the last facing, which stops the car from flickering between left
  // and right.
  if (std::abs(tilt.x) > 0.1f) picture_->Parent()->SetScale({tilt.x < 0 ? -1 : 1, 1});
  picture_->Require<Animator>().Play("BombCarAnimation");
  if (!CarEngine->IsPlaying()) CarEngine->Play();
}

void BombCarScript::Tick() {
  constexpr float kEvery = 0.3f;  // seconds
  if ((BombSoundTimer += Time::Delta()) < kEvery) return;
  BombSoundTimer = 0;
  // The first tick plays at 1.15. Six seconds hold at most 20 ticks, so the pitch stays within
  // about 2.1.
  PlaySound("board/fuse", 1, pitch_ += 0.05f);
  Tween::Punch(*picture_, 0.15f, 0.2f);
}

void BombCarScript::BlowUp() {
  Explode(Self().Position(), kBlastRadius, Harm::kBlast, Player->Owner);
  Game().Tell("board.boom");
  Player->Look->Play(PieceLook::kStop);
  Player->ReturnCube();
  Self().Destroy();
}

}  // namespace tumbrelin
