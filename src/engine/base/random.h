#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "engine/base/math.h"

namespace tumbrelin {

/// A seeded stream of random numbers that is the same on every machine. Every range includes both of its ends.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed) : state_(seed) {}

  int Int(int least, int most);
  float Float(float least, float most);
  bool Chance(float odds) { return Float(0, 1) < odds; }
  float Sign() { return Chance(0.5f) ? 1 : -1; }
  Vec2 InCircle(float radius);
  Vec2 In(const Bounds& area) { return {Float(area.min.x, area.max.x), Float(area.min.y, area.max.y)}; }

  /// One entry of a list that is not empty.
  template <class List>
  decltype(auto) Pick(List& list) {
    return *std::next(std::begin(list), Int(0, static_cast<int>(std::size(list)) - 1));
  }
  template <class T>
  T Pick(std::initializer_list<T> list) {
    return list.begin()[Int(0, static_cast<int>(list.size()) - 1)];
  }

  template <class List>
  void Shuffle(List& list) {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i + 1 < count; ++i) std::swap(list[i], list[Int(i, count - 1)]);
  }

 private:
  std::uint64_t Next();

  std::uint64_t state_;
};

/// The source of everything that decides play.
RandomStream& Random();

/// For sparks, ripples and the like: a stream from the same seed, kept apart so that what a seat wears, or how an
/// effect is tuned, never changes a round.
RandomStream& RandomLook();

}  // namespace tumbrelin
