/*
 * Draws a hat as a sprite on a head's hat point, with a flame for one particular number. Picture
 * and paint come from separate components on the same object: HatsController makes the renderer
 * and picks the picture, HatsColor paints it. WearHat follows a seat's stored choices, while
 * ShowHat takes number and colour from its caller and needs no HatsColor.
 */
#include "economy/customization/worn_hats.h"

#include "core/session/keys.h"
#include "engine/base/random.h"
#include "engine/objects/scene.h"
#include "engine/render/particles.h"

namespace tumbrelin {
namespace {

constexpr int kFireHat = 30;
constexpr float kWinnersFireDelay = 1.5f;  // seconds
// The greys that stand in for black, of 255.
constexpr int kGreyOnHats = 20;
constexpr int kGreyOnLeaders = 15;

void BuildFire(Object& holder, bool isWin) {
  // The flames start switched off and the lighter on their holder turns them on, which is what
  // lets a winner's fire wait.
  Object& flames = holder.SetName("Fire").AddChild("Flames").SetActive(false).With<Particles>(
      ParticleStyle{.picture = "fx/flame",
                    .colors = {Color::Hex(0xff7a2e), Color::Hex(0xffd23e), Color::Hex(0xff4a2e)},
                    .rate = 18,
                    .life = {0.35f, 0.55f},
                    .speed = {0.6f, 1},
                    .spread = 30,
                    .area = {0.35f, 0.05f},
                    .size = {0.4f, 0.65f},
                    .endSize = 0.2f});
  FireHatParticlesTournament& lighter = holder.Add<FireHatParticlesTournament>();
  lighter.FireObject = flames;
  lighter.IsWin = isWin;
}

}  // namespace

void HatsController::OnAttached() { hat_ = Self().Add<SpriteRenderer>(); }

void HatsController::OnStart() {
  // A caller may have set a hat before the start; reading the seat's hat now would replace it.
  if (!shown_) GetHat();
}

void HatsController::GetHat() {
  HatNum = ItemNumber(Keys::SeatHat(Owner), kHatCount, 0);
  GetHatBoard();
}

void HatsController::GetHatBoard() {
  shown_ = true;
  hat_->SetPicture(HatNum >= 1 && HatNum <= kHatCount ? "hats/hat" + std::to_string(HatNum) : "");
  // The fire is made once and then just switched on and off, so changing hats to and fro does not
  // pile up flames. IsWin is read at that moment and has no effect on a fire that already exists.
  if (HatNum == kFireHat && !fire_) {
    fire_ = Scene::Current().Spawn([this](Object& fire) { BuildFire(fire, IsWin); }, Self(), {0, 0.5f});
  }
  if (fire_) fire_->SetActive(HatNum == kFireHat);
}

void HatsColor::GetColor() {
  ColorCount = ColorNumberOf(Owner);
  PaintHat(kGreyOnHats);
}

void HatsColor::GetColorLeaderBoard() {
  constexpr int kLastButWhite = 23;
  // The random pick replaces the 0, so a second call keeps the same colour.
  if (ColorCount == 0) ColorCount = Random().Int(1, kLastButWhite);
  PaintHat(kGreyOnLeaders);
}

void HatsColor::OnStart() {
  // The flag has to be set before the start, or the seat's colour is painted first.
  if (!IsLeaderBoard) GetColor();
}

void HatsColor::PaintHat(int blackAs) {
  Self().Require<SpriteRenderer>().Paint = NewColor = PaletteColor(ColorCount, blackAs);
}

void FireHatParticlesTournament::OnStart() {
  if (IsWin) {
    CallAfter(kWinnersFireDelay, [this] { FireObject->SetActive(true); });
  } else {
    FireObject->SetActive(true);
  }
}

HatsController& WearHat(Object& hatPoint, Seat seat) {
  // HatsColor goes on before the renderer that it paints exists. It looks for that when it paints,
  // so GetColor must not be called until the controller is attached.
  return hatPoint.With<HatsColor>(seat).Add<HatsController>(seat);
}

void ShowHat(Object& hatPoint, int number, Color color) {
  // Reuses the controller of an earlier preview, since a second one would add another renderer to
  // the same object.
  HatsController& hats =
      hatPoint.Get<HatsController>() ? hatPoint.Require<HatsController>() : hatPoint.Add<HatsController>();
  hats.HatNum = number;
  hats.GetHatBoard();
  hatPoint.Require<SpriteRenderer>().Paint = color;
}

}  // namespace tumbrelin
