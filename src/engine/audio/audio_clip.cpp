/*
 * Finds a sound or tune by name and works out its length from a few fields of its file, without
 * decoding it. A field that cannot be found reads as 0, which leads to a length of 0 and no clip,
 * just as a missing file does.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>
#include <fstream>

#include <fmt/core.h>

#include "engine/base/assets.h"

namespace tumbrelin {
namespace {

std::string ReadBytes(std::ifstream& file, std::size_t from, std::size_t count) {
  std::string bytes(count, '\0');
  // Reading past the end of a short file sets error flags that would make the next read fail.
  file.clear();
  file.seekg(from).read(bytes.data(), count);
  bytes.resize(file.gcount());
  return bytes;
}

/// The little-endian 32-bit number that lies `offset` bytes from the start of `marker`, or 0.
std::uint32_t NumberAt(std::string_view bytes, std::size_t marker, std::size_t offset) {
  if (marker == bytes.npos || marker + offset + 4 > bytes.size()) return 0;
  std::uint32_t number = 0;
  // Goes from the highest byte down: 44 AC 00 00 in hex gives 44100. The cast keeps bytes from 80
  // up from turning negative.
  for (int i = 3; i >= 0; --i) number = number << 8 | static_cast<unsigned char>(bytes[marker + offset + i]);
  return number;
}

constexpr std::size_t kHeaderBytes = 256;

double WavSeconds(std::ifstream& file) {
  const std::string header = ReadBytes(file, 0, kHeaderBytes);
  // The byte rate lies 16 bytes after the start of "fmt ". At 88200 bytes per second, 176400 bytes
  // of data last 2 s.
  const double bytesPerSecond = NumberAt(header, header.find("fmt "), 16);
  return bytesPerSecond > 0 ? NumberAt(header, header.find("data"), 4) / bytesPerSecond : 0;
}

/// The last page of an Ogg file says how many samples there are up to its end.
double OggSeconds(std::ifstream& file) {
  constexpr std::size_t kLargestPage = 1 << 16;
  const std::size_t size = file.seekg(0, std::ios::end).tellg();
  const std::string header = ReadBytes(file, 0, kHeaderBytes);
  // A page is always smaller than this, so the tail holds the start of the last one. The min
  // covers files that are shorter.
  const std::string tail = ReadBytes(file, size - std::min(size, kLargestPage), kLargestPage);
  const double rate = NumberAt(header, header.find("vorbis"), 11);
  return rate > 0 ? NumberAt(tail, tail.rfind("OggS"), 6) / rate : 0;
}

}  // namespace

std::optional<AudioClip> AudioClip::Find(std::string_view name) {
  // The slash decides: "fx/splash" becomes sound/fx/splash.wav, and "meadow" becomes
  // music/meadow.ogg.
  AudioClip clip{.name = std::string(name), .isTune = name.find('/') == name.npos};
  clip.file = Assets::Path(clip.isTune ? fmt::format("music/{}.ogg", name) : fmt::format("sound/{}.wav", name));
  std::ifstream file(clip.file, std::ios::binary);
  if (file) clip.seconds = clip.isTune ? OggSeconds(file) : WavSeconds(file);
  if (clip.seconds <= 0) return std::nullopt;
  return clip;
}

}  // namespace tumbrelin
