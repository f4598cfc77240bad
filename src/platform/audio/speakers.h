#pragma once

#include <future>
#include <memory>

#include "platform/audio/open_al_mixer.h"

namespace tumbrelin {

/// The desktop's sound output. It opens in the background, and stays silent if there is none.
class Speakers : public AudioDevice {
 public:
  /// Changes the environment, so make it before other threads that read that.
  Speakers();

  void Mirror(std::span<const Voice> voices) override;
  void SetPaused(bool paused);

 private:
  std::future<std::unique_ptr<OpenAlMixer>> opening_;
  std::unique_ptr<OpenAlMixer> mixer_;
};

}  // namespace tumbrelin
