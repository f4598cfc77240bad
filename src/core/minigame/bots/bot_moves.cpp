/*
 * Moves objects by setting their position, for the time of one step.
 */
#include "core/minigame/bots/bot_moves.h"

#include "engine/base/random.h"
#include "engine/time/time.h"

namespace tumbrelin {

float DrawSpeed(float speed, float least, float most) {
  // The two draws become the ends of a narrower range: 0.9 and 0.6 turn a speed of 3 into 1.8 to
  // 2.7.
  const float one = Random().Float(least, most);
  const float other = Random().Float(least, most);
  return speed * Random().Float(std::min(one, other), std::max(one, other));
}

void StepTowards(Object& object, Vec2 place, float speed) {
  object.SetPosition(MoveTowards(object.Position(), place, speed * Time::Delta()));
}

void WalkTowards(Object& object, Vec2 place, float speed) {
  if (place != object.Position()) object.SetRotation(AngleOf(place - object.Position()));
  StepTowards(object, place, speed);
}

}  // namespace tumbrelin
