#include "minigames/racing/race/race_car.h"

#include "minigames/kit/effects.h"
#include "minigames/racing/race/race_game_controller.h"
#include "minigames/racing/race/race_layers.h"
#include "minigames/racing/race/race_tags.h"

namespace tumbrelin {
namespace {

// Fractions of the way to the wanted heading that are closed in a second.
constexpr float kSteerRate = 4.3f;
constexpr float kSwerveRate = 5;

constexpr float kSensorAngle = 30;  // degrees either side of the heading
/// How far a bot turns aside for each eye that sees a car, toward the other side.
constexpr float kSwervePerEye = 25;  // degrees

constexpr float kNodeReach = 0.81f;  // units
constexpr float kCautionAngle = 30;  // degrees off the way to its node

constexpr float kBoostImpulse = 1.35f;
constexpr float kBoostTime = 0.2f;  // seconds

// Stalls.
constexpr float kStallSpeed = 1.2f;  // units a second
constexpr float kStallTime = 2.5f;   // seconds of contact
constexpr int kNodesBack = 2;
/// A bot that reaches no node for this long is stuck, touching something or not.
constexpr float kLostTime = 4;  // seconds
// The three checkpoints of a lap and the line.
constexpr int kStepsALap = 4;

// The engine's voice.
constexpr float kGearTime = 3.5f, kShiftAt = 1.7f;  // seconds
constexpr int kGears = 2;
constexpr float kLowGearSpeed = 2;  // units a second
constexpr float kPitchFall = 2.5f;  // a second, when stopped
constexpr float kIdleVolume = 0.05f, kDrivingVolume = 0.2f, kArenaVolume = 0.1f;
constexpr float kArenaMaxPitch = 7;
constexpr float kArenaBrake = 12;  // units a second, each second
/// An arena bot that is this close to its target picks another.
constexpr float kTargetReach = 1;  // units
// An arena bot's way: how often it is found again, and how near a corner counts as passed.
constexpr float kReplanTime = 0.5f;   // seconds
constexpr float kCornerReach = 0.6f;  // units
/// How often a bot in danger chooses afresh where to go.
constexpr float kRethinkTime = 0.4f;  // seconds
// What makes a place safe: each unit of distance from the threat counts 1.
constexpr float kHeadingAwayWeight = 3, kAheadWeight = 1.5f;
constexpr float kFleeLuck = 1.5f;
/// Places further out than this share of the spread of places, on both axes, are corners.
constexpr float kCornerShare = 0.6f;
constexpr float kCornerPenalty = 4;
constexpr float kLeastFlight = 2;  // units
/// How hard threats and other cars turn a bot aside, against 1 for the way to its target.
constexpr float kThreatShyness = 2.5f, kCarShyness = 2;
// A bot that gets nowhere for a while backs off.
constexpr float kStuckTime = 0.8f, kBackingTime = 0.6f;  // seconds
constexpr float kBackingForce = 0.8f;                    // of its driving force
constexpr float kBumpVolume = 0.23f, kLapVolume = 0.7f, kBoostVolume = 0.8f;
const Color kBoostGlow = Color::Hex(0xffe14d);

constexpr float kFlashTime = 0.15f;  // seconds
/// The sideways speed at which tyres leave marks.
constexpr float kSkidSpeed = 0.45f;  // units a second

}  // namespace

void RaceCar::OnStart() {
  rb_ = Self().Require<Body>();
  if (IsArenaGame) maxPitch = kArenaMaxPitch;
  last_rotation_ = Self().Rotation();
  Source->Pitch = 1;
  Source->Volume = kIdleVolume;
  speed_timer_ = kGearTime;
}

void RaceCar::OnStep() {
  if (!IsAIPlayer) {
    HumanDrive();
  } else if (IsArenaGame) {
    Roam();
  } else {
    Sensors();
    Applysteer();
    Drive();
    CheckWaypointDistance();
  }
  HoldTheRoad();
  // In the arena a car that may not drive brakes, so that nobody slides on into the police once the round is over.
  if (IsArenaGame && !MayDrive()) rb_->SetVelocity(MoveTowards(rb_->Velocity(), Vec2(0), kArenaBrake * Time::Delta()));
  move_speed_ = Length(rb_->Velocity());
  if (is_bonus_) {
    if (bonus_timer_ <= kBoostTime) {
      bonus_timer_ += Time::Delta();
      rb_->AddImpulse(Heading() * kBoostImpulse);
    } else {
      bonus_timer_ = 0;
      is_bonus_ = false;
    }
  }
}

void RaceCar::HumanDrive() {
  const Vec2 stick = StickTilt();
  // A stick held exactly along an axis is taken for one at rest.
  if (!MayDrive() || stick.x == 0 || stick.y == 0) return;
  if (IsArenaGame || move_speed_ <= kDriveCap) rb_->AddForce(Heading() * speed);
  Self().SetRotation(LerpAngle(Self().Rotation(), AngleOf(stick), kSteerRate * Time::Delta()));
}

void RaceCar::Roam() {
  if (!MayDrive() || WayPoints.empty()) return;
  const Vec2 here = Self().Position();
  if (Target && Distance(here, *Target) < kTargetReach) Target.reset();
  const std::optional<Vec2> threat = NearestThreat();
  // A bot in danger makes for the safest place every little while; at ease it roams at random.
  if (threat && (rethink_in_ -= Time::Delta()) <= 0) {
    rethink_in_ = kRethinkTime;
    Target = SafestWayPoint(*threat);
    replan_in_ = 0;
  }
  if (!Target) {
    // One behind it is drawn again, once: a car that turns round crawls.
    const auto draw = [this] { return WayPoints[Random().Int(0, static_cast<int>(WayPoints.size()) - 1)]; };
    Target = draw();
    if (Dot(*Target - here, Heading()) < 0) Target = draw();
    replan_in_ = 0;
  }
  if ((replan_in_ -= Time::Delta()) <= 0) {
    way_ = (Grid ? *Grid : NavGrid::OfScene()).FindPath(here, *Target);
    replan_in_ = kReplanTime;
  }
  while (!way_.empty() && Distance(here, way_.front()) < kCornerReach) way_.erase(way_.begin());
  const Vec2 aim = way_.empty() ? *Target : way_.front();
  Unstick();
  if (backing_for_ > 0) {
    rb_->AddForce(-Heading() * speed * kBackingForce);
    return;
  }
  const Vec2 way = Normalized(aim - here);
  const Vec2 wish = way + KeepClear(way);
  Self().SetRotation(LerpAngle(Self().Rotation(), AngleOf(wish), kSteerRate * Time::Delta()));
  rb_->AddForce(Heading() * speed);
}

std::optional<Vec2> RaceCar::NearestThreat() const {
  std::optional<Vec2> nearest;
  const Vec2 here = Self().Position();
  for (const Ref<Object>& threat : Threats) {
    if (!threat || !threat->IsActive() || Distance(here, threat->Position()) > WarySight) continue;
    if (!nearest || Distance(here, threat->Position()) < Distance(here, *nearest)) nearest = threat->Position();
  }
  return nearest;
}

Vec2 RaceCar::SafestWayPoint(Vec2 threat) const {
  const Vec2 here = Self().Position();
  const Vec2 away = Normalized(here - threat);
  Bounds spread{WayPoints.front(), WayPoints.front()};
  for (Vec2 place : WayPoints) spread = {glm::min(spread.min, place), glm::max(spread.max, place)};
  // A place that it reaches well before the threat, by driving away from it rather than past it and without turning
  // round, and not in a corner, where it would be trapped; a little luck decides between places about as good.
  const auto score = [&](Vec2 place) {
    const Vec2 way = Normalized(place - here);
    const Vec2 off = glm::abs(place - spread.Centre()) / glm::max(spread.Size() / 2.f, Vec2(1e-3f));
    const bool cornered = off.x > kCornerShare && off.y > kCornerShare;
    return Distance(place, threat) - Distance(place, here) + kHeadingAwayWeight * Dot(way, away) +
           kAheadWeight * Dot(way, Heading()) - (cornered ? kCornerPenalty : 0) + Random().Float(0, kFleeLuck);
  };
  Vec2 best = WayPoints.front();
  float bestScore = score(best);
  for (Vec2 place : WayPoints) {
    if (Distance(place, here) < kLeastFlight) continue;
    const float value = score(place);
    if (value > bestScore) std::tie(best, bestScore) = std::pair(place, value);
  }
  return best;
}

Vec2 RaceCar::KeepClear(Vec2 way) const {
  const Vec2 here = Self().Position();
  const Vec2 side{-way.y, way.x};
  Vec2 push{0};
  // Gently from afar, and ever more strongly close by. It swerves round a threat rather than backs from it: where it
  // goes is for its way to say, and pushed straight back a car ends up pinned to the fence.
  const auto shy = [&](Vec2 other, float room, float strength, bool swerve) {
    const float distance = Distance(here, other);
    if (distance >= room || distance == 0) return;
    const float nearness = 1 - distance / room;
    Vec2 away = (here - other) / distance;
    if (swerve) away = side * (Dot(away, side) >= 0 ? 1.f : -1.f);
    push += away * nearness * nearness * strength;
  };
  for (const Ref<Object>& threat : Threats) {
    if (threat && threat->IsActive()) shy(threat->Position(), WarySight, kThreatShyness, true);
  }
  for (const Ref<Object>& car : Scene::Current().FindAllWithTag(kPlayerTag)) {
    if (&*car != &Self()) shy(car->Position(), CarRoom, kCarShyness, false);
  }
  return push;
}

// A bot that has driven its nose into something backs off for a moment and thinks again.
void RaceCar::Unstick() {
  if (backing_for_ > 0) {
    backing_for_ -= Time::Delta();
    return;
  }
  stuck_for_ = move_speed_ < kStallSpeed / 2 ? stuck_for_ + Time::Delta() : 0;
  if (stuck_for_ < kStuckTime) return;
  stuck_for_ = 0;
  backing_for_ = kBackingTime;
  Target.reset();
}

void RaceCar::DriveOnFrom(Vec2 place) {
  if (nodes.empty()) return;
  curnode = static_cast<int>(std::ranges::min_element(nodes, {}, [&](Vec2 node) { return Distance(node, place); }) -
                             nodes.begin());
  NextNode();
}

void RaceCar::Sensors() {
  avoiding_ = false;
  swerve_ = 0;
  const Vec2 origin = Self().World().Point(frontSensorPos);
  // A third eye looks straight ahead, where the other two would miss a car right in front.
  for (float side : {1.f, 0.f, -1.f}) {
    const auto hit = Physics::Raycast(origin, Rotated(Heading(), side * kSensorAngle), SensorLenght,
                                      {.layers = ~MaskOf(RaceLayers::kEffector), .triggers = false, .ignore = &*rb_});
    if (!hit || !hit->object->HasTag(RaceTags::kWheels)) continue;
    avoiding_ = true;
    // Away from the side the other car is on; a car dead ahead is passed on the left.
    const Vec2 other = hit->object->Position() - Self().Position();
    swerve_ += Cross(Heading(), other) > 0 ? -kSwervePerEye : kSwervePerEye;
  }
  if (!avoiding_) return;
  const float bearing = AngleOf(Node() - Self().Position()) + swerve_;
  Self().SetRotation(LerpAngle(Self().Rotation(), bearing, kSwerveRate * Time::Delta()));
}

void RaceCar::Applysteer() {
  if (!MayDrive()) {
    Self().SetRotation(last_rotation_);
    return;
  }
  if (!avoiding_) {
    Self().SetRotation(LerpAngle(Self().Rotation(), AngleOf(Node() - Self().Position()), kSteerRate * Time::Delta()));
  }
  last_rotation_ = Self().Rotation();
}

void RaceCar::Drive() {
  // A bot lifts off while it is turning hard, where a bold human keeps going.
  const bool turning = std::abs(DeltaAngle(Self().Rotation(), AngleOf(Node() - Self().Position()))) > kCautionAngle;
  if (MayDrive() && move_speed_ <= kDriveCap && !turning) rb_->AddForce(Heading() * speed);
}

void RaceCar::CheckWaypointDistance() {
  if (nodes.empty()) return;
  const Vec2 here = Self().Position();
  const Vec2 next = nodes[(curnode + 1) % nodes.size()];
  // A node that a bot has gone past without touching it counts once the next one is nearer.
  if (Distance(here, Node()) < kNodeReach || Distance(here, next) < Distance(Node(), next)) {
    NextNode();
    lost_timer_ = 0;
  }
}

void RaceCar::HoldTheRoad() {
  const Vec2 velocity = rb_->Velocity();
  const Vec2 side = Vec2(-Heading().y, Heading().x);
  rb_->SetVelocity(velocity - side * Dot(velocity, side) * Clamp01(Grip * Time::Delta()));
}

void RaceCar::OnFrame() {
  EngineSound();
  if (IsAIPlayer) {
    Animate(MayDrive());
  } else {
    const Vec2 stick = StickTilt();
    const bool driving = MayDrive() && stick.x != 0 && stick.y != 0;
    Source->Volume = !driving ? kIdleVolume : IsArenaGame ? kArenaVolume : kDrivingVolume;
    Animate(driving);
  }
  ShowTyres();
  if (!IsArenaGame) Recover();
}

void RaceCar::ShowTyres() {
  const Vec2 side{-Heading().y, Heading().x};
  const bool sliding = std::abs(Dot(rb_->Velocity(), side)) > kSkidSpeed;
  for (const Ref<Particles>& skid : Skids) skid->Emitting = sliding;
  if (Flame) Flame->Emitting = is_bonus_;
}

void RaceCar::Animate(bool driving) {
  if (!Anim || driving == Anim->IsPlaying("RaceCarAnimation")) return;
  if (driving) {
    Anim->Play("RaceCarAnimation");
  } else {
    Anim->Stop();
  }
}

void RaceCar::EngineSound() {
  if (move_speed_ > 0) {
    if (move_speed_ < kLowGearSpeed && speed_count_ > kGears) speed_count_ = kGears;
    if (speed_timer_ > kShiftAt) speed_timer_ -= Time::Delta();
    if (speed_timer_ <= kShiftAt && speed_count_ <= kGears) {
      ++speed_count_;
      speed_timer_ = kGearTime;
    }
    if (Source->Pitch <= maxPitch) {
      cur_pitch_ = minPitch + move_speed_ / speed_timer_;
      Source->Pitch = cur_pitch_;
    } else {
      Source->Pitch = maxPitch;
    }
    time_ = 0;
  } else {
    speed_count_ = 0;
    time_ += Time::Delta();
    Source->Pitch = Source->Pitch > minPitch ? cur_pitch_ - kPitchFall * time_ : minPitch;
  }
}

void RaceCar::Recover() {
  const bool lost = IsAIPlayer && MayDrive() && (lost_timer_ += Time::Delta()) >= kLostTime;
  const bool stalled = is_restart_timer_ && (restart_timer_ += Time::Delta()) >= kStallTime;
  if (!lost && !stalled) return;
  restart_timer_ = lost_timer_ = 0;
  if (nodes.empty()) return;
  const int count = static_cast<int>(nodes.size());
  curnode = ((curnode - kNodesBack) % count + count) % count;
  Effects::Poof(Self().Position(), kWhite, 0.7f);
  rb_->Teleport(nodes[curnode]);
  rb_->Halt();
  Self().SetRotation(AngleOf(nodes[(curnode + 1) % count] - nodes[curnode]));
  last_rotation_ = Self().Rotation();
  PlayWhiteAnim();
}

void RaceCar::OnContactEnter(const Contact& contact) {
  if (IsArenaGame) return;
  if (contact.other->HasTag(RaceTags::kWheels)) {
    SkidSource->Volume = kBumpVolume;
    SkidSource->PlayOneShot(Random().Chance(0.5f) ? "race/bump1" : "race/bump2");
    Effects::Dust(contact.point);
  }
  if (IsAIPlayer && MayDrive() && move_speed_ < kStallSpeed) is_restart_timer_ = true;
}

void RaceCar::OnContactExit(const Contact&) { is_restart_timer_ = false; }

void RaceCar::OnTriggerEnter(const Contact& contact) {
  if (IsArenaGame || !MayDrive()) return;
  const Object& area = *contact.other;
  for (int track = 1; track <= 3; ++track) {
    if (!area.HasTag(RaceTags::Track(track)) || last_track_ == track) continue;
    track_cont_ = track == 1 ? 1 : track_cont_ + 1;
    last_track_ = track;
  }
  if (area.HasTag(RaceTags::kFinish)) {
    if (track_cont_ == 3 && last_track_ == 3) CrossFinish();
    track_cont_ = 0;
    last_track_ = 0;
  } else if (area.HasTag(RaceTags::kSpeedUp)) {
    PlaySound("race/boost", kBoostVolume);
    Effects::Ring(Self().Position(), 0.9f, kBoostGlow);
    PlayWhiteAnim();
    is_bonus_ = true;
  }
  progress_ = std::max(progress_, laps_ * kStepsALap + track_cont_);
}

void RaceCar::CrossFinish() {
  RaceGameController& controller = RoundController::Current<RaceGameController>();
  if (controller.GameMod == RaceGameController::kKnockOut) {
    if (std::ranges::count(controller.ListNames, Owner) == 0) {
      controller.ListNames.push_back(Owner);
      ++controller.RemoveIndex;
      CountLap();
      controller.RemovePlayer();
    }
  } else {
    CountLap();
  }
  if (laps_ != kLaps || finished_ || !Self().IsActive()) return;
  controller.PlayerName = Owner;
  finished_ = true;
  controller.AddName(Owner);
  controller.IGameOver();
}

void RaceCar::CountLap() {
  ++laps_;
  RoundController::Current<RaceGameController>().ColorCount[Owner] = laps_;
  SkidSource->Volume = kLapVolume;
  SkidSource->PlayOneShot("race/lap");
  Effects::RisingText(Self().Position() + Vec2(0, 0.6f), fmt::format("{}/{}", laps_, kLaps), ColorOf(Owner));
  PlayWhiteAnim();
}

void RaceCar::PlayWhiteAnim() {
  for (int flash = 0; flash < 4; ++flash) {
    CallAfter(flash * kFlashTime, [this, flash] { SetWhite(flash % 2 == 0); });
  }
}

void RaceCar::SetWhite(bool shown) {
  for (const Ref<Object>& white : WhiteBody) {
    if (white) white->SetActive(shown);
  }
}

void RaceCar::OnRoundOver(bool won) {
  if (won) Effects::Confetti(Self().Position());
}

}  // namespace tumbrelin
