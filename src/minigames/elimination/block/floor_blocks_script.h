#pragma once

#include <vector>

#include "engine/engine.h"

namespace tumbrelin {

/// A tile of the crumbling floor. Each step onto it cracks it a little and standing on it wears it away; once broken it
/// is a hole, whose mouth (tagged "Ball") makes whoever walks in fall.
class FloorBlocksScript : public Component {
 public:
  // Health at each count of steps.
  static constexpr float kFresh = 100, kFirstStep = 60, kSecondStep = 30;
  static constexpr float kGrace = 1;         ///< Seconds of standing before it wears.
  static constexpr float kWear = 65;         // health a second
  static constexpr float kTintRate = 3.5f;   ///< Of the way to the wear tint, each second.
  static constexpr float kHoleDelay = 0.5f;  ///< Seconds from breaking to the hole.
  static constexpr float kShowChild = 1;     ///< Seconds for which the hole's picture shows at the start.

  // Set by the scene.
  std::vector<std::string> Sprites;
  Ref<SpriteRenderer> MySprite;
  Ref<Collider> MyCol;
  Ref<Object> ChildObject;
  Ref<Object> HazardObject;
  Ref<Object> WayPoint;  ///< The bots' walking point on it, which goes with the tile.
  /// Switched on once the next step would break it, so that the bots' ways keep off it from then on.
  Ref<Object> Warning;
  Color StartColor1 = kWhite, StartColor2 = kWhite, StartColor3 = kWhite;
  Color Color1 = kWhite, Color2 = kWhite;
  Ref<Animator> Anim;

  int i = 0;  ///< Steps onto it so far.
  float Health = kFresh;
  bool IsChange = false;  ///< A seat is standing on it.
  float WaitTimer = 0;
  /// The floor is live.
  bool IsMove = false;
  bool IsDestroy = false;

  bool IsHole() const { return HazardObject && HazardObject->IsActive(); }

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnFrame() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnTriggerExit(const Contact& contact) override;

  void SetTint(Color color);
  void Crack();
  void LeaveIfEmpty();
  void ChangePoint();

  Color tint_ = kWhite;
  /// The seats on it. One that walks off leaves the others standing, and one that is gone stands nowhere.
  std::vector<Ref<Object>> standing_;
};

}  // namespace tumbrelin
