#include "minigames/elimination/ninja/ninja_rig.h"

#include "core/minigame/seat_painters.h"
#include "core/session/palette.h"
#include "economy/customization/worn_effect.h"
#include "economy/customization/worn_hats.h"
#include "minigames/elimination/ninja/ninja_layers.h"
#include "minigames/elimination/ninja/ninja_parts.h"
#include "minigames/elimination/ninja/ninja_tags.h"

namespace tumbrelin {
namespace {

constexpr Vec2 Px(float x, float y) { return Vec2(x, y) / kPixelsPerUnit; }

// The torso's centre is the ninja's origin. Design pixels.
constexpr Vec2 kTorsoSize = Px(32, 62);
constexpr Vec2 kNeck = Px(0, 27);
constexpr Vec2 kHeadOverNeck = Px(0, 32);
constexpr float kHeadRadius = 38 / kPixelsPerUnit;
constexpr Vec2 kShoulder = Px(0, 17);
constexpr Vec2 kHip = Px(3, -23);

struct Limb {
  std::string_view picture;
  float length, width;  // design pixels
  float mass;
  float least, most;  // degrees, for a ninja that faces +x
};

// Upper arms swing nearly all round; elbows bend forwards and knees backwards.
constexpr Limb kUpperArm{"ninja/upper_arm", 26, 17, 0.3f, -150, 150};
constexpr Limb kForearm{"ninja/forearm", 26, 17, 0.3f, 0, 145};
constexpr Limb kThigh{"ninja/thigh", 30, 20, 0.45f, -35, 120};
constexpr Limb kShin{"ninja/shin", 30, 20, 0.4f, -140, 0};

/// Of the whole figure, drawing, colliders and joints, so that a ninja stands about a seventh of the screen high.
constexpr float kFigureScale = 1.4f;

constexpr float kTorsoMass = 1.6f, kHeadMass = 1;
constexpr float kDrag = 1, kHeadDrag = 3.5f, kAngularDrag = 1.5f;
// A little stiffness keeps the pose of a figure in a tumble; torque for each radian.
constexpr float kJointSpring = 0.12f, kJointFriction = 0.04f;

/// How far a limb's box reaches past its joints, for its width.
constexpr float kCapReach = 0.7f;

constexpr Vec2 kBladeSize = Px(78, 11);
constexpr float kGrip = 10 / kPixelsPerUnit;

/// Drawing orders within a ninja, back to front.
enum Layer { kBackLimbs, kTorso, kFrontLeg, kHead, kFace, kBand, kFrontArm, kSword, kLayers };

class RagdollBuilder {
 public:
  explicit RagdollBuilder(NinjaScript& ninja)
      : ninja_(ninja),
        color_(ColorOf(ninja.Owner)),
        layer_(NinjaLayers::kOfSeat[ninja.Owner]),
        base_(1 + kLayers * Index(ninja.Owner)) {}

  void Build() {
    Object& torso = ninja_.Self().SetLayer(layer_).SetScale(kFigureScale);
    Equip(torso, kTorsoMass, kDrag);
    torso.Add<Collider>(ColliderShape::Capsule(kTorsoSize)).SetFriction(0.3f);
    Skin(torso, "ninja/torso", kTorso);
    torso.Add<PartScript>().IsTorso = true;
    torso.AddChild("Effect").With<PlayerParticlesEffect>(ninja_.Owner);

    Object& head = Part(torso, "Head", kNeck + kHeadOverNeck, kHeadMass, kHeadDrag);
    head.SetTag(NinjaTags::kChikken).Add<Collider>(ColliderShape::Circle(kHeadRadius)).SetFriction(0.3f);
    head.Add<Hinge>(torso.Require<Body>(), HingeSettings{.anchor = -kHeadOverNeck,
                                                         .limits = Limits(-30, 30),
                                                         .spring = 3 * kJointSpring,
                                                         .friction = kJointFriction});
    head.Add<PartScript>();
    Skin(head, "figure/head", kHead);
    ninja_.Face = Picture(head, "figure/face_fierce", kFace).Get<SpriteRenderer>();
    Picture(head, "ninja/band", kBand);
    WearHat(head.AddChild("Hat").SetOrder(base_ + kBand), ninja_.Owner);
    ninja_.Head = head;
    ninja_.rb = head.Require<Body>();

    const Vec2 hip{kHip.x * ninja_.Facing, kHip.y};
    AddLeg(torso, "BackLeg", hip * Vec2(-1, 1), kBackLimbs);
    AddArm(torso, "BackArm", kBackLimbs, false);
    AddLeg(torso, "FrontLeg", hip, kFrontLeg);
    AddArm(torso, "FrontArm", kFrontArm, true);
  }

