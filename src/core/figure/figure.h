#pragma once

#include "engine/anim/animator.h"
#include "engine/render/sprite.h"

namespace tumbrelin {

/// The joints of a figure, as paths for clips and for `Object::At`. The figure looks right; at rest every limb hangs
/// straight down, and a positive turn swings it forward.
namespace Rig {
inline const std::string kBody = "Facing/Body";  ///< Pivots on the feet: for hops, squashes and falls.
inline const std::string kHips = kBody + "/Hips";
inline const std::string kBackLeg = kHips + "/BackLeg", kBackShin = kBackLeg + "/Lower";
inline const std::string kFrontLeg = kHips + "/FrontLeg", kFrontShin = kFrontLeg + "/Lower";
inline const std::string kBackArm = kHips + "/BackArm", kBackForearm = kBackArm + "/Lower";
inline const std::string kFrontArm = kHips + "/FrontArm", kFrontForearm = kFrontArm + "/Lower";
inline const std::string kHand = kFrontForearm + "/End";
inline const std::string kCostume = kHips + "/Costume";  ///< Over the trunk, under the head.
inline const std::string kHead = kHips + "/Head";
inline const std::string kHat = kHead + "/Hat";  ///< At the centre of the head.
}  // namespace Rig

enum class Face { Smile, Joy, Sad, Dizzy, Fierce, Shock };

/// The jointed, big-headed figure that every seat plays as: a unit and a half tall, standing on its object. It has the
/// clips of `figure_clips.h`, to which a game adds its own.
class Figure : public Component {
 public:
  void SetColor(Color color);
  void SetFace(Face face);

  /// Turns to the side that a direction points to. One that is nearly vertical changes nothing.
  void Look(Vec2 direction);
  /// From now on looks where `heading`'s right axis points.
  void LookAlong(Object& heading) { heading_ = heading; }

  Animator& Anim() const { return *animator_; }
  Object& Joint(std::string_view path) const { return Self().At(path); }
  /// The sprites that take its colour. A costume can add its own.
  std::vector<Ref<Drawable>> Skin;

 private:
  void OnAttached() override;
  void OnLateFrame() override;
  void AddLimb(Object& hips, std::string name, Vec2 root, bool isLeg);
  void AddSkin(Object& parent, std::string_view picture);

  Ref<Animator> animator_;
  Ref<Object> facing_;
  Ref<Object> heading_;
  Ref<SpriteRenderer> face_;
};

/// An upright child "Figure" with its feet at `feet`, and a shadow under them.
Figure& AddFigure(Object& parent, Color color = kWhite, Vec2 feet = Vec2(0));

/// A head alone, with its `Rig::kHat` point as the child "Hat": for drivers, score rows and lists.
Object& AddHead(Object& parent, Color color, Vec2 position = Vec2(0));

}  // namespace tumbrelin
