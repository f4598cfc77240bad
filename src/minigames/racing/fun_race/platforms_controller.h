#pragma once

#include <vector>

#include "minigames/racing/fun_race/platform_mover.h"

namespace tumbrelin {

/// Endless up-and-down lanes of boxes and gaps over the whole height of the view, in a random but regular pattern:
/// a box that leaves at the leading end comes back at the trailing end, with its riders if it has any, and an empty
/// one goes back to its pool while a new slot is drawn there. Players standing on a box move with it.
class PlatformsController : public Component {
 public:
  /// When the lanes advance.
  enum class Type { EveryFrame, AfterMotion, PhysicsStep };

  /// One lane.
  struct Line {
    float positionX = 0;
    Vec2 velocity{0};  // units a second
    std::vector<Ref<PlatformMover>> movers;
    bool lastBox = false;  ///< The trailing slot is a box.
    int emptyCount = 0;    ///< Gaps in a row at the trailing end.

    /// The y of the trailing slot.
    float LastY() const;
  };

  Type updateType = Type::AfterMotion;
  std::vector<Line> lines;
  /// Fill a box's object, and a gap's, with their mover, body and collider; so many of each are made in advance.
  Builder platform, empty;
  int platformCount{}, emptyCount{};
  std::vector<Ref<PlatformMover>> boxMovers, emptiesMovers;
  /// The lanes' upper and lower limits, and the height of a slot.
  float cupTopY = 0, cupBottomY = 0, boxSizeY = 0;

  bool CalculatePoints();
  void CreatePool();
  void Fill();
  /// A free element of the pool, or a new one, placed at `point`.
  PlatformMover& GetBox(Vec2 point);
  PlatformMover& GetEmpty(Vec2 point);
  /// Recycles at most one element of a lane that has left the field.
  void CheckLine(Line& line);
  void LerpLine(Line& line, float deltaTime);

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnStep() override;

  void Advance(Type when);
  PlatformMover& Take(std::vector<Ref<PlatformMover>>& pool, const Builder& make, std::string_view name, Vec2 point);
  PlatformMover& Make(std::vector<Ref<PlatformMover>>& pool, const Builder& make, std::string_view name);
  /// The next slot of a lane by its pattern, at `y`.
  void AddSlot(Line& line, float y);

  bool set_up_ = false;
};

}  // namespace tumbrelin