 private:
  std::optional<HingeSettings::Limits> Limits(float least, float most) const {
    return ninja_.Facing > 0 ? HingeSettings::Limits{least, most} : HingeSettings::Limits{-most, -least};
  }

  void Equip(Object& part, float mass, float drag) {
    ninja_.rbArray.push_back(
        part.Add<Body>(BodySettings{.mass = mass, .drag = drag, .angularDrag = kAngularDrag, .gravityScale = 0}));
  }

  Object& Part(Object& parent, std::string name, Vec2 at, float mass, float drag) {
    Object& part = parent.AddChild(std::move(name), at).SetLayer(layer_);
    Equip(part, mass, drag);
    return part;
  }

  Object& Picture(Object& part, std::string_view picture, int layer) {
    Object& shown = part.AddChild("Picture").SetOrder(base_ + layer).Sprite(picture);
    shown.Require<SpriteRenderer>().FlipX = ninja_.Facing < 0;
    return shown;
  }

  void Skin(Object& part, std::string_view picture, int layer) {
    SpriteRenderer& skin = Picture(part, picture, layer).Require<SpriteRenderer>();
    PaintDrawable(skin, color_);
    ninja_.WhiteLayer.push_back(skin);
  }

  Object& AddSegment(Object& parent, std::string name, Vec2 at, const Limb& limb, int layer) {
    const float length = limb.length / kPixelsPerUnit, width = limb.width / kPixelsPerUnit;
    Object& part = Part(parent, std::move(name), at, limb.mass, kDrag).SetTag(NinjaTags::kFinish2);
    // One box rather than a capsule's three pieces: ragdolls are many parts, and each piece costs the solver.
    part.Add<Collider>(ColliderShape::Box({width, length + kCapReach * width}, {0, -length / 2})).SetFriction(0.3f);
    part.Add<Hinge>(
        parent.Require<Body>(),
        HingeSettings{.limits = Limits(limb.least, limb.most), .spring = kJointSpring, .friction = kJointFriction});
    part.Add<WooshScript>().IsGame2 = ninja_.Gear.IsGame2;
    Skin(part, limb.picture, layer);
    return part;
  }

  void AddArm(Object& torso, std::string name, int layer, bool holdsSword) {
    Object& upper = AddSegment(torso, std::move(name), kShoulder, kUpperArm, layer);
    Object& lower = AddSegment(upper, "Lower", Px(0, -kUpperArm.length), kForearm, layer);
    if (holdsSword) AddSword(lower, Px(0, -kForearm.length));
  }

  void AddLeg(Object& torso, std::string name, Vec2 hip, int layer) {
    Object& thigh = AddSegment(torso, std::move(name), hip, kThigh, layer);
    AddSegment(thigh, "Lower", Px(0, -kThigh.length), kShin, layer);
  }

  /// Held in the fist, pointing where the ninja faces. It is a collider of the forearm's body.
  void AddSword(Object& forearm, Vec2 hand) {
    Object& sword = forearm.AddChild("Sword", hand).SetLayer(layer_).SetTag(NinjaTags::kFinish3);
    sword.Add<Collider>(ColliderShape::Box(kBladeSize, {ninja_.Facing * (kGrip + kBladeSize.x / 2), 0}));
    WooshScript& receiver = sword.Add<WooshScript>();
    receiver.IsSword = true;
    Picture(sword, ninja_.Gear.sword, kSword);
  }

  NinjaScript& ninja_;
  Color color_;
  int layer_;
  int base_;
};

}  // namespace

void BuildRagdoll(NinjaScript& ninja) { RagdollBuilder(ninja).Build(); }

}  // namespace tumbrelin
