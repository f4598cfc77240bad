#include <gmock/gmock.h>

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
          const float radius = Distance(Screen::PixelOf(*thing, Vec2(own.radius, 0)), middle);
          const auto [control, reach] = ControlOf(seat);
          EXPECT_GT(Distance(middle, control), radius + reach) << NameOf(seat);
        }
      }
    }
  }
}

}  // namespace
}  // namespace tumbrelin

namespace tumbrelin {
namespace {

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
    for (Seat other : {Seat::Blue, Seat::Green, Seat::Yellow}) {
      EXPECT_LT(own, Distance(arrow.Position(), PlayerOf(other).Self().Position())) << NameOf(other);
    }
  }
}

}  // namespace
}  // namespace tumbrelin
