#include "minigames/racing/maze/maze_player.h"

#include "core/session/palette.h"
#include "minigames/kit/effects.h"
#include "minigames/racing/maze/maze_chest.h"
#include "minigames/racing/maze/maze_game_controller.h"
#include "minigames/racing/maze/maze_map.h"
#include "minigames/racing/maze/maze_tags.h"

namespace tumbrelin {
namespace {

constexpr float kPlaceTurn = 0.5f;  // of the angle to the chest
/// How far ahead a human's way is felt for, in units, and the least tilt that is eased.
constexpr float kFeel = 0.12f;
constexpr float kLeastTilt = 0.3f;

}  // namespace

void MazePlayer::OnPlayStarted() {
  MixList(RoundController::Current<MazeGameController>().Waypoints);
  if (IsAIPlayer) PathScript->SetEnabled(true);
}

void MazePlayer::MixList(const std::vector<Ref<Object>>& points) {
  MyPoints = points;
  Random().Shuffle(MyPoints);
}

void MazePlayer::OnStep() {
  Walker::OnStep();
  // After the game is over a figure is still led to its place, but no longer thinks.
  if (MoveToPoint && !IsMove) ReachPlace();
}

void MazePlayer::Think() {
  if (IsCanMove && IsAIPlayer) Sensors();
  if (IsCanMove && !IsAIPlayer) Walk(Steered(StickTilt()));
  if (MoveToPoint) ReachPlace();
  if (PathScript->IsEnabled() && PathScript->Velocity() != Vec2(0)) Pace();
}

void MazePlayer::Sensors() {
  if (MyPoints.empty()) return;
  // A waypoint that it cannot quite reach counts once it is as near as it gets.
  const bool reached = Target && (Distance(Self().Position(), Target->Position()) < kReach ||
                                  (PathScript->Target == Target && PathScript->HasArrived()));
  if (Target && !reached) return;
  TargetCount = (TargetCount + 1) % std::ssize(MyPoints);
  Target = MyPoints[TargetCount];
  // Unless it has been sent to its place meanwhile.
  if (PathScript->Target != MyPoint) PathScript->Target = Target;
}

// Corridors are little wider than a figure: a stick pushed against the wall beside an opening slides the figure into
// line with it, as a thumb that is almost right means.
Vec2 MazePlayer::Steered(Vec2 tilt) const {
  if (Length(tilt) < kLeastTilt) return tilt;
  const Vec2 position = Self().Position();
  const auto isClear = [&](Vec2 place) {
    return Physics::OverlapCircle(place, Radius, {.layers = MaskOf(0), .triggers = false}).empty();
  };
  const int along = std::abs(tilt.x) >= std::abs(tilt.y) ? 0 : 1;
  const int across = 1 - along;
  Vec2 ahead(0);
  ahead[along] = tilt[along] > 0 ? 1.f : -1.f;
  if (isClear(position + ahead * kFeel)) return tilt;

  Vec2 inLine = position;
  inLine[across] = MazeMap::NearestLane(position[across], across);
  const float offset = inLine[across] - position[across];
  if (std::abs(offset) < 0.01f || !isClear(inLine + ahead * kFeel)) return tilt;
  Vec2 slide(0);
  slide[across] = (offset > 0 ? 1.f : -1.f) * Length(tilt);
  return slide;
}

void MazePlayer::OnTriggerEnter(const Contact& contact) {
  if (contact.other->HasTag(MazeTags::kRocket) && IsMove && IsCanMove) Arrive();
}

void MazePlayer::Arrive() {
  IsCanMove = false;
  MoveToPoint = true;
  MazeGameController& controller = RoundController::Current<MazeGameController>();
  controller.AddName(Owner);

  MazeChest::ArrivalEffect(Self().Position(), ColorOf(Owner));
  const std::vector<Seat>& names = controller.Names();
  const auto place = std::ranges::find(names, Owner) - names.begin() + 1;
  if (place <= std::ssize(names))
    Effects::RisingText(Self().Position() + Vec2(0, 1.2f), std::to_string(place), ColorOf(Owner), 1.2f);
  Self().Require<Collider>().SetEnabled(false);
  PathScript->Target = MyPoint;
  PathScript->MaxSpeed = MoveSpeed;
  PathScript->SetEnabled(true);

  if (OtherPlayers.empty()) return;
  const int sent = Random().Int(1, std::max(1, static_cast<int>(OtherPlayers.size()) - 1));
  Random().Shuffle(OtherPlayers);
  for (int i = 0; i < sent; ++i) {
    if (OtherPlayers[i] && !OtherPlayers[i]->MoveToPoint) OtherPlayers[i]->SendToPlace();
  }
}

void MazePlayer::SendToPlace() {
  if (IsCanMove) PathScript->Target = MyPoint;
}

void MazePlayer::OnRoundOver(bool won) {
  Walker::OnRoundOver(won);
  if (!MoveToPoint) DeactivatePlayers();
}

void MazePlayer::DeactivatePlayers() {
  IsCanMove = false;
  PathScript->Stop();
  PathScript->SetEnabled(false);
}

void MazePlayer::ReachPlace() {
  if (Distance(Self().Position(), MyPoint->Position()) > kReach && !PathScript->HasArrived()) return;
  MoveToPoint = false;
  PathScript->Stop();
  PathScript->SetEnabled(false);
  IdleClip = FigureClips::kCheer;
  const float towards = AngleOf(ChestTarget->Position() - Self().Position());
  Self().SetRotation(LerpAngle(Self().Rotation(), towards, kPlaceTurn));
}

}  // namespace tumbrelin
