/*
 * Assembles the game's interactive widgets from rectangles and images, then attaches the
 * components that give them behaviour. Sliders, text fields and toggles get their look from
 * late-frame updates that read the current state, so code may change a value without animating it.
 * `Tabs` differs, recolouring its buttons at once on selection. Both scrolling builders share one
 * template, which lays out frame, viewport, bar and rim.
 */
#include "core/widgets/controls.h"

#include "core/widgets/scroll_sound.h"
#include "engine/anim/tween.h"
#include "engine/audio/audio.h"

namespace tumbrelin {
namespace {

constexpr Color kWellColor = kInk.WithAlpha(0.4f);
constexpr Color kUnlitTab = Color::Hex(0x51449f);
constexpr Vec2 kToggleSize{190, 110};
constexpr float kRowGap = 14;  // pixels, between rows and between tabs

/// Swells a slider's knob under the finger, and ticks higher as it climbs.
class SliderFeel : public Component {
  void OnLateFrame() override {
    constexpr float kTicks = 20;  // over the whole way
    const Slider& slider = Self().Require<Slider>();
    // Closes 35% of the remaining gap per frame: a knob just grabbed goes from 1 to 1.063, then to
    // about 1.104.
    slider.Handle->SetScale(Lerp(slider.Handle->Scale().x, slider.IsHeld() ? 1.18f : 1, 0.35f));
    const float share = slider.Max > slider.Min ? (slider.Value() - slider.Min) / (slider.Max - slider.Min) : 0;
    const int notch = static_cast<int>(std::lround(share * kTicks));
    // The exchange stands first so that the notch is kept up to date even while nobody holds the
    // knob. Otherwise a value set by code would tick at the next touch.
    if (std::exchange(notch_, notch) != notch && slider.IsHeld()) PlaySound("ui/tick", 0.6f, 0.85f + share / 2);
  }

