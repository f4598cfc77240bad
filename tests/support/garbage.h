#pragma once

#include <random>
#include <string>

namespace tumbrelin {

/// Random bytes, the same for the same seed.
inline std::string Garbage(std::size_t size, unsigned seed = 1) {
  std::minstd_rand random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
  return bytes;
}

}  // namespace tumbrelin
