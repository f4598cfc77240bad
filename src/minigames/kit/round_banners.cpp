#include "minigames/kit/round_banners.h"

#include "core/minigame/object_poller.h"
#include "core/widgets/widgets.h"

namespace tumbrelin {

namespace {

/// Where a piece of a canvas lies on the screen at its full size, in pixels, whatever its scale just now.
Bounds FullSizeOnScreen(const Object& object) {
  const Bounds local = object.Require<UiRect>().Local();
  const Vec2 middle = Screen::PixelOf(object, (local.min + local.max) / 2.f);
  const Vec2 half = local.Size() / 2.f * (Screen::Size().x / Screen::CanvasSize().x);
  return {middle - half, middle + half};
}

bool Overlap(const Bounds& one, const Bounds& other) {
  return one.min.x < other.max.x && other.min.x < one.max.x && one.min.y < other.max.y && other.min.y < one.max.y;
}

}  // namespace

void MakesWay::OnEnabled() {
  // Where the seats sit is settled by now, the side switch too, so what lies under it is known.
  under_.clear();
  const Bounds own = FullSizeOnScreen(Self());
  for (Object* other : Self().Parent()->Children()) {
    if (other->Get<GivesWay>() && other->IsActive() && Overlap(FullSizeOnScreen(*other), own)) {
      under_.emplace_back(*other);
    }
  }
  FadeOthers(0, kMakeWay);
}

void MakesWay::FadeOthers(float opacity, float seconds) {
  for (Tween& fade : fades_) fade.Kill();
  fades_.clear();
  for (const auto* group : {&Others, &under_}) {
    for (const Ref<Object>& other : *group) {
      if (other) fades_.push_back(Tween::Fade(*other, opacity, seconds).Unscaled());
    }
  }
}

// The rims above and below a field are about a tenth of the screen high, so the words are sized to them, and kept
// between what the seats have in the corners. "GO!" turns as it pops up and grows as it goes; a longer word turns less,
// so that its ends stay on the screen.
Object& AddCountdown(Object& hud, float seconds) {
  constexpr float kGoShown = 0.7f;                   // seconds
  constexpr float kAboveBottom = 84, kGoSize = 110;  // pixels
  constexpr float kTurn = 10, kSettle = -3;          // degrees, for a word no wider than
  constexpr float kTurnedWidth = 2.2f;               // ems
  const float go = seconds, end = seconds + kGoShown;
  const float goWidth = TextLayout::Set(DecodeUtf8(Translate("round.go")), TextScript()).Size().x;
  const float turn = std::min(1.f, kTurnedWidth / goWidth);
  Object& countdown = AddRect(hud, "TimerAnimation", {{0, kAboveBottom}, {}, Anchor::kBottom})
                          .SetActive(false)
                          .With<DestroyByTime>(end, true);
  countdown.Add<MakesWay>();
  AddLabel(countdown, "Ready", {{}, {760, 104}}, "round.ready", {.size = 90});
  AddLabel(countdown, "Go", {{}, {760, 116}}, "round.go", {.size = kGoSize, .color = Theme::kGold});
  return countdown.With<Animator>(
      Clip("Countdown", end)
          .Scale("Ready", {{0, 0}, {0.22f, 1, Ease::OutBack}, {go - 0.1f, 1.06f}, {go, 0, Ease::InQuad}})
          .Scale("Go", {{go - 0.02f, 0}, {go + 0.2f, 1, Ease::OutBack}, {end - 0.2f, 1.04f}, {end, 1.2f, Ease::InQuad}})
          .Rotation("Go", {{go, kTurn * turn}, {go + 0.25f, kSettle * turn, Ease::OutBack}})
          .Opacity("Go", {{end - 0.2f, 1}, {end, 0}}));
}

// A goal too long for one line of large type is set on two, and the pill grows downwards to hold them.
Object& AddGoalLine(Object& hud, std::string term) {
  constexpr float kShown = 3.6f, kFade = 0.3f;                   // seconds
  constexpr float kTopGap = 14, kOneLine = 96, kTwoLines = 150;  // pixels
  Object& line = AddImage(hud, "GoalLine", {{0, -kTopGap - kOneLine / 2}, {1040, kOneLine}, Anchor::kTop}, "ui/pill",
                          Theme::kNight)
                     .Self()
                     .SetActive(false);
  line.Add<MakesWay>();
  const Text& text =
      AddLabel(line, "Text", {{0, 2}, {980, kTwoLines - 32}}, std::move(term), {.size = 50}).Self().Require<Text>();
  line.Add<HoldsLines>(text, kOneLine, kTwoLines);
  return line.With<DestroyByTime>(kShown, true)
      .With<Animator>(Clip("Show", kShown)
                          .Scale("", {{0, 0}, {0.3f, 1, Ease::OutBack}})
                          .Opacity("", {{1.2f, 1}, {1.6f, 0.85f}, {kShown - kFade, 0.85f}, {kShown, 0}}));
}

void HoldsLines::OnFrame() {
  const Text* text = text_.Get();
  UiRect& rect = Self().Require<UiRect>();
  const float height = text && text->Layout().lines.size() > 1 ? more_lines_ : one_line_;
  Self().SetLocalPosition(Self().LocalPosition() + Vec2(0, (rect.SizeDelta.y - height) / 2));
  rect.SizeDelta.y = height;
}

Object& AddEndRoundOffer(Object& hud, Callback<> end, const Place& place) {
  constexpr Vec2 kButton{460, 116};  // design pixels
  Object& offer = AddRect(hud, "EndGameCanvas", {place.at, {}, place.anchor}).SetActive(false).With<PopIn>();
  const Vec2 size = place.size == Vec2(0) ? kButton : place.size;
  Button& button = AddButton(offer, "EndGameRound", {{}, size},
                             {.color = Theme::kOrange, .icon = "ui/icon_flag", .term = "round.end", .textSize = 46});
  button.IsDefault = true;
  button.Clicked.Subscribe(std::move(end));
  return offer;
}

Object& AddTutorialPanel(Object& canvas, const Builder& fill, Callback<> close) {
  Object& backdrop = AddBackdrop(canvas, "TutorialPanel").SetActive(false);
  Object& panel = AddPanel(backdrop, "Panel", {{0, -20}, {1360, 840}}).With<PopIn>();
  AddRibbon(panel, "Ribbon", {0, 400}, 900, "round.how-to-play");
  fill(AddRect(panel, "Page", {{0, 60}, {1240, 500}}));
  Button& button =
      AddButton(panel, "CloseTutorial", {{0, -290}, {480, 136}}, {Theme::kGreen, "ui/icon_check", "round.got-it"});
  button.IsBack = button.IsDefault = true;
  button.Clicked.Subscribe(std::move(close));
  return backdrop;
}

void AddCurtain(Scene& scene) {
  constexpr int kAboveAll = 60;
  Object& curtain = AddCanvas(scene, "Curtain", kAboveAll);
  AddStretched(curtain, "Dark").With<Image>("", kInk);
  Tween::Fade(curtain, 0, 0.25f).Unscaled().Then([&curtain] { curtain.Destroy(); });
}

}  // namespace tumbrelin
