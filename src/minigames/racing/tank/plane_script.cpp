/*
 * Flies a plane over the field and drops bonus boxes from it. AddFlightPath lays the trigger zones
 * and returns the two starts, and BuildPlane makes the plane that sets out from one of them.
 * Entering a drop zone arms a timer in OnTriggerEnter, OnFrame runs it out and spawns the box, and
 * the zone at the far end destroys the plane.
 */
#include "minigames/racing/tank/plane_script.h"

#include "core/minigame/sprite_copies.h"
#include "minigames/kit/effects.h"
#include "minigames/racing/tank/tank_layers.h"
#include "minigames/racing/tank/tank_props.h"
#include "minigames/racing/tank/tank_tags.h"

namespace tumbrelin {
namespace {

constexpr float kSpeed = 4.4f;                          // units a second
constexpr float kLeastDelay = 0.1f, kMostDelay = 0.5f;  // seconds from entering a zone to the drop
constexpr float kSensorRadius = 0.08f;
/// From either side, the middle delay brings the plane to the centre of a zone.
constexpr float kZoneRadius = kSpeed * (kLeastDelay + kMostDelay) / 2;

// The load falls for 0.5 seconds and lands with a ring; the parachute, a child of the load, comes
// down with it and then fades until 0.8 seconds.
void BuildFallingBox(Object& box) {
  constexpr float kFall = 0.5f, kEnd = 0.8f;  // seconds
  BuildBonusBox(box);
  box.At("Load").AddChild("Parachute").Sprite("tankfield/parachute");
  box.With<Animator>(Clip("Fall", kEnd)
                         .Y("Load", {{0, 0.5f}, {kFall, 0, Ease::InQuad}})
                         .Scale("Load", {{0, 1.3f}, {kFall, 0.85f}, {kEnd, 1, Ease::OutBack}})
                         .Opacity("Load/Parachute", {{kFall, 1}, {kEnd, 0}})
                         .At(kFall, [](Object& landed) { Effects::Ring(landed.Position(), 0.8f); }));
  PlaySound("tank/drop");
}

}  // namespace

void PlaneScript::OnStart() {
  Self().Require<Body>().AddImpulse(Self().Right() * ForcePower);
  // Drawn once for each plane, so it drops equally late in every zone. At 4.4 units a second, 0.1
  // seconds is 0.44 units past the rim and 0.5 seconds is 2.2, which is 0.88 short of the centre
  // or beyond it.
  RandomCount = Random().Float(kLeastDelay, kMostDelay);
}

void PlaneScript::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(TankTags::kSpawnPos)) {
    IsPosition = true;
    // Kept because OnFrame looks for boxes round the zone's centre, while the plane has flown on.
    zone_ = *contact.other;
  }
  if (contact.other->HasTag(TankTags::kFinish)) Self().Destroy();
}

void PlaneScript::OnFrame() {
  if (!IsPosition) return;
  WaitTime += Time::Delta();
  if (WaitTime < RandomCount) return;
  // A box that nobody has taken keeps its zone, or boxes would pile up where nobody drives.
  const auto boxes = Physics::OverlapCircle(zone_->Position(), kZoneRadius, {.layers = MaskOf(TankLayers::kItems)});
  if (std::ranges::none_of(boxes, [](const Collider* box) { return box->Self().HasTag(TankTags::kBox); })) {
    Scene::Current().Spawn(Box, Self().Position());
  }
  // Reset whether or not a box fell: a zone gets one try in a pass, and the next zone starts its
  // wait from zero.
  WaitTime = 0;
  IsPosition = false;
}

void BuildPlane(Object& plane) {
  plane.SetName("Plane").SetLayer(TankLayers::kSky).Sprite("tankfield/plane", Order::kCanopy + 2);
  plane.With<Body>(BodySettings{.freezeRotation = true}).CircleTrigger(kSensorRadius);
  Spriteshadow& shadow = plane.Add<Spriteshadow>();
  shadow.offset = {0.45f, -0.75f};
  shadow.NewScale = Vec2(0.8f);
  AudioSource& engine = plane.Add<AudioSource>();
  engine.ClipName = "tank/plane";
  engine.PlayOnEnable = true;
  PlaneScript& script = plane.Add<PlaneScript>();
  script.ForcePower = kSpeed;
  script.Box = BuildFallingBox;
}

// `drops` must not be empty. The first one alone decides the axis: with a y of 0 the path runs
// along x between -13.8 and 13.8, otherwise along y between -8.4 and 8.4.
std::array<Ref<Object>, 2> AddFlightPath(Scene& scene, const std::vector<Vec2>& drops) {
  // Out of sight in any window.
  const Vec2 start = drops.front().y == 0 ? Vec2(13.8f, 0) : Vec2(0, 8.4f);
  Object& path = scene.Add("FlightPath");
  const auto addZone = [&](std::string_view tag, Vec2 centre, float radius) {
    path.AddChild(std::string(tag), centre).SetTag(tag).SetLayer(TankLayers::kSky).CircleTrigger(radius);
  };
  for (Vec2 drop : drops) addZone(TankTags::kSpawnPos, drop, kZoneRadius);

  const auto addEnd = [&](Vec2 place) -> Object& {
    // The end zone lies beyond the start: for a start at x = 13.8 its centre is at 15.8 and its
    // rim at 14.8, so a plane does not touch it on setting out and meets only the one opposite.
    addZone(TankTags::kFinish, place + Normalized(place) * 2.f, 1);
    return path.AddChild("PlaneStartPos", place).SetRotation(AngleOf(-place));
  };
  return {addEnd(-start), addEnd(start)};
}

}  // namespace tumbrelin
