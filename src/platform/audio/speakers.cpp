#include "platform/audio/speakers.h"

#include <dlfcn.h>

#include <cstdlib>

#include "engine/base/log.h"

namespace tumbrelin {
namespace {

void Ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/, const char* /*format*/, ...) {}

/// Without a sound card ALSA, which OpenAL loads by itself, prints a dozen lines of complaints.
void SilenceAlsa() {
  static void* const alsa = dlopen("libasound.so.2", RTLD_NOW);
  if (!alsa) return;
  const auto setHandler = reinterpret_cast<int (*)(decltype(&Ignore))>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(Ignore);
}

}  // namespace

Speakers::Speakers() {
  setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);
  opening_ = std::async(std::launch::async, [] {
    SilenceAlsa();
    auto mixer = OpenAlMixer::OpenSpeakers();
    if (!mixer) Log::Warning("No sound device; playing silently");
    return mixer;
  });
}

void Speakers::Mirror(std::span<const Voice> voices) {
  if (opening_.valid() && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    mixer_ = opening_.get();
  }
  if (mixer_) mixer_->Mirror(voices);
}

void Speakers::SetPaused(bool paused) {
  if (mixer_) mixer_->SetPaused(paused);
}

}  // namespace tumbrelin
