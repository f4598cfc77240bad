/*
 * Loads real game scenes and checks that what is drawn for a seat neither hides the play nor
 * misleads. Controls must stay clear of the goal or bubble their seat watches, score rows must
 * fade while the goal line covers them, and the marker must point at its own player. Each
 * combination gets a new driver, with its own window size where the layout depends on it. Layout
 * is compared in screen pixels, the marker in scene positions.
 */
#include <gmock/gmock.h>

#include "minigames/kit/round_banners.h"
#include "support/rounds.h"

namespace tumbrelin {
namespace {

/// Something of a seat's own that it must see while it plays: its goal, or the bubble with its order.
struct SeatsOwn {
  std::string_view scene;
  std::string_view prefix;  ///< Followed by the seat's name.
  std::string_view child;   ///< Empty: the object itself.
  float radius;             // units round its middle
  float after;              ///< Seconds into the round, once it shows.
};

constexpr SeatsOwn kOwn[] = {
    {"MagnetGame", "Goal", "", 0.85f, 0},
    {"KitchenGame", "Table", "SpeechCloud", 0.7f, 3},
};

/// Where a seat's control is drawn, as a circle in pixels.
std::pair<Vec2, float> ControlOf(Seat seat) {
  const Object& base = *Scene::Current().Find("Joystick" + NameOf(seat))->Find("Base");
  const Bounds local = base.Require<UiRect>().Local();
  const Vec2 one = Screen::PixelOf(base, local.min), other = Screen::PixelOf(base, local.max);
  // The control is taken to be round: the centre is midway between the corners and the radius is
  // half the width.
  return {(one + other) / 2.f, std::abs(other.x - one.x) / 2};
}

TEST(SeatControls, LieClearOfWhatTheirSeatMustSeeInEveryWindowAndLineUp) {
  for (const SeatsOwn& own : kOwn) {
    for (Vec2 size : {Vec2(1280, 720), Vec2(1024, 768)}) {
      for (int humans = 1; humans <= 4; ++humans) {
        SCOPED_TRACE(testing::Message() << own.scene << " at " << size.x << "x" << size.y << ", humans " << humans);
        Driver drive({.size = size});
        StartRound(drive, own.scene, {.humans = humans});
        drive.Wait(own.after);
        for (int index = 0; index < humans; ++index) {
          const Seat seat = kSeats[index];
          Object* holder = Scene::Current().Find(std::string(own.prefix) + NameOf(seat));
          ASSERT_NE(holder, nullptr) << NameOf(seat);
          const Object* thing = own.child.empty() ? holder : holder->Find(own.child);
          ASSERT_NE(thing, nullptr) << NameOf(seat);
          const Vec2 middle = Screen::PixelOf(*thing);
          // Projecting a second point, the radius away to the side, turns scene units into pixels
          // for whatever window is in use.
          const float radius = Distance(Screen::PixelOf(*thing, Vec2(own.radius, 0)), middle);
          const auto [control, reach] = ControlOf(seat);
          // Two circles are apart when their middles are further away than both radii together:
          // with 40 and 60 pixels, more than 100.
          EXPECT_GT(Distance(middle, control), radius + reach) << NameOf(seat);
        }
      }
    }
  }
}

/// Where a piece of a canvas lies on the screen, in pixels.
Bounds OnScreen(const Object& object) {
  const Bounds local = object.Require<UiRect>().Local();
  const Vec2 one = Screen::PixelOf(object, local.min), other = Screen::PixelOf(object, local.max);
  return {glm::min(one, other), glm::max(one, other)};
}

// Strict comparisons, so a row that just touches the line does not count as lying under it.
bool Overlap(const Bounds& one, const Bounds& other) {
  return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

TEST(SeatRows, MakeWayForTheGoalLineTheyWouldLieUnderAndComeBackAfterIt) {
  for (std::string_view scene : {"Bumpercar", "Bumpercar2", "PoolGame"}) {
    for (Vec2 size : {Vec2(1280, 720), Vec2(1024, 768)}) {
      SCOPED_TRACE(testing::Message() << scene << " at " << size.x << "x" << size.y);
      Driver drive({.size = size});
      LoadRound(drive, scene, {.humans = 4});
      drive.Wait(1.5f);
      const Object* line = Scene::Current().Find("GoalLine");
      ASSERT_NE(line, nullptr);
      std::vector<const Object*> rows;
      // The rows are siblings of the goal line on the same canvas, recognised by their GivesWay
      // component. Inactive ones are left out.
      for (const Object* piece : Scene::Current().Find("GoalLine")->Parent()->Children()) {
        if (piece->IsActive() && piece->Get<GivesWay>()) rows.push_back(piece);
      }
      ASSERT_EQ(rows.size(), 4u) << "a row for each seat";
      int under = 0;
      for (const Object* row : rows) {
        // A row clear of the line may stay visible, so its opacity is not checked here.
        if (!Overlap(OnScreen(*row), OnScreen(*line))) continue;
        ++under;
        EXPECT_LT(row->Opacity(), 0.1f) << row->Name();
      }
      // Without this count the loop above would also pass if no row reached the line at all.
      EXPECT_EQ(under, 2) << "both upper rows reach under the line's ends";
      drive.Wait(4);
      // Once the line has gone, all four rows must be fully opaque, including those that never had
      // to give way.
      for (const Object* row : rows) EXPECT_EQ(row->Opacity(), 1) << row->Name();
    }
  }
}

TEST(SeatMarker, PointsAtItsOwnPlayerAndAtNoOtherSeats) {
  for (std::string_view scene : {"BoatGame", "BoatGame2", "Sumo"}) {
    SCOPED_TRACE(scene);
    Driver drive;
    LoadRound(drive, scene);
    drive.Wait(0.1f);
    Object* marker = PlayerOf(Seat::Red).Self().Find("Marker");
    ASSERT_NE(marker, nullptr);
    const Object& arrow = marker->At("Arrow");
    const float own = Distance(arrow.Position(), PlayerOf(Seat::Red).Self().Position());
    // The default match has one human and fills the other three seats with bots, so each has a
    // player to measure against. The arrow must be nearer to Red than to any of them.
    for (Seat other : {Seat::Blue, Seat::Green, Seat::Yellow}) {
      EXPECT_LT(own, Distance(arrow.Position(), PlayerOf(other).Self().Position())) << NameOf(other);
    }
  }
}

}  // namespace
}  // namespace tumbrelin
