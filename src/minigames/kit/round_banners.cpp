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
// between what the seats have in the corners.
Object& AddCountdown(Object& hud, float seconds) {
  constexpr float kGoShown = 0.7f;  // seconds
  const float go = seconds, end = seconds + kGoShown;
  Object& countdown =
      AddRect(hud, "TimerAnimation", {{0, 62}, {}, Anchor::kBottom}).SetActive(false).With<DestroyByTime>(end, true);
  countdown.Add<MakesWay>();
  AddLabel(countdown, "Ready", {{}, {760, 104}}, "round.ready", {.size = 90});
  AddLabel(countdown, "Go", {{}, {760, 116}}, "round.go", {.size = 110, .color = Theme::kGold});
  return countdown.With<Animator>(
      Clip("Countdown", end)
          .Scale("Ready", {{0, 0}, {0.22f, 1, Ease::OutBack}, {go - 0.1f, 1.06f}, {go, 0, Ease::InQuad}})
          .Scale("Go", {{go - 0.02f, 0}, {go + 0.2f, 1, Ease::OutBack}, {end - 0.2f, 1.04f}, {end, 1.2f, Ease::InQuad}})
          .Rotation("Go", {{go, 10}, {go + 0.25f, -3, Ease::OutBack}})
          .Opacity("Go", {{end - 0.2f, 1}, {end, 0}}));
}

Object& AddGoalLine(Object& hud, std::string term) {
  constexpr float kShown = 3.6f, kFade = 0.3f;  // seconds
  Object& line =
      AddImage(hud, "GoalLine", {{0, -62}, {910, 96}, Anchor::kTop}, "ui/pill", Theme::kNight).Self().SetActive(false);
  line.Add<MakesWay>();
  // Too low for two lines of a readable size, so that a long goal shrinks on one line rather than breaking badly.
  AddLabel(line, "Text", {{0, 2}, {850, 66}}, std::move(term), {.size = 50});
  return line.With<DestroyByTime>(kShown, true)
      .With<Animator>(Clip("Show", kShown)
                          .Scale("", {{0, 0}, {0.3f, 1, Ease::OutBack}})
                          .Opacity("", {{1.2f, 1}, {1.6f, 0.85f}, {kShown - kFade, 0.85f}, {kShown, 0}}));
}

Object& AddEndRoundOffer(Object& hud, Callback<> end) {
  Object& offer = AddRect(hud, "EndGameCanvas", {{0, 200}, {}, Anchor::kBottom}).SetActive(false).With<PopIn>();
  Button& button = AddButton(offer, "EndGameRound", {{}, {540, 132}}, {Theme::kOrange, "ui/icon_flag", "round.end"});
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
