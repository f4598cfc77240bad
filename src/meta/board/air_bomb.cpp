/*
 * Carries an air raid from aim to blast in three steps, each spawning the next. The sight follows
 * the stick until a tap, then spawns a plane at a random spawn point and destroys itself. The
 * plane drops bombs near the target, and each explodes when its fall ends.
 */
#include "meta/board/air_bomb.h"

#include "core/widgets/theme.h"
#include "meta/board/board_effects.h"
#include "minigames/kit/scenery.h"

namespace tumbrelin {
namespace {

constexpr float kPlaneSpeed = 15;  // units a second
constexpr int kBombs = 6;
// Units.
constexpr float kBombingRange = 8;
constexpr float kAltitude = 2.6f;
constexpr float kBlastRadius = 1.3f;
// Seconds.
constexpr float kPlaneLifeTime = 8;
constexpr float kBombEvery = 0.15f;
constexpr float kFall = 1.4f;

}  // namespace

void AirBombTarget::OnCreated() {
  Object& sight = Self().AddChild("Sight").SetOrder(Order::kLabels).SetScale(1.3f);
  Animate(sight.Sprite("board/crosshair", Theme::kCoral), Motion::Spin);
  Game().View->ChangeZoomPlane();
}

void AirBombTarget::OnFrame() {
  const StickGesture::Reading stick = ReadStick();
  Hover(stick.tilt);
  if (!stick.tapped) return;

  const std::vector<Ref<Object>> spawnPoints = Scene::Current().FindAllWithTag("Spawnpoint");
  const Vec2 from = Random().Pick(spawnPoints)->Position(), target = Self().Position();
  const auto build = [&](Object& plane) { plane.SetName(Self().Name()).With<BoardPlaneScript>(*Player, target); };
  // The plane flies along its Up, hence the 90 degrees less: a target straight to the right has
  // angle 0, and a rotation of -90 points Up at it.
  Scene::Current().Spawn(build, from, AngleOf(target - from) - 90);
  Game().Tell("board.plane");
  PlaySound("fx/whistle");
  Self().Destroy();
}

void BoardPlaneScript::OnCreated() {
  Self().AddChild("Shadow").Sprite("board/plane", kBlack.WithAlpha(0.18f)).SetOrder(Order::kEffects).SetScale(1.2f);
  Object& plane = Self().AddChild("Lift").SetUpright().AddChild("Plane", {0, kAltitude});
  plane.Sprite("board/plane", Order::kCanopy + 1).SetScale(1.6f).SetLocalRotation(Self().Rotation());
  AudioSource& engine = Self().Add<AudioSource>();
  engine.ClipName = "board/propeller";
  engine.Loop = engine.PlayOnEnable = true;
  CallAfter(kPlaneLifeTime, &BoardPlaneScript::ReturnZoom);
}

void BoardPlaneScript::OnFrame() {
  Self().Move(Self().Up() * kPlaneSpeed * Time::Delta());
  if (BombCount == kBombs || Distance(Self().Position(), targetPos) > kBombingRange) return;
  // Half a frame of slack keeps a rounding error in the sum from delaying a bomb. At 15 units a
  // second the bombs lie 2.25 units apart, so six need 13.5 of the 16 units within range.
  if ((BombSpawnTimer += Time::Delta()) < kBombEvery - Time::kFrame / 2) return;
  BombSpawnTimer = 0;
  Scene::Current().Spawn([this](Object& bomb) { bomb.SetName(Self().Name()).With<DropBombScript>(Player->Owner); },
                         Self().Position());
  // Two seconds outlast the last bomb's fall of 1.4 s.
  if (++BombCount == kBombs) CallAfter(2, &BoardPlaneScript::ReturnZoom);
}

void BoardPlaneScript::ReturnZoom() {
  // The call after kPlaneLifeTime may still be pending, and the die must be returned only once.
  CancelCalls();
  Player->Game->View->ChangeZoomPlane();
  Player->ReturnCube();
  Self().Destroy();
}

void DropBombScript::OnCreated() {
  Self().AddChild("Shadow").Sprite("fx/shadow", Order::kShadows);
  Object& gift = Self().AddChild("Gift", {0, kAltitude}).SetScale(1.5f);
  gift.Sprite(fmt::format("board/gift{}", RandomLook().Int(1, 3)), Order::kCanopy);
  Tween::Move(gift, {0, 0.3f}, kFall).Eased(Ease::InQuad);
  Tween::Scale(gift, 0.8f, kFall);
  Tween::Rotate(gift, RandomLook().Float(-200, 200), kFall);
  PlaySound("board/falling");
  CallAfter(kFall, [this] {
    // Only the gift child has moved, so this is the spot on the ground below the drop.
    Explode(Self().Position(), kBlastRadius, Harm::kBlast, bomber_);
    Self().Destroy();
  });
}

}  // namespace tumbrelin
