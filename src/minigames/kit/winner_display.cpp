#include "minigames/kit/winner_display.h"

#include "core/minigame/props/player_win_name_rotation.h"
#include "core/minigame/round_rewards.h"
#include "core/session/keys.h"
#include "core/session/match.h"
#include "core/widgets/widgets.h"
#include "economy/customization/worn_effect.h"
#include "economy/customization/worn_hats.h"
#include "minigames/kit/effects.h"
#include "minigames/kit/seat_controls.h"
#include "minigames/kit/seat_figure.h"

namespace tumbrelin {
namespace {

// Pixels. The title stands below the scores at the top of the screen, and the winners' plates above the end panel.
constexpr float kFeetHeight = -118;
constexpr float kSpacing = 430;
constexpr float kTitleHeight = 300;
constexpr float kWinnerScale = 2;

void AddWornEffect(Object& stage, Seat seat) {
  const int number = ItemNumber(Keys::SeatEffect(seat), kParticleEffectCount, 0);
  if (number == 0) return;
  stage.AddChild("Effect", {0, 0.6f}).SetScale(0.7f).Add<PlayerParticlesEffect>(seat).IsStandParts = true;
}

Object& AddWinner(Object& panel, Seat seat, const Costume& costume) {
  // Only the order of these places counts; it follows the seats' corners, and so the side switch.
  const float place = kSeatCorners[seat].x * (kSeatCorners[seat].y < 0 ? 2 : 1);
  Object& display = AddRect(panel, WinDisplayName(seat), {{place, kFeetHeight}}).SetActive(false);
  display.With<SetPlayerScore>().With<PopIn>(0.15f);

  // Each winner leans a little its own way, and its name with it.
  constexpr PerSeat<float> kLean{{-3, 2.5f, -2, 3.5f}};  // degrees
  Object& stage = AddStage(display, "Stage", Vec2(0), kWinnerScale).SetLocalRotation(kLean[seat]);
  AddWornEffect(stage, seat);
  Figure& figure = AddDressedFigure(stage, seat);
  figure.Joint(Rig::kHat).GetInChildren<HatsController>()->IsWin = true;
  figure.Anim().Play(FigureClips::kCheer);
  if (costume) costume(figure, seat);

  Object& plate = AddImage(display, "Plate", {{0, -70}, {390, 96}}, "ui/pill", ColorOf(seat)).Self();
  AddText(plate, "Name", {{0, 2}, {320, 72}}, DisplayNameOf(seat), {.size = 52});
  plate.Add<PlayerWinNameRotation>().AnimTransform = stage;
  return display;
}

Object& AddTieBanner(Object& panel) {
  Object& banner = AddRect(panel, "GameOverTie", {}).SetActive(false).With<PopIn>(0.15f);
  AddRibbon(banner, "Ribbon", {0, kTitleHeight}, 820, "round.tie", Theme::kBlue);
  Object& row = AddRect(banner, "Seats", {{0, kFeetHeight}, {1200, 10}}).With<RowLayout>();
  for (Seat seat : Lineup::Current().SeatsInPlay()) {
    Object& stage = AddStage(AddRect(row, NameOf(seat), {{}, {250, 10}}), "Stage", Vec2(0), 1.6f);
    AddDressedFigure(stage, seat).Anim().Play(FigureClips::kSulk);
  }
  return banner;
}

}  // namespace

void ResultPanel::OnEnabled() {
  std::vector<Object*> shown;
  for (const Ref<Object>& display : WinObject) {
    if (display->IsActiveSelf()) shown.push_back(display.Get());
  }
  std::ranges::sort(shown, {}, [](Object* display) { return display->LocalPosition().x; });
  float x = -kSpacing * (static_cast<float>(shown.size()) - 1) / 2;
  for (Object* display : shown) {
    display->SetLocalPosition({x, kFeetHeight});
    x += kSpacing;
  }
  Celebration->SetActive(!shown.empty());
  for (const Ref<Object>& kept : KeptInView) {
    if (!kept) continue;
    Tween::KillAll(*kept);
    // Over the confetti, which falls behind the final scores.
    kept->SetParent(&Self(), false).SetOpacity(1).SetOrder(Order::kLabels);
  }
}

ResultPanel& AddResultPanel(Object& canvas, const Costume& costume) {
  Object& panel = AddBackdrop(canvas, "GameOverPanel", 0.55f).SetActive(false).With<FadeIn>();
  ResultPanel& result = panel.Add<ResultPanel>();

  Object& celebration = AddRect(panel, "Celebration", {}).SetActive(false);
  AddRays(celebration, {0, 70}, 900, Theme::kGold.WithAlpha(0.4f)).With<PopIn>();
  AddStage(celebration, "Confetti", {0, 600}).With<Particles>(Effects::ConfettiRain());
  // Over the winners, whose raised hands, and whatever a game has them hold, can reach up to it.
  AddRibbon(celebration, "Ribbon", {0, kTitleHeight}, 780, "round.winner")
      .Self()
      .Parent()
      ->With<PopIn>(0.3f)
      .SetOrder(Order::kLabels);
  result.Celebration = celebration;

  for (Seat seat : kSeats) result.WinObject[seat] = AddWinner(panel, seat, costume);
  result.GameOverTie = AddTieBanner(panel);
  return result;
}

}  // namespace tumbrelin