  int notch_ = 0;
};

/// Lights a text field up while it has the focus.
class TextFieldFeel : public Component {
  void OnCreated() override {
    Self().Require<TextField>().Changed.Subscribe(*this, [](const std::string&) { PlaySound("ui/tick", 0.6f); });
  }
  // Finds the glow by the name that `AddTextField` gives it, so both must change together.
  void OnLateFrame() override { Self().At("Halo").SetOpacity(Self().Require<TextField>().HasFocus() ? 1 : 0); }
};

void AddScrollBar(Object& frame, ScrollView& view) {
  constexpr float kReach = 54, kThickness = 18, kEndMargin = 22;
  const bool vertical = view.Axis() == ScrollAxis::Vertical;
  Object& object = AddStretched(frame, "ScrollBar");
  UiRect& rect = object.Require<UiRect>();
  // The stretched anchors span the whole frame. Moving one corner collapses them onto the right
  // edge, or onto the bottom one, and the offsets then give the strip its 54 pixels.
  if (vertical) {
    rect.AnchorMin = Anchor::kBottomRight;
    rect.SetOffsets({-kReach, kEndMargin}, {0, -kEndMargin});
  } else {
    rect.AnchorMax = Anchor::kBottomRight;
    rect.SetOffsets({kEndMargin, 0}, {-kEndMargin, kReach});
  }
  // (54 - 18) / 2 = 18 on both long sides leaves a groove 18 thick in the middle of the strip.
  const Vec2 inset = (vertical ? Vec2(1, 0) : Vec2(0, 1)) * (kReach - kThickness) / 2.f;
  Object& groove = AddStretched(object, "Groove", inset).With<Image>("ui/bar", kWellColor);
  ScrollBar& bar = object.Add<ScrollBar>();
  bar.View = view;
  bar.Thumb = AddStretched(groove, "Thumb").With<Image>("ui/bar", Theme::kGold);
}

template <class Scroller>
Scroller& AddScroller(Object& parent, std::string name, const Place& place, const ScrollStyle& style) {
  constexpr float kSideMargin = 18, kBarRoom = 36;
  constexpr float kTickDistance = 2;     // units
  const float end = style.well ? 5 : 0;  // rows pass out of sight under the rim
  Object& frame = style.well ? AddWell(parent, std::move(name), place) : AddRect(parent, std::move(name), place);
  Object& viewport = AddStretched(frame, "Viewport");
  // With a bar this is 18 + 36 = 54, the same as `kReach` in `AddScrollBar`, so the content stops
  // where the bar's strip begins.
  const float barSide = kSideMargin + (style.bar ? kBarRoom : 0);
  if (style.axis == ScrollAxis::Vertical) {
    viewport.Require<UiRect>().SetOffsets({kSideMargin, end}, {-barSide, -end});
  } else {
    viewport.Require<UiRect>().SetOffsets({end, barSide}, {-end, -kSideMargin});
  }
  Scroller& scroller = viewport.Add<Scroller>(style.axis);
  scroller.Content().template Add<ScrollSound>().Offset = kTickDistance;
  if (style.bar) AddScrollBar(frame, scroller);
  if (style.well) AddStretched(frame, "Rim", Vec2(-2)).Add<Image>("ui/frame");
  return scroller;
}

}  // namespace

Object& AddWell(Object& parent, std::string name, const Place& place) {
  return AddImage(parent, std::move(name), place, "ui/slab", kWellColor).Self();
}

Slider& AddSlider(Object& parent, std::string name, const Place& place, float min, float max, Color color) {
  constexpr float kGroove = 44, kKnob = 92;
  Object& object = AddRect(parent, std::move(name), place);
  Slider& slider = object.Add<Slider>(min, max);
  // At a height of 110 the margin is 33, which leaves the groove 44 thick; the fill, 6 further in,
  // is 32.
  const Vec2 margin(10, (place.size.y - kGroove) / 2);
  AddStretched(object, "Groove", margin).With<Image>("ui/bar", kInk);
  slider.Fill = AddStretched(object, "Fill", margin + 6.f).With<Image>("ui/bar", color);
  slider.Handle = AddImage(object, "Knob", {.size = Vec2(kKnob)}, "ui/knob", Theme::kCream).Self();
  slider.EndMargin = kKnob / 2;
  object.Add<SliderFeel>();
  return slider;
}

TextField& AddTextField(Object& parent, std::string name, const Place& place, std::string placeholder) {
  constexpr Vec2 kTextMargin{34, 14};
  constexpr TextStyle kStyle{.size = 60, .color = kInk, .outline = kClear};
  Object& object = AddRect(parent, std::move(name), place);
  AddStretched(object, "Halo", Vec2(-7)).With<Image>("ui/slab", Theme::kGold).SetOpacity(0);
  AddStretched(object, "Paper").With<Image>("ui/field");
  TextField& field = object.Add<TextField>();
  field.Label = AddStretched(object, "Text", kTextMargin).Add<Text>("", kStyle);
  if (!placeholder.empty()) {
    field.Placeholder = AddStretched(object, "Placeholder", kTextMargin)
                            .With<Text>("", kStyle)
                            .With<InTextLanguageBase>(std::move(placeholder))
                            .SetOpacity(0.35f);
  }
  object.Add<TextFieldFeel>();
  return field;
}

void Toggle::OnAttached() {
  Self().Add<Button>().Clicked.Subscribe(*this, &Toggle::Flip);
  track_ = AddImage(Self(), "Track", {.size = {kToggleSize.x, 88}}, "ui/pill");
  // Sits where the knob rests when off, so the knob uncovers it on sliding right to 46.
  tick_ = AddImage(Self(), "Tick", {{-46, 2}, Vec2(52)}, "ui/icon_check").Self();
  knob_ = AddImage(Self(), "Knob", {.size = Vec2(104)}, "ui/knob", Theme::kCream).Self();
}

void Toggle::Flip() {
  on_ = !on_;
  PlaySound("ui/toggle", 0.85f, on_ ? 1.1f : 0.9f);
  Tween::Punch(*knob_, 0.15f).Unscaled();
  Changed(on_);
}

// An `ease` of 1 jumps to the state, as on enabling; 0.3 per frame glides there, with `slide_`
// going 0.3, 0.51, 0.657 after switching on. Knob, tick and track all follow `slide_`, so they
// stay in step.
void Toggle::Show(float ease) {
  constexpr float kTravel = 46;  // pixels each way
  slide_ = Lerp(slide_, on_ ? 1.f : 0.f, ease);
  knob_->SetLocalPosition({Lerp(-kTravel, kTravel, slide_), 0});
  tick_->SetOpacity(slide_);
  track_->Tint = Mix(Theme::kNight, Theme::kGreen, slide_);
}

Toggle& AddToggle(Object& parent, std::string name, Vec2 at, bool on, Vec2 anchor) {
  Toggle& toggle = AddRect(parent, std::move(name), at, kToggleSize, anchor).Add<Toggle>();
  toggle.SetOn(on);
  return toggle;
}

void Tabs::Add(const Place& place, const ButtonFace& face) {
  const int index = static_cast<int>(tabs_.size());
  Button& button = AddButton(Self(), "Tab" + std::to_string(index), place, face);
  button.Clicked.Subscribe(*this, [this, index] {
    Select(index);
    Tween::Punch(At(index).Self(), 0.07f).Unscaled();
    Pressed(index);
  });
  // Recorded before `Select`, which takes the colours from `tabs_` and so tints the new tab too.
  tabs_.push_back({button, face.color});
  Select(selected_);
}

// An index may be chosen before its tab exists: the others stay unlit until `Add` reaches it, and
// that tab then comes up lit.
void Tabs::Select(int index) {
  selected_ = index;
  for (int i = 0; i < std::ssize(tabs_); ++i) {
    At(i).Self().Require<ButtonLook>().Tint = i == index ? tabs_[i].lit : kUnlitTab;
  }
}

Tabs& AddTabs(Object& parent, std::string name, const Place& place, const std::vector<ButtonFace>& faces) {
  Tabs& tabs = AddRect(parent, std::move(name), place).Add<Tabs>();
  // The y axis points up, so a column runs downwards from its first tab.
  const Vec2 forward = place.size.x >= place.size.y ? Vec2(1, 0) : Vec2(0, -1);
  const float count = faces.size();
  const float length = std::abs(Dot(place.size, forward));
  // One gap is added because n tabs have only n - 1 gaps between them. Three tabs in 1000 pixels:
  // pitch 1014 / 3 = 338, length 324, centres at -338, 0 and 338, so the outer edges fall at -500
  // and 500.
  const float pitch = (length + kRowGap) / count;
  const Vec2 size = place.size + glm::abs(forward) * (pitch - kRowGap - length);
  for (int i = 0; i < count; ++i) tabs.Add({forward * pitch * (i - (count - 1) / 2), size}, faces[i]);
  return tabs;
}

ScrollList& AddScrollList(Object& parent, std::string name, const Place& place, const ScrollStyle& style) {
  ScrollList& list = AddScroller<ScrollList>(parent, std::move(name), place, style);
  list.Spacing = kRowGap;
  list.Padding = 18;
  return list;
}

ScrollView& AddScrollView(Object& parent, std::string name, const Place& place, const ScrollStyle& style) {
  return AddScroller<ScrollView>(parent, std::move(name), place, style);
}

}  // namespace tumbrelin
