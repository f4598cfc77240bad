#pragma once

#include "engine/render/text.h"
#include "engine/ui/widget.h"

namespace tumbrelin {

/// Underlines the links (`<a href=policy>these words</a>`) in whatever its object's `Text` is given. A tap on any of
/// them opens the privacy policy: an address in a text is only logged, never followed.
class TextHyperLink : public Widget {
 public:
  /// Characters from `first` up to, and without, `last`; newlines do not count.
  struct Anchor {
    std::size_t first, last;
    std::string address;
  };

  const std::vector<Anchor>& Anchors() const { return anchors_; }

  void OnPointerUp(const Pointer& pointer, bool inside) override;

 private:
  void OnAttached() override;
  void OnStart() override { TakeMarkup(); }
  void OnLateFrame() override { TakeMarkup(); }
  void TakeMarkup();

  std::string plain_;
  std::vector<Anchor> anchors_;
};

}  // namespace tumbrelin
