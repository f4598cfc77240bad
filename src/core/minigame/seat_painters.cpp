/*
 * Turns a seat into a colour and puts it on what is drawn. `GetColor` looks up the owner's colour
 * number, the virtual `Shade` makes a colour of it, and `Paint` keeps that in `NewColor` and hands
 * it to the targets.
 */
#include "core/minigame/seat_painters.h"

#include "engine/render/particles.h"
#include "engine/ui/image.h"

namespace tumbrelin {
namespace {

// The greys that stand in for black, of 255.
constexpr int kGreyInStandings = 160;
constexpr int kGreyOnBumperCars = 50;
constexpr int kGreyInEffects = 75;
constexpr int kAlphaInStandings = 155;

// False, with nothing changed, for another type, no picture or no companion, so that the caller
// can try the next way.
template <class Shown>
bool PaintCompanion(Drawable& drawable, Color color) {
  auto* shown = dynamic_cast<Shown*>(&drawable);
  if (!shown || !shown->GetPicture() || !Picture::Exists(shown->GetPicture().Name() + "_paint")) return false;
  shown->Paint = color;
  return true;
}

}  // namespace

void PaintDrawable(Drawable& drawable, Color color) {
  if (PaintCompanion<SpriteRenderer>(drawable, color) || PaintCompanion<Image>(drawable, color)) return;
  if (auto* text = dynamic_cast<Text*>(&drawable)) {
    text->Style.color = color;
  } else if (auto* particles = dynamic_cast<Particles*>(&drawable)) {
    particles->Style.colors = {color};
  } else {
    drawable.Tint = color;
  }
}

void SeatPainter::GetColor() {
  ColorCount = ColorNumberOf(Owner);
  Paint(Shade());
}

void SeatPainter::Paint(Color color) {
  NewColor = color;
  for (const Ref<Drawable>& target : Targets) {
    if (target) PaintDrawable(*target, color);
  }
  // Only an empty list falls back to the object's own drawable; a list of null targets paints
  // nothing.
  if (Drawable* own = Self().Get<Drawable>(); own && Targets.empty()) PaintDrawable(*own, color);
}

Color PlayerColorCheck::Shade() const {
  // The first flag that is set wins: a tournament on bumper cars gets 160, not 50.
  const int grey = !BlackColorCheck ? 0
                   : IsTournament   ? kGreyInStandings
                   : IsBumperCar    ? kGreyOnBumperCars
                   : IsRythmGame    ? kBlackAsGreyInRhythm
                                    : kBlackAsGrey;
  // `CustomAlpha` goes before both defaults. In a tournament without it, alpha is 155 / 255, about
  // 0.61.
  return PaletteColor(ColorCount, grey).WithAlpha(CustomAlpha.value_or(IsTournament ? kAlphaInStandings : 255) / 255.f);
}

void PlayerColorCheck::GetColor() {
  SeatPainter::GetColor();
  if (TextName1) TextName1->Style.outline = NewColor;
  for (const Ref<Text>& text : {TextName1, TextName2}) {
    if (text) text->Set(DisplayNameOf(Owner));
  }
}

// Avoids `GetColor`, which would overwrite the caller's `ColorCount`, and `Shade`, so
// `CustomAlpha` has no effect here.
void PlayerColorCheck::GetColorLeaderBoard() { Paint(PaletteColor(ColorCount, BlackColorCheck ? kBlackAsGrey : 0)); }

void PlayerColorCheck::OnStart() {
  if (!IsLeaderBoard) GetColor();
}

Color ParticleColorCheck::Shade() const {
  return PaletteColor(ColorCount, IsRythmGame ? kBlackAsGreyInRhythm : kGreyInEffects);
}

void CandyTextColor::GetColor() {
  // Set before the base call, which paints `Targets`, and anew each time, so a changed `MyText` is
  // picked up.
  Targets = {MyText};
  SeatPainter::GetColor();
}

Color CandyTextColor::Shade() const { return PaletteColor(ColorCount, kGreyInEffects); }

void CandyTextColor::OnStart() {
  if (IsRythmGame) GetColor();
}

}  // namespace tumbrelin
