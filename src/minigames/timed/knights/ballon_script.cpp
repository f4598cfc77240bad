/*
 * Moves a pooled balloon along `MyDir` and settles whose it is. The seat worn shows in its name,
 * which a knight compares with its own to score a pop, in its layer, by which bots see it, and in
 * its paint. On creation the balloon joins the controller's list, through which a bonus recolours
 * it, blinks it and gives it back.
 */
#include "minigames/timed/knights/ballon_script.h"

#include "core/minigame/game_camera.h"
#include "core/session/palette.h"
#include "minigames/kit/seat_player.h"
#include "minigames/timed/knights/ballons_controller.h"
#include "minigames/timed/knights/knights_tags.h"

namespace tumbrelin {
namespace {

constexpr PerSeat<int> kSeatLayers{
    {KnightsTags::kRedLayer, KnightsTags::kBlueLayer, KnightsTags::kGreenLayer, KnightsTags::kYellowLayer}};

}  // namespace

void BallonScript::OnCreated() {
  Balloons = Camera::Main()->Self().Require<BallonsController>();
  Balloons->Ballons.emplace_back(*this);
  body_ = Self().Require<Body>();
}

void BallonScript::OnObjectSpawn() {
  Anim->Speed = RandomLook().Float(kLeastPace, kMostPace);
  Anim->Restart(KnightsTags::kBalloonStart);
  if (IsBonus) {
    // Back from a pop during a bonus: still the bonus seat's, and where that seat's bot can see it.
    TakeSeat(BonusNum);
  } else if (IsRainbow) {
    // A pop moves a balloon to the popped layer, so a spawn has to set the layer again.
    Self().SetName(std::string(KnightsTags::kBonusName)).SetLayer(KnightsTags::kBonusLayer);
  } else {
    GetMyColor();
  }
  Self().SetRotation(static_cast<float>(Random().Int(0, kMostTurn)));
  // Read after the turn above: a turn of 90 degrees sends the balloon straight up.
  MyDir = Self().Right();
}

void BallonScript::OnFrame() {
  const Vec2 place = Self().Position();
  if (!Field.Contains(place)) {
    body_->Teleport(Field.Clamp(place));
    MyDir = Normalized(Field.Centre() - place);
  }
  // Once the round is over the balloons hang where they are.
  body_->SetVelocity(Balloons->IsMove ? MyDir * Speed : Vec2(0));
}

void BallonScript::OnContactEnter(const Contact& contact) {
  const Object& other = *contact.other;
  if (!other.HasTag(KnightsTags::kTrack1) && !other.HasTag(KnightsTags::kBox) && !other.HasTag(kPlayerTag)) return;
  // Not a mirror bounce: a touch on its left side sends it right, whatever way it came.
  const Vec2 away = Self().Position() - contact.point;
  MyDir = Length(away) > 0 ? Normalized(away) : Vec2(0);
}

Color BallonScript::TakeSeat(Seat seat) {
  ColorCount = ColorNumberOf(seat);
  Self().SetName(std::string(ObjectNameOf(seat))).SetLayer(kSeatLayers[seat]);
  return PaletteColor(ColorCount);
}

void BallonScript::GetMyColor() {
  if (IsRainbow) return;
  IsBonus = false;
  NewColor = TakeSeat(PlayerNum);
  MySprite->Paint = NewColor;
}

void BallonScript::SetBonus() {
  if (IsRainbow) return;
  BonusColor = TakeSeat(BonusNum);
  MySprite->Paint = BonusColor;
  IsBonus = true;
}

void BallonScript::ResetColor() {
  // Name and layer stay the bonus seat's, so pops still score for that seat during the blinking.
  if (!IsRainbow) MySprite->Paint = NewColor;
}

void BallonScript::ResetBonusColor() {
  if (!IsRainbow) MySprite->Paint = BonusColor;
}

}  // namespace tumbrelin
