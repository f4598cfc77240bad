/*
 * Builds the solid parts of a tank map, its guns and its bonus boxes. AddTankProps lays colliders
 * over whole areas of edge, wall and pool cells, then goes through the pieces, which add pictures
 * and, for single obstacles, their own colliders. Guns get their side, muzzles and target search
 * here, and TurrelScript works with these. Boxes are triggers that TankPlayer picks up by their
 * tag.
 */
#include "minigames/racing/tank/tank_props.h"

#include "core/minigame/bots/game_object_sens.h"
#include "core/minigame/sprite_copies.h"
#include "minigames/kit/team_controller.h"
#include "minigames/racing/tank/boolet_script.h"
#include "minigames/racing/tank/flag_id_script.h"
#include "minigames/racing/tank/tank_layers.h"
#include "minigames/racing/tank/tank_tags.h"
#include "minigames/racing/tank/turrel_script.h"

namespace tumbrelin {
namespace {

using Kind = TankPiece::Kind;

// Units.
constexpr float kCell = TankMap::kCell;
constexpr float kGunRadius = 0.5f;
constexpr float kGunRange = 3.4f;
// Beyond kGunRadius, so shells start 0.18 units outside the gun's own collider.
constexpr float kMuzzle = 0.68f;

constexpr float kGunShellSpeed = 5.5f;
constexpr float kGunShootTime = 2.6f, kBatteryShootTime = 3.4f;  // seconds
constexpr Color kSteel = Color::Hex(0xc9d2e3);

// Without friction a tank that meets an obstacle at a slant slides along it.
Collider& AddSolid(Object& object, ColliderShape shape) {
  return object.Add<Collider>(std::move(shape)).SetFriction(0);
}

// One object holds a box for each area. The areas overlap where they cross, so an L-shaped wall
// has no seam at its corner.
void AddSolidAreas(Object& root, std::string name, const std::vector<Bounds>& areas, std::string_view tag = {}) {
  Object& solid = root.AddChild(std::move(name)).SetTag(tag);
  for (const Bounds& area : areas) AddSolid(solid, ColliderShape::Box(area.Size(), area.Centre()));
}

void BuildGunShell(Object& shell) {
  BuildShell(shell.SetLayer(TankLayers::kGuns), "tankfield/gun_shell", kGunShellSpeed);
}

void BuildGun(Object& base, const TankPiece& piece, std::optional<Team> team) {
  // Guns and their shells share a layer that doesn't collide with itself, so a shell passes
  // through every gun.
  AddSolid(base.SetLayer(TankLayers::kGuns), ColliderShape::Circle(kGunRadius));
  Object& turret = base.AddChild("Turret").SetOrder(Order::kItems + 2);
  Object& top = turret.AddChild("Top");
  top.Add<SpriteRenderer>(piece.top).Paint = team ? ColorOf(*team) : kSteel;

  TurrelScript& gun = turret.Add<TurrelScript>();
  gun.Shell = BuildGunShell;
  gun.TeamID = team ? TeamIdOf(*team) : 0;
  gun.IsNeedRotation = piece.kind == Kind::Gun;
  gun.ShootTime = gun.IsNeedRotation ? kGunShootTime : kBatteryShootTime;
  gun.Anim = top.Add<Animator>().Add(
      Clip("TurretShootAnimation", 0.3f).Scale("", {{0, 1}, {0.05f, 0.8f}, {0.3f, 1, Ease::OutBack}}));
  // A gun that turns has one muzzle, pointing up at (0, 0.68) before any turn. A battery stands
  // still and has four, at right angles.
  for (float degrees : gun.IsNeedRotation ? std::vector{90.f} : std::vector{0.f, 90.f, 180.f, 270.f}) {
    gun.LaserTransform.push_back(turret.AddChild("Muzzle", Direction(degrees) * kMuzzle).SetLocalRotation(degrees));
  }
  // A battery doesn't aim, so it gets no CheckTarget.
  if (!gun.IsNeedRotation) return;
  gun.CheckTarget = base.AddChild("CheckTarget").Add<GameObjectSens>();
  gun.CheckTarget->checkRadius = kGunRange;
  // A gun with a side looks only for the other team's marks, so a red one searches layer 12. One
  // without a side looks for both.
  gun.CheckTarget->CheckLayers = team ? MaskOf(TankLayers::MarkOf(Other(*team))) : TankLayers::kMarks;
}

void AddPiece(Object& root, const TankPiece& piece, const TankTheme& theme, bool hasTeams) {
  const auto add = [&](std::string name) -> Object& {
    return root.AddChild(std::move(name), piece.position).SetRotation(piece.turn).Sprite(piece.picture);
  };
  switch (piece.kind) {
    case Kind::Wall:
      // Only the picture: walls get their colliders from the areas in AddTankProps.
      add("Wall");
      break;
    case Kind::Post:
      AddSolid(add("Post"), ColliderShape::Circle(kCell / 2));
      break;
    case Kind::Landmark:
      // Just under two cells across, 1.36 units against 1.4, which leaves a little room to the
      // cells beside it.
      AddSolid(add("Landmark"), ColliderShape::Circle(kCell - 0.02f));
      break;
    case Kind::Crate:
      AddSolid(add("Crate").SetTag(TankTags::kHazard).With<Debris>(theme.debris), ColliderShape::Box(Vec2(kCell)));
      break;
    case Kind::Car: {
      Object& car = add("Car").SetTag(TankTags::kWheels);
      // AddMirrored copies the turn unchanged, so cars would all face the same way. This turns the
      // upper left and lower right ones, making left and right copies face opposite ways; on a
      // middle line the product is 0 and nothing turns.
      if (piece.position.x * piece.position.y < 0) car.Rotate(180);
      car.Add<Spriteshadow>().offset = {0.08f, -0.09f};
      AddSolid(car, ColliderShape::Box({2 * kCell, kCell}));
      break;
    }
    case Kind::Gun:
    case Kind::Battery: {
      // A gun on the vertical middle line belongs to neither half and stays neutral even with
      // teams.
      const bool takesSides = hasTeams && piece.position.x != 0;
      const Team near = piece.position.x * SideOf(Team::Red) > 0 ? Team::Red : Team::Blue;
      BuildGun(add("Gun"), piece, takesSides ? std::optional(near) : std::nullopt);
      break;
    }
    case Kind::Box:
      BuildBonusBox(root.AddChild("Box", piece.position));
      break;
    // Nothing is built for these here; their positions can be had from TankMap::PlacesOf.
    case Kind::Start:
    case Kind::Drop:
    case Kind::Flag:
    case Kind::Base:
      break;
  }
}

}  // namespace

void AddTankProps(Scene& scene, const TankMap& map, bool hasTeams) {
  Object& root = scene.Add("Props").SetOrder(Order::kItems);
  AddSolidAreas(root, "Edge", map.Areas(TankMap::kOutside));
  AddSolidAreas(root, "Walls", map.Areas(TankMap::kWall));
  AddSolidAreas(root, "Pools", map.Areas(TankMap::kPool), TankTags::kWater);
  for (const TankPiece& piece : map.pieces) AddPiece(root, piece, map.theme, hasTeams);
}

void BuildBonusBox(Object& box) {
  constexpr float kBob = 1.1f;  // seconds
  box.SetName("Box")
      .SetTag(TankTags::kBox)
      .SetLayer(TankLayers::kItems)
      .SetOrder(Order::kItems + 1)
      .CircleTrigger(0.32f);
  // Hangs on the box and not on the picture, so it lies still while the picture bobs.
  box.AddChild("Shadow", {0, -0.26f}).Sprite("fx/shadow").SetScale(0.8f);
  box.AddChild("Load")
      .AddChild("Picture")
      .Sprite("tankfield/box")
      .With<Animator>(Clip("Bob", kBob).Looping().Y("", Swing(0, 0.1f, kBob)).Rotation("", Swing(-6, 6, kBob)));
}

}  // namespace tumbrelin
