#pragma once

#include <array>

#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// What rolls down the avalanche's slope: pushed along its right axis, it knocks out any player it touches, knocks
/// against anything else, and crumbles into a puff of snow once it reaches the bottom ("Finish").
class Rolling : public Component {
 public:
  static constexpr float kCrumbleDelay = 0.15f;  // seconds

  Ref<Object> Picture;      ///< Turned as it rolls.
  float Radius = 0.5f;      ///< Of its picture, in units, for the turning.
  float HalfHeight = 0.5f;  ///< Across its way, in units: what a bot must clear.
  Vec2 NewScale{0.15f};
  bool IsTransform = false;  ///< Crumbling.

  /// Creates the puff and goes.
  void CreateSmoke();

 protected:
  /// This frame's push, for a body that is pushed in frames of 1/60 s.
  virtual void Push(Body& body, float frames) = 0;
  virtual void OnRolling() {}
  /// Gives it a random size, from 0.4 to 1.2 times its own, and returns it.
  float DrawSize();
  Body& OwnBody() const { return *rb; }

 private:
  void OnStart() override;
  void OnFrame() override;
  void OnContactEnter(const Contact& contact) override;
  void OnTriggerEnter(const Contact& contact) override;

  Ref<Body> rb;
};

/// A stone of the slope's own spawner: of a random size and grey, pushed with a random impulse every frame.
class StoneScript : public Rolling {
 public:
  bool IsLevel2 = false;
  std::array<Color, 6> Colors{Color::Bytes(129, 150, 154, 255), Color::Bytes(211, 228, 233, 255),
                              Color::Bytes(172, 191, 195, 255), Color::Bytes(129, 150, 154, 255),
                              Color::Bytes(211, 228, 233, 255), Color::Bytes(172, 191, 195, 255)};
  float ForcePower = 0;  ///< Impulse a frame; drawn when it starts.
  float RandomCount = 1;

  void OnCreated() override;

 protected:
  void Push(Body& body, float frames) override;
};

/// A log of the slope's own spawner, as placed, pushed with the same impulse every frame.
class WoodLogScript : public Rolling {
 public:
  float ForcePower = 0.12f;

 protected:
  void Push(Body& body, float frames) override;
};

/// A stone bowled by a seat that is out: pushed by a steady force, and, from a human's seat, steered up and down with
/// that seat's stick.
class Stoneplayer : public Rolling {
 public:
  bool IsAIPlayer = false;
  Seat Owner = Seat::Red;
  float ForcePower = 3;
  float MoveSpeed = 5;  // units a second, up and down
  float RandomCount = 1;

  void OnCreated() override;

 protected:
  void Push(Body& body, float frames) override;
  void OnRolling() override;
};

}  // namespace tumbrelin
