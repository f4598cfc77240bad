#include "engine/physics/hinge.h"

#include "engine/physics/physics_world.h"

namespace tumbrelin {
namespace {

/// The spring is a motor that aims to close this many times the gap in a second, which is stable at any stiffness.
constexpr float kSpringRate = 15;

}  // namespace

struct Hinge::Joint {
  b2RevoluteJointDef definition;
  b2RevoluteJoint* twin = nullptr;  ///< Box2D frees it with either body.
};

Hinge::Hinge(Ref<Body> other, HingeSettings settings) : other_(other), to_world_(!other), settings_(settings) {}
Hinge::~Hinge() = default;

bool Hinge::IsHolding() const { return joint_ && joint_->twin && (to_world_ || other_); }

float Hinge::Angle() const { return IsHolding() ? Degrees(joint_->twin->GetJointAngle()) : 0; }

void Hinge::SetMotor(float degreesPerSecond, float mostTorque) {
  motor_speed_ = degreesPerSecond;
  motor_torque_ = mostTorque;
}

void Hinge::OnEnabled() {
  if (!to_world_ && !other_) return;
  PhysicsWorld& world = PhysicsWorld::Current();
  world.Refresh();
  if (!joint_) {
    joint_ = std::make_unique<Joint>();
    b2RevoluteJointDef& definition = joint_->definition;
    definition.Initialize(to_world_ ? &world.Ground(0) : other_->State().twin, Self().Require<Body>().State().twin,
                          ToSolver(Self().World().Point(settings_.anchor)));
    // Without this the body would also pass through the scenery that shares the ground.
    definition.collideConnected = to_world_;
    if (settings_.limits) {
      definition.enableLimit = true;
      definition.lowerAngle = Radians(std::min(settings_.limits->least, settings_.limits->most));
      definition.upperAngle = Radians(std::max(settings_.limits->least, settings_.limits->most));
    }
  }
  joint_->twin = static_cast<b2RevoluteJoint*>(world.solver.CreateJoint(&joint_->definition));
}

void Hinge::OnStep() {
  if (!IsHolding()) return;
  b2RevoluteJoint& joint = *joint_->twin;
  float speed = Radians(motor_speed_);
  float torque = motor_torque_;
  if (torque == 0) {
    const float gap = settings_.spring > 0 ? Radians(rest_angle_ - Angle()) : 0;
    speed = gap * kSpringRate;
    torque = settings_.spring * (std::abs(gap) + std::abs(joint.GetJointSpeed()) / kSpringRate) + settings_.friction;
  }
  joint.EnableMotor(torque > 0);
  joint.SetMotorSpeed(speed);
  joint.SetMaxMotorTorque(torque);
}

void Hinge::OnDisabled() {
  if (IsHolding()) PhysicsWorld::Current().solver.DestroyJoint(std::exchange(joint_->twin, nullptr));
}

}  // namespace tumbrelin
