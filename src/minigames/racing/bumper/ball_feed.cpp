#include "minigames/racing/bumper/ball_feed.h"

#include "core/minigame/object_poller.h"
#include "minigames/kit/effects.h"
#include "minigames/racing/bumper/bumper_tags.h"

namespace tumbrelin {
namespace {

constexpr float kBlink = 0.25f;  // seconds on, off, on and off

}  // namespace

void BallFeed::Run(Component& owner) {
  if (!timer.Reached(Interval) || BallCount >= MostBalls) return;
  RandomPosition = Random().Int(0, static_cast<int>(BallTransform.size()) - 1);
  const Object& launcher = *BallTransform[RandomPosition];
  // Never a ball still in play: that one would vanish and still be counted.
  ObjectPoller::Instance().SpawnUnused(BumperTags::kBall, launcher.Position(), launcher.Rotation());
  Effects::Poof(launcher.Position(), kWhite, 0.5f);
  timer.Restart();
  ++BallCount;
  if (RandomPosition >= static_cast<int>(IronLight.size())) return;
  const Ref<Object> light = IronLight[RandomPosition];
  light->SetActive(true);
  owner.CallAfter(kBlink, [light] { light->SetActive(false); });
  owner.CallAfter(2 * kBlink, [light] { light->SetActive(true); });
  owner.CallAfter(3 * kBlink, [light] { light->SetActive(false); });
}

}  // namespace tumbrelin
