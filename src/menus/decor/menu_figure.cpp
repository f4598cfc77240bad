#include "menus/decor/menu_figure.h"

#include "economy/customization/worn_hats.h"
#include "menus/decor/decorations.h"

namespace tumbrelin {
namespace {

/// Keeps a figure dressed as its seat, which the shop may have changed while it was hidden.
class Dresser : public Component {
 public:
  Dresser(Seat seat, std::string clip) : seat_(seat), clip_(std::move(clip)) {}

 private:
  void OnEnabled() override {
    Figure& figure = Self().Require<Figure>();
    figure.SetColor(ColorOf(seat_));
    figure.Joint(Rig::kHat).Require<HatsController>().GetHat();
    figure.Joint(Rig::kHat).Require<HatsColor>().GetColor();
    figure.Anim().Play(clip_);
  }

  Seat seat_;
  std::string clip_;
};

}  // namespace

Object& AddMenuFigure(Object& stage, Seat seat, const Pose& pose) {
  Object& holder = stage.AddChild(NameOf(seat), pose.feet).SetScale(pose.scale);
  Figure& figure = AddFigure(holder);
  WearHat(figure.Joint(Rig::kHat), seat);
  figure.Look({pose.looksLeft ? -1 : 1, 0});
  figure.Self().With<Dresser>(seat, pose.clip).With<ButtonAnimationSpeed>();
  return holder;
}

}  // namespace tumbrelin
