#pragma once

#include <span>
#include <string_view>

#include "core/minigame/object_poller.h"
#include "core/session/seat.h"
#include "engine/engine.h"

namespace tumbrelin {

/// Drops the notes down the four lanes by one of two charts, drawn when it is switched on at the start of play.
class RytmSpawner : public Component {
 public:
  /// One step of a chart: what each lane gets, Red first ('n' a note, 'f' a fast one, '-' nothing), and how long the
  /// chart waits before the next.
  struct Step {
    std::string_view lanes;
    float wait;  // seconds
  };
  static const std::span<const Step> kChartOne, kChartTwo;

  PerSeat<Ref<Object>> SpawnPos;  ///< At the top of each seat's lane, which may change places with another.

  int ChartNumber() const { return chart_; }

 private:
  void OnStart() override;
  Routine SpawnOne() { return Play(kChartOne); }
  Routine SpawnTwo() { return Play(kChartTwo); }
  Routine Play(std::span<const Step> chart);
  void Spawn(const Step& step);

  ObjectPoller* objectPooler = nullptr;
  int chart_ = 0;
};

}  // namespace tumbrelin
