#pragma once

#include "core/widgets/widgets.h"

namespace tumbrelin {

struct CardStyle {
  Color color = Theme::kBlue;
  std::string term;
  /// A term for a smaller line under it.
  std::string hint;
  float textSize = 62;
  /// Seconds until it springs up, each time it is shown.
  float delay = 0;
  /// Otherwise it is grey, and has a lock on it.
  bool available = true;
};

/// A big button with a little scene above its label.
struct Card {
  Button& button;
  /// Measured in units, from the middle of the light disc. There is room for 1.7 of them to each side.
  Object& stage;
  InTextLanguageBase& label;
};

Card AddCard(Object& parent, std::string name, const Place& place, const CardStyle& style);

/// The x of one of `count` things that stand in a centred row.
constexpr float InRow(int index, int count, float pitch) { return (index - (count - 1) / 2.f) * pitch; }

}  // namespace tumbrelin
