/*
 * Draws numbers by integer mixing and shapes them into ranges. The two shared streams are made
 * together from the run's seed on first use.
 */
#include "engine/base/random.h"

#include "engine/base/services.h"
#include "engine/runtime.h"

namespace tumbrelin {
namespace {

struct Streams {
  RandomStream play{Runtime::Current().Options().seed};
  RandomStream look{~Runtime::Current().Options().seed};
};

}  // namespace

// A counter put through a 64-bit mixer, so that neighbouring seeds give unrelated streams.
std::uint64_t RandomStream::Next() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

int RandomStream::Int(int least, int most) {
  // Returns without a draw, so the stream does not move on.
  if (most <= least) return least;
  // In 64 bits, as the full `int` range has 2^32 values.
  const std::uint64_t count = std::int64_t{most} - least + 1;
  return static_cast<int>(least + static_cast<std::int64_t>(Next() % count));
}

float RandomStream::Float(float least, float most) {
  // 24 bits fit a float exactly, and dividing by the largest lets the result reach `most`.
  constexpr float kLargest = (1 << 24) - 1;
  return least + (most - least) * (static_cast<float>(Next() >> 40) / kLargest);
}

Vec2 RandomStream::InCircle(float radius) {
  const Vec2 direction = Direction(Float(0, 360));
  // The root spreads points evenly by area: a quarter of them fall within half the radius.
  return direction * radius * std::sqrt(Float(0, 1));
}

RandomStream& Random() { return Services::Get<Streams>().play; }
RandomStream& RandomLook() { return Services::Get<Streams>().look; }

}  // namespace tumbrelin
