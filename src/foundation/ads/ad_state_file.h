#pragma once

#include <string>

#include "foundation/ads/ad_types.h"

namespace tumbrelin {

/// What the advert manager keeps across runs, in a file of its own, apart from the save and its cloud copy.
struct AdStateFile {
  static constexpr std::string_view kName = "SaveFiles/ads.json";

  ConsentType consent = ConsentType::Unknown;
  int age = 0;
  bool inEEA = false;

  /// The defaults if there is no file, or a garbled one, which is set aside.
  static AdStateFile Load();
  void Save() const;

  /// Scrambles a text, and unscrambles it again. That discourages editing, and keeps nothing secret.
  static std::string EncryptDecrypt(std::string text);
};

}  // namespace tumbrelin
