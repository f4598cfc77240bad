#include "menus/setup/picks.h"

#include "core/widgets/controls.h"
#include "menus/decor/card.h"

namespace tumbrelin {

void PickCounter::Show(int number) { Self().SetActive(number > 0).At("Number").Require<Text>().Set(number); }

PickCounter& AddPickCounter(Object& tile) {
  Object& disc = AddImage(tile, "Counter", {{-50, -48}, Vec2(88), Anchor::kTopRight}, "ui/knob", Theme::kGold).Self();
  AddText(disc, "Number", {{0, 3}, Vec2(70)}, "", {.size = 56});
  return disc.SetActive(false).With<PopIn>().Add<PickCounter>();
}

void PickTray::OnAttached() {
  clear_ = AddButton(Self(), "OnClear", {{210, 0}, {330, 124}, Anchor::kLeft},
                     {Theme::kRed, "ui/icon_restart", "setup.clear", 44});
  clear_->Clicked.Subscribe(*this, [this] { Cleared(); });
}

// The slots stand between the buttons at the two ends, and shrink where a long series would not fit between them on
// the narrowest screen, which a window can become at any time.
void PickTray::Reset(int slots, Vec2 slotSize) {
  constexpr float kGap = 8;
  constexpr float kNarrowest = 1920, kEnds = 2 * (375 + 15);  // pixels: the buttons' outer edges, and a gap
  const float width = Self().Require<UiRect>().Size().x;
  const float room = (width > 0 ? std::min(width, kNarrowest) : kNarrowest) - kEnds;
  slotSize *= std::min(1.f, (room + kGap) / (slots * (slotSize.x + kGap)));
  if (row_) row_->SetActive(false).Destroy();
  row_ = AddRect(Self(), "Slots", {});
  for (int index = 0; index < slots; ++index) {
    Object& slot = AddWell(*row_, "Slot", {{InRow(index, slots, slotSize.x + kGap), 0}, slotSize});
    AddText(slot, "Number", {.size = slotSize}, std::to_string(index + 1),
            {.size = 60, .color = kWhite.WithAlpha(0.35f), .outline = kClear});
  }
  filled_ = 0;
  clear_->Interactable = false;
}

void PickTray::Add(std::string_view picture) {
  if (filled_ >= std::ssize(row_->Children())) return;
  Object& slot = *row_->Children()[filled_++];
  slot.Require<Image>().Tint = Theme::kCream;
  slot.At("Number").SetActive(false);
  AddStretched(slot, "Picture", Vec2(12)).With<Image>(picture).With<PopIn>();
  clear_->Interactable = true;
}

PickTray& AddPickTray(Object& body) {
  Object& strip = AddStretched(body, "Tray");
  UiRect& rect = strip.Require<UiRect>();
  rect.AnchorMax = Anchor::kBottomRight;
  rect.SetOffsets(Vec2(0), {0, PickTray::kHeight});
  return strip.Add<PickTray>();
}

}  // namespace tumbrelin
