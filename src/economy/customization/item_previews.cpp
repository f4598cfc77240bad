/*
 * Draws items and outfits for the menus. An `Outfit` gathers what a seat wears as plain numbers,
 * and `With` swaps in one item to try on, so the previews work without changing what the seat has
 * saved. `Custom` draws a single item, `CustomPlayer` a whole figure and `CustomVehicle` a car or
 * tank with its driver. When they replace a picture, an effect or a vehicle, they pass the old
 * object to `Discard`.
 */
#include "economy/customization/item_previews.h"

#include "core/figure/figure_clips.h"
#include "economy/customization/car_models.h"
#include "economy/customization/tank_models.h"
#include "economy/customization/worn_effect.h"
#include "economy/customization/worn_hats.h"

namespace tumbrelin {
namespace {

/// Hides it at once, as destruction waits for the end of the frame.
void Discard(const Ref<Object>& object) {
  // The reference is empty before the first picture is shown, and then there is nothing to do.
  if (object) object->SetActive(false).Destroy();
}

void AddHatPicture(Object& picture, int number, Color color) {
  constexpr float kRoom = 176, kMostScale = 1.4f;  // pixels, and times
  // Hat 0 has no hat to measure, so it gets a fixed picture instead of a head.
  if (number == 0) {
    picture.SetScale(1.2f).Sprite("hats/none");
    return;
  }
  Object& head = AddHead(picture, color);
  DressHead(head, {.color = color, .hat = number});
  // Hats differ much in height, so each is fitted together with its head.
  const Picture hat = head.At("Hat").Require<SpriteRenderer>().GetPicture();
  Bounds box = head.Require<SpriteRenderer>().GetPicture().Box();
  // Grows the head's box until it also holds the hat's picture and its painted companion. The hat
  // must be on the head before this, as its pictures are read from there.
  for (Bounds part : {hat.Box(), hat.Paint().Box()}) box = {glm::min(box.min, part.min), glm::max(box.max, part.max)};
  const Vec2 size = box.max - box.min;
  // Moves the middle of the box to the picture's centre. A box from -50 to 110 in height has its
  // middle at 30, so the head goes down by 30 pixels, converted to units.
  head.SetLocalPosition(-(box.min + box.max) / 2.f / kPixelsPerUnit);
  // The longer side is fitted to the room: 160 pixels give a scale of 1.1. A side of 80 would give
  // 2.2 and is held at 1.4, so small hats aren't blown up.
  picture.SetScale(std::min(kRoom / std::max(size.x, size.y), kMostScale));
}

void AddEffectPicture(Object& picture, int number) {
  const std::string name = EffectPicture(number);
  // "None" and the trails have one picture that says it all; a particle effect is shown as three
  // copies, which grow from far to near.
  if (number == 0 || number > kParticleEffectCount) {
    picture.SetScale(2.8f).Sprite(name);
    return;
  }
  picture.AddChild("Far", {-0.58f, -0.5f}).SetScale(1).SetLocalRotation(20).Sprite(name);
  picture.AddChild("Middle", {-0.5f, 0.3f}).SetScale(1.4f).SetLocalRotation(-18).Sprite(name);
  picture.AddChild("Near", {0.22f, -0.03f}).SetScale(2.4f).Sprite(name);
}

}  // namespace

Outfit Outfit::Of(Seat seat) {
  // `WornNumber` replaces invalid numbers, so those of the outfit can be looked up in the
  // catalogue.
  return {ColorOf(seat), WornNumber(CustomizeType::Car, seat), WornNumber(CustomizeType::Tank, seat),
          WornNumber(CustomizeType::Hat, seat), WornNumber(CustomizeType::Effect, seat)};
}

Outfit Outfit::With(const CustomInfo& item) const {
  Outfit outfit = *this;
  switch (item.type) {
    case CustomizeType::Color:
      outfit.color = PaletteColor(item.number);
      break;
    case CustomizeType::Car:
      outfit.car = item.number;
      break;
    case CustomizeType::Tank:
      outfit.tank = item.number;
      break;
    case CustomizeType::Hat:
      outfit.hat = item.number;
      break;
    case CustomizeType::Effect:
      outfit.effect = item.number;
      break;
  }
  return outfit;
}

std::vector<std::string> PicturesOf(CustomizeType type, std::size_t items) {
  std::vector<std::string> pictures{"shop/tile", "shop/spot", "ui/coin", "ui/icon_check"};
  const std::vector<CustomInfo>& infos = CustomizeData::Instance().Infos(type);
  // `first` must not be asked for more than the list has, and the default asks for `SIZE_MAX`, so
  // the count is limited to the size.
  for (const CustomInfo& item : std::span(infos).first(std::min(items, infos.size()))) {
    switch (type) {
      case CustomizeType::Color:
        pictures.push_back("shop/splash");
        break;
      case CustomizeType::Car:
        // Items count from 1 and models from 0, so car 1 is the model at 0. Both data files have
        // to agree on this.
        pictures.push_back(CarsData3D::Instance().Models().at(item.number - 1).sprite);
        break;
      case CustomizeType::Tank: {
        const TankModel& model = TanksData3D::Instance().Models().at(item.number - 1);
        pictures.insert(pictures.end(), {model.sprite, model.head});
        break;
      }
      case CustomizeType::Hat:
        pictures.push_back(item.number == 0 ? "hats/none" : fmt::format("hats/hat{}", item.number));
        break;
      case CustomizeType::Effect:
        pictures.push_back(EffectPicture(item.number));
        break;
    }
  }
  if (type == CustomizeType::Car || type == CustomizeType::Tank) pictures.push_back("shop/turntable");
  return pictures;
}

void DressHead(Object& head, const Outfit& outfit) {
  head.Require<SpriteRenderer>().Paint = outfit.color;
  ShowHat(head.At("Hat"), outfit.hat, outfit.color);
}

void Custom::Show(const CustomInfo& item, Color color) {
  constexpr float kVehicleScale = 1.7f, kVehicleTilt = 20;
  Discard(picture_);
  Object& picture = Self().AddChild(item.id);
  picture_ = picture;
  // Starts from the default outfit in the seat's colour, so a vehicle's driver wears no hat. For a
  // colour item, `With` replaces the seat's colour by the item's.
  const Outfit outfit = Outfit{color}.With(item);
  switch (item.type) {
    case CustomizeType::Color:
      picture.Add<SpriteRenderer>("shop/splash").Paint = outfit.color;
      break;
    case CustomizeType::Car:
      picture.SetScale(kVehicleScale).SetLocalRotation(kVehicleTilt).Add<CustomVehicle>().SetCar(outfit);
      break;
    case CustomizeType::Tank:
      picture.SetScale(kVehicleScale).SetLocalRotation(kVehicleTilt).Add<CustomVehicle>().SetTank(outfit);
      break;
    case CustomizeType::Hat:
      AddHatPicture(picture, item.number, color);
      break;
    case CustomizeType::Effect:
      AddEffectPicture(picture, item.number);
      break;
  }
}

void CustomPlayer::OnAttached() { figure_ = AddFigure(Self()); }

void CustomPlayer::SetStickMan(const Outfit& outfit) {
  figure_->SetColor(outfit.color);
  ShowHat(figure_->Joint(Rig::kHat), outfit.hat, outfit.color);
  // An unchanged effect is left running, so trying on a hat doesn't restart its stream.
  if (outfit.effect != effect_number_) SetEffect(outfit.effect);
  // Has to follow the effect, whose number decides between standing and running.
  Rest();
}

void CustomPlayer::SetEffect(int number) {
  constexpr float kPace = 2;        // units a second
  constexpr float kStride = 0.45f;  // seconds
  Discard(effect_);
  effect_number_ = number;
  if (number == 0) return;
  // Put first among the children, ahead of the figure in their order.
  Object& effect = Self().AddChild("Effect", {-0.1f, 0.6f}).SetSiblingIndex(0).SetScale(0.8f);
  effect_ = effect;
  BuildEffect(effect, number);
  if (Particles* particles = effect.Get<Particles>()) {
    // The figure stays in place, so the style is changed to suggest a run: a steadier, denser flow
    // that drifts back at 1.5 units a second.
    particles->Style.rate = 11;
    particles->Style.prewarm = 1;
    particles->Style.local = true;
    particles->Style.drift = {-kPace * 0.75f, 0};
  } else {
    // A trail gets its length from movement, which the figure lacks, so it is pushed back at 5
    // units a second and bobs in time with the stride.
    effect.Add<TrailExtrude>().SetVelocity({-kPace * 2.5f, 0});
    effect.With<Animator>(Clip("Bob", kStride).Looping().Y("", Swing(-0.07f, 0.07f, kStride)));
  }
}

void CustomPlayer::Cheer() {
  constexpr float kSeconds = 1.1f;
  // Cancels the timer of an earlier cheer, which would otherwise cut this one short.
  Rest();
  figure_->Anim().Restart(FigureClips::kCheer);
  cheering_ = CallAfter(kSeconds, &CustomPlayer::Rest);
}

// Ends a cheer at once, whether its timer ran out, the outfit changed or the object was enabled
// again.
void CustomPlayer::Rest() {
  cheering_.Cancel();
  figure_->Anim().Play(effect_number_ == 0 ? FigureClips::kIdle : FigureClips::kRun);
}

void CustomVehicle::SetCar(const Outfit& outfit) {
  Dress(AddCarLook(Self(), CarsData3D::Instance().Models().at(outfit.car - 1)), outfit);
}

void CustomVehicle::SetTank(const Outfit& outfit) {
  Dress(AddTankLook(Self(), TanksData3D::Instance().Models().at(outfit.tank - 1)), outfit);
}

void CustomVehicle::Dress(VehicleLook& look, const Outfit& outfit) {
  // The caller has already built the new look, so the exchange stores it and hands back the old
  // one to be discarded.
  Discard(std::exchange(model_, look.Self()));
  look.SetColor(outfit.color);
  ShowHat(look.HatPoint(), outfit.hat, outfit.color);
}

}  // namespace tumbrelin
