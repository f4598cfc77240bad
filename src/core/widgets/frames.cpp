/*
 * Builds what surrounds the contents of popups, views and toasts, and hands back the parts that
 * callers fill or listen to. Popups and toasts receive lists of transitions for showing and
 * hiding, whereas view pages get entrance components instead. Children are added from back to
 * front: in a popup frost, backdrop, panel, then ribbon and button.
 */
#include "core/widgets/frames.h"

#include "foundation/ui/effects/ui_blur.h"

namespace tumbrelin {
namespace {

constexpr float kShowTime = 0.3f;   // seconds
constexpr float kHideTime = 0.16f;  // seconds
constexpr float kHeaderHeight = 170;

Transition Fading(Object& element, float showTime) {
  return {element,
          {TransitionType::Fade, Vec2(0), Vec2(1), showTime},
          {TransitionType::Fade, Vec2(1), Vec2(0), kHideTime, 0, Ease::InQuad}};
}

// Assigns the whole list, dropping earlier transitions, so additions must come after this call. On
// showing, the panel has faded in after 0.1 s and the backdrop after 0.15 s, while the scaling
// takes 0.3 s; on hiding, all take 0.16 s.
void Animate(Popup& popup, Object& backdrop, Object& panel) {
  popup.Transitions = {{panel,
                        {TransitionType::Scale, Vec2(0.6f), Vec2(1), kShowTime, 0, Ease::OutBack},
                        {TransitionType::Scale, Vec2(1), Vec2(0.75f), kHideTime, 0, Ease::InBack}},
                       Fading(panel, kShowTime / 3),
                       Fading(backdrop, kShowTime / 2)};
  popup.ShowSound = "ui/whoosh";
  popup.CancelSound = "ui/button-prev";
}

}  // namespace

PopupFrame AddPopupFrame(Popup& popup, const PopupStyle& style) {
  // The ribbon stands above the panel, so the two are centred together.
  const float drop = style.title.empty() ? 0 : 30;
  // Created before the backdrop and the panel, so that it lies beneath them.
  Object* frost = style.frosted ? &AddStretched(popup.Self(), "Frost").With<UIBlur>() : nullptr;
  Object& backdrop = AddBackdrop(popup.Self(), "Backdrop", style.darkness);
  PopupFrame frame{AddPanel(popup.Self(), "Panel", {{0, -drop}, style.size}, style.color)};
  Animate(popup, backdrop, frame.panel);
  if (frost) popup.Transitions.push_back(Fading(*frost, kShowTime / 2));
  if (!style.title.empty()) {
    // A panel 1000 wide gets a ribbon of 810. Panels under 710 keep 520, and those over 1190 stop
    // at 1000.
    const float width = std::clamp(style.size.x - 190, 520.f, 1000.f);
    frame.title = AddRibbon(frame.panel, "Ribbon", {0, -4}, width, style.title, style.ribbon, Anchor::kTop);
  }
  if (style.closable) {
    frame.close = AddButton(frame.panel, "CloseButton", {{-24, -24}, Vec2(116), Anchor::kTopRight},
                            {.color = Theme::kRed, .icon = "ui/icon_close"});
    frame.close->IsBack = true;
    frame.close->Clicked.Subscribe(popup, [&popup] { popup.Hide(true); });
  }
  return frame;
}

Object& AddBarePopupFrame(Popup& popup, Vec2 size, float darkness) {
  Object& backdrop = AddBackdrop(popup.Self(), "Backdrop", darkness);
  Object& panel = AddRect(popup.Self(), "Panel", {.size = size});
  Animate(popup, backdrop, panel);
  return panel;
}

ViewFrame AddViewFrame(View& view, std::string title, Callback<> onBack, Color ribbon) {
  view.SafeEdges = View::SafeArea::LeftAndRight;
  return AddPageFrame(view.Self(), std::move(title), std::move(onBack), ribbon);
}

ViewFrame AddPageFrame(Object& page, std::string title, Callback<> onBack, Color ribbon) {
  Object& body = AddStretched(page, "Body").With<FadeIn>();
  body.Require<UiRect>().SetOffsets(Vec2(0), {0, -kHeaderHeight});

  Object& header = AddStretched(page, "Header");
  // Only the lower anchor moves, so the strip keeps the page's full width while its height is
  // fixed at 170, the same amount that the body leaves free.
  header.Require<UiRect>().AnchorMin = Anchor::kTopLeft;
  header.Require<UiRect>().SetOffsets({0, -kHeaderHeight}, Vec2(0));

  ViewFrame frame{body, header, AddRibbon(header, "Ribbon", {0, -20}, 960, std::move(title), ribbon)};
  header.At("Ribbon").SetScale(0.86f).With<PopIn>();
  // Without a callback `frame.back` stays empty, so callers must test it before use.
  if (onBack) {
    frame.back = AddButton(header, "BackButton", {{110, -4}, {150, 124}, Anchor::kLeft}, {.icon = "ui/icon_back"});
    frame.back->IsBack = true;
    frame.back->Clicked.Subscribe(std::move(onBack));
  }
  return frame;
}

Object& AddViewColumn(Object& body, std::string name, float x, float width) {
  constexpr float kTopMargin = 10, kBottomMargin = 26;
  Object& column = AddStretched(body, std::move(name));
  UiRect& rect = column.Require<UiRect>();
  // Both anchors sit on the vertical midline, so the x offsets are plain distances from it: x =
  // -400 and width 600 give -700 to -100. The height follows the body's, less 36.
  rect.AnchorMin = Anchor::kBottom;
  rect.AnchorMax = Anchor::kTop;
  rect.SetOffsets({x - width / 2, kBottomMargin}, {x + width / 2, -kTopMargin});
  return column;
}

ToastFrame AddToastFrame(Popup& toast, std::string heading) {
  // With its centre 120 above the top edge and a half height of 85, the card waits wholly out of
  // sight; once shown, it leaves 25 pixels free above it.
  constexpr Vec2 kSize{820, 170}, kShown{0, -110}, kAway{0, 120};
  Object& card = AddImage(toast.Self(), "Card", {kShown, kSize, Anchor::kTop}, "ui/panel", Theme::kNight).Self();
  toast.Transitions = {{card,
                        {TransitionType::Move, kAway, kShown, 0.4f, 0, Ease::OutBack},
                        {TransitionType::Move, kShown, kAway, 0.3f, 0, Ease::InBack}}};

  constexpr Vec2 kIconAt{-310, 8};
  AddRays(card, kIconAt, 250, Theme::kGold.WithAlpha(0.7f));
  AddLabel(card, "Heading", {{75, 46}, {590, 46}}, std::move(heading),
           {.size = 36, .color = Theme::kGold, .align = Align::Left});
  // The label starts without a term; the caller supplies its text through the returned frame.
  return {AddImage(card, "Icon", {kIconAt, Vec2(128)}, "ui/trophy"),
          AddLabel(card, "Label", {{75, -14}, {590, 72}}, {}, {.size = 56, .align = Align::Left})};
}

}  // namespace tumbrelin
