/*
 * Fires a seat's missile across the board and blows it up on another piece or on a trap. Pieces
 * are noticed through the missile's trigger and traps by a look at the tile below it in each
 * frame; both ways end in BlowUp. One that meets neither is destroyed when its life is over,
 * without a blast.
 */
#include "meta/board/board_missile.h"

#include "meta/board/board_effects.h"
#include "meta/board/piece_look.h"

namespace tumbrelin {
namespace {

constexpr float kForcePower = 9;  // units a second
constexpr float kLifeTime = 2.5f;
// Units.
constexpr float kBlastRadius = 1.2f;
constexpr float kTrapRadius = 0.45f;

}  // namespace

void BoardRocketScript::OnCreated() {
  // Remembered so that a missile fired from a trap does not blow up on it at once.
  fired_from_ = tiles_->At(Self().Position());
  Self().Require<Body>().AddImpulse(Self().Right() * kForcePower);
  Self().DestroyAfter(kLifeTime);
  PlaySound("board/missile");
}

void BoardRocketScript::OnFrame() {
  const BoardCircleScript* tile = tiles_->At(Self().Position());
  if (!tile || tile == fired_from_.Get() || tile->Kind != TileKind::Trap) return;
  // Being over the trap's tile is not enough; the missile must come within 0.45 units of its
  // centre.
  if (Distance(tile->Self().Position(), Self().Position()) < kTrapRadius) BlowUp();
}

void BoardRocketScript::OnTriggerEnter(const Contact& contact) {
  // The missile bears its shooter's object name, given in FireMissile, so a piece of that name
  // does not set it off.
  if (contact.other->HasTag("Player") && contact.other->Name() != Self().Name()) BlowUp();
}

void BoardRocketScript::BlowUp() {
  // A trap and a piece may both be met before the object is gone, and it must explode only once.
  if (Self().IsDoomed()) return;
  Explode(Self().Position(), kBlastRadius, Harm::kBlast, shooter_);
  Self().Destroy();
}

void FireMissile(Seat shooter, Vec2 from, Vec2 direction, BoardTiles& tiles) {
  const auto build = [&](Object& missile) {
    missile.SetName(ObjectNameOf(shooter)).SetTag(Harm::kMissile).SetOrder(Order::kEffects);
    missile.With<Body>().CircleTrigger(0.35f).With<BoardRocketScript>(shooter, tiles);
    Object& picture = missile.AddChild("Lift").SetUpright().AddChild("Picture", {0, PieceLook::kShoulder});
    // clang-format off
    picture.SetLocalRotation(AngleOf(direction)).With<Particles>(ParticleStyle{
        .picture = "fx/puff", .ratePerUnit = 5, .life = {0.3f, 0.5f}, .speed = {0.3f}, .size = {0.5f}, .endSize = 1.6f});
    // clang-format on
    picture.Sprite("board/missile");
  };
  // The rotation turns the missile's right side to the direction of fire, and OnCreated pushes it
  // that way.
  Scene::Current().Spawn(build, from, AngleOf(direction));
}

}  // namespace tumbrelin
